// The grown-ups' sum behind the parents' button: two small numbers, their sum, and four distinct
// digits to choose from, exactly one of them the sum, every one as likely as the others.
#pragma once

#include <array>
#include <string>

#include "game/parents/parents_table.h"
#include "runtime/random.h"

namespace wk::game {

struct CaptchaTask {
  int num1 = 0;
  int num2 = 0;
  int num3 = 0;  // the right answer
  std::array<int, captcha_answer_count> answers{};
};

// A new sum: the answers four different digits from 2 to 9 in a random order, any one of them the
// sum, both its numbers at least 1.
CaptchaTask draw_captcha_task(Random& random);

// "3 + 4 = ?"
std::string captcha_task_string(const CaptchaTask& task);

}  // namespace wk::game
