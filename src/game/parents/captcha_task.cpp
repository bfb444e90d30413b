#include "game/parents/captcha_task.h"

#include <algorithm>
#include <span>
#include <vector>

namespace wk::game {

CaptchaTask draw_captcha_task(Random& random) {
  // Four different digits in a random order, out of a shuffled row of all of them.
  std::array<int, captcha_answer_max - captcha_answer_min + 1> digits{};
  for (size_t i = 0; i < digits.size(); ++i) digits[i] = captcha_answer_min + static_cast<int>(i);
  random.shuffle(std::span<int>(digits));
  CaptchaTask t;
  std::copy_n(digits.begin(), t.answers.size(), t.answers.begin());
  // Any one of them is the sum.
  const size_t right = static_cast<size_t>(random.range(0, static_cast<int>(t.answers.size()) - 1));
  t.num3 = t.answers[right];
  // Its two numbers: where possible, neither is one of the wrong answers, so a child who taps a
  // digit that the question does not show gains nothing by it.
  auto shown_wrong = [&](int n) {
    for (size_t i = 0; i < t.answers.size(); ++i)
      if (i != right && t.answers[i] == n) return true;
    return false;
  };
  std::vector<int> firsts;
  for (int a = 1; a < t.num3; ++a)
    if (!shown_wrong(a) && !shown_wrong(t.num3 - a)) firsts.push_back(a);
  if (firsts.empty())
    for (int a = 1; a < t.num3; ++a) firsts.push_back(a);
  t.num1 = firsts[static_cast<size_t>(random.range(0, static_cast<int>(firsts.size()) - 1))];
  t.num2 = t.num3 - t.num1;
  return t;
}

std::string captcha_task_string(const CaptchaTask& task) {
  return std::to_string(task.num1) + " + " + std::to_string(task.num2) + " = ?";
}

}  // namespace wk::game
