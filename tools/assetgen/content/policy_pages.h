// The pages group: the privacy policy and the terms of use as pages of the game's own, one of
// each per language, written from the game's policy table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "build_context.h"
#include "job_pool.h"

namespace wk::assetgen {

std::vector<Job> policy_page_jobs(BuildContext& build);

// The page's HTML: its language and direction, the title and the two paragraphs, escaped.
std::string policy_page_html(std::string_view lang, bool right_to_left, std::string_view title,
                             std::string_view first, std::string_view second);

}  // namespace wk::assetgen
