#include "game/parents/captcha_task.h"

#include <algorithm>
#include <span>

namespace wk::game {

CaptchaTask draw_captcha_task(Random& random) {
  CaptchaTask t;
  t.num1 = random.range(1, captcha_num1_max);
  t.num2 = random.range(1, captcha_sum_max - t.num1);
  t.num3 = t.num1 + t.num2;
  t.answers[0] = t.num3;
  for (size_t i = 1; i < t.answers.size(); ++i) {
    int other = 0;
    do {
      other = random.range(0, captcha_digit_max);
    } while (std::find(t.answers.begin(), t.answers.begin() + static_cast<long>(i), other) !=
             t.answers.begin() + static_cast<long>(i));
    t.answers[i] = other;
  }
  // Twice, as the gate always has: one pass is already uniform, the second costs nothing.
  random.shuffle(std::span<int>(t.answers));
  random.shuffle(std::span<int>(t.answers));
  return t;
}

std::string captcha_task_string(const CaptchaTask& task) {
  return std::to_string(task.num1) + " + " + std::to_string(task.num2) + " = ?";
}

}  // namespace wk::game
