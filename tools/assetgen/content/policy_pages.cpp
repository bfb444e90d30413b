#include "content/policy_pages.h"

#include "game/language/interface_texts_table.h"
#include "game/parents/policy_pages_table.h"
#include "output_dir.h"
#include "platform/html_text.h"

namespace wk::assetgen {

std::string policy_page_html(std::string_view lang, bool right_to_left, std::string_view title,
                             std::string_view first, std::string_view second) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + html_escaped(lang) + "\" dir=\"" +
                     (right_to_left ? "rtl" : "ltr") + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + html_escaped(title) + "</title>\n";
  // Dark brown on cream, as the game's dialogs write: easy to read, and plain enough to print.
  html +=
      "<style>body{margin:0;background:#fff6e2;color:#4a2c18;font:18px/1.55 'Noto Sans',sans-serif}"
      "main{max-width:40em;margin:0 auto;padding:2em 1.2em}h1{font-size:1.6em;color:#784829}"
      "</style>\n</head>\n<body>\n<main>\n";
  html += "<h1>" + html_escaped(title) + "</h1>\n<p>" + html_escaped(first) + "</p>\n<p>" +
          html_escaped(second) + "</p>\n</main>\n</body>\n</html>\n";
  return html;
}

std::vector<Job> policy_page_jobs(BuildContext& build) {
  std::vector<Job> jobs;
  for (const game::PolicyTexts& t : game::policy_texts) {
    const bool rtl = t.lang == "ar" || t.lang == "fa" || t.lang == "he";
    const game::PolicyTexts* row = &t;
    for (const game::PolicyPage page : {game::PolicyPage::privacy, game::PolicyPage::terms}) {
      const std::string path = game::policy_page_path(page, t.lang);
      jobs.push_back(
          {path, [&build, row, rtl, page, path] {
             const bool privacy = page == game::PolicyPage::privacy;
             const std::string html = policy_page_html(
                 row->lang, rtl,
                 game::interface_text(privacy ? "privacy_policy" : "terms_of_use", row->lang),
                 privacy ? row->kept : row->play, privacy ? row->nothing : row->as_is);
             return build.out.write(path, html) != WriteOutcome::failed;
           }});
    }
  }
  return jobs;
}

}  // namespace wk::assetgen
