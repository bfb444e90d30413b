/*
 * Makes each change in memory first and, only if that worked, asks for the copy into IndexedDB,
 * which may finish later, so true vouches for the memory step alone.
 */
#include "platform/web/web_storage.h"

#include "platform/web/web_bridge.h"

namespace wk {

bool WebStorage::write_text(std::string_view name, std::string_view content) {
  const bool ok = files_.write_text(name, content);
  if (ok) web::persist_private_files();
  return ok;
}

bool WebStorage::remove(std::string_view name) {
  const bool ok = files_.remove(name);
  if (ok) web::persist_private_files();
  return ok;
}

bool WebStorage::rename(std::string_view from, std::string_view to) {
  const bool ok = files_.rename(from, to);
  if (ok) web::persist_private_files();
  return ok;
}

}  // namespace wk
