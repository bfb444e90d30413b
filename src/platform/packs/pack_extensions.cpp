/*
 * Answers the language pack methods itself and forwards the others to the wrapped Extensions. A
 * download request checks the manifest against the archive and opens an install; from then on each
 * take_messages call copies one limited slice, so an install advances only while messages are
 * being taken. Files go into a hidden staging folder, are checked against their sums, and the
 * finished folder is then switched into place. The one running install lives in install_: failing,
 * cancelling and finishing all empty it, and code holding a reference into it must stop there.
 * Progress and results wait in pending_ and leave after the inner messages.
 */
#include "platform/packs/pack_extensions.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/file_storage.h"
#include "platform/log.h"
#include "platform/posix_io.h"

namespace wk {

namespace fs = std::filesystem;

namespace {

// The leading dots keep these names apart from the packs' own: is_pack_file_name refuses a leading
// dot and is_pack_code takes letters only. clean_leftovers relies on the dot to tell leftovers
// from installed packs.
constexpr std::string_view k_installed_manifest = ".pack.json";
constexpr std::string_view k_staging_prefix = ".incoming-";
constexpr std::string_view k_outgoing_prefix = ".outgoing-";
constexpr std::uint64_t k_chunk = 64 * 1024;
// A manifest lists a language's few hundred voice lines.
constexpr std::uint64_t k_manifest_read_limit = 4 * 1024 * 1024;

// Gives JSON text, not an object, so a query's result is a JSON string holding, for example,
// {"r":"busy"}.
std::string answer(std::string_view r) {
  return nlohmann::json{{"r", r}}.dump();
}

// Swaps two folders in one step. False with errno set when it cannot: ENOSYS or EINVAL where the
// file system has no such swap (the browser's has none), anything else for a real failure.
bool exchange_folders(const fs::path& a, const fs::path& b) {
#ifdef __EMSCRIPTEN__
  (void)a;
  (void)b;
  errno = ENOSYS;
  return false;
#else
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#endif
}

// Parses without exceptions; broken text yields a discarded value, which manifest_from_json turns
// down with its own reason.
std::optional<PackManifest> read_manifest(const fs::path& file, std::string& error) {
  auto bytes = read_file_bytes(file, k_manifest_read_limit);
  if (!bytes) {
    error = "no manifest";
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  return manifest_from_json(json, error);
}

// A missing or non-text "lang" leaves the code empty, and the check below refuses it like a
// malformed one.
std::optional<std::string> code_argument(const nlohmann::json& args, std::string_view method) {
  std::string code;
  if (args.is_object() && args.contains("lang") && args["lang"].is_string())
    code = args["lang"].get<std::string>();
  if (!is_pack_code(code)) {
    log(LogLevel::warning, "packs: ", method, " refused: '", code, "' is not a language code");
    return std::nullopt;
  }
  return code;
}

}  // namespace

fs::path PackExtensions::installed_root(const fs::path& private_dir) {
  return private_dir / std::string(installed_packs_folder);
}

// lock_ is built from options_, so the class must declare options_ before it.
PackExtensions::PackExtensions(Extensions& inner, const Device& device, Options options)
    : inner_(inner), device_(device), options_(std::move(options)), lock_(options_.private_dir) {
  // With a budget of zero copy_slice would return at the first non-empty file each time, and the
  // install would never end.
  if (options_.bytes_per_step == 0) options_.bytes_per_step = 1;
  // Cleaning deletes staging folders, even one that an install is still filling, so only the
  // holder of the lock does it.
  if (lock_.held()) clean_leftovers();
}

PackExtensions::~PackExtensions() {
  drop_install();
}

void PackExtensions::clean_leftovers() {
  const fs::path root = installed_root(options_.private_dir);
  std::error_code ec;
  // The link itself is looked at, so a link to nowhere also counts as present and goes on to the
  // check below.
  if (!fs::exists(fs::symlink_status(root, ec))) return;
  // Never clear (or later write) through a link: the packs go into a folder of the game's own.
  if (!ensure_real_folder(root)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() != '.') continue;
    // A crash between the two renames of a swap leaves the old pack only under its outgoing name.
    if (name.rfind(k_outgoing_prefix, 0) == 0) {
      const std::string code = name.substr(k_outgoing_prefix.size());
      std::error_code exists_ec;
      // If the pack's folder exists, the new pack had already moved in and the outgoing one is
      // only the old copy, to be removed. If ".outgoing-en" is there without "en", it is renamed
      // back to "en".
      if (is_pack_code(code) && !fs::exists(root / code, exists_ec)) {
        std::error_code rename_ec;
        fs::rename(entry.path(), root / code, rename_ec);
        if (!rename_ec) {
          log(LogLevel::info, "packs: pack '", code, "' put back after an interrupted swap");
          continue;
        }
      }
    }
    std::error_code remove_ec;
    fs::remove_all(entry.path(), remove_ec);
    log(LogLevel::info, "packs: removed ", name, " left by an interrupted install");
  }
}

// Goes by the manifests: "en.manifest.json" offers "en" if "en.tar" is a regular file. Neither
// file is opened here, so a listed pack may still be refused by start_install.
std::vector<std::string> PackExtensions::list() const {
  std::vector<std::string> codes;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(options_.source_dir, ec)) {
    const std::string name = entry.path().filename().string();
    // The size test comes first to keep the subtraction from wrapping, and it also skips a file
    // named by the bare suffix, which would give an empty code.
    if (name.size() <= pack_manifest_suffix.size() ||
        name.compare(name.size() - pack_manifest_suffix.size(), pack_manifest_suffix.size(),
                     pack_manifest_suffix) != 0) {
      continue;
    }
    const std::string code = name.substr(0, name.size() - pack_manifest_suffix.size());
    if (!is_pack_code(code)) {
      log(LogLevel::warning, "packs: '", code, "' in the pack folder is not a language code");
      continue;
    }
    std::error_code tar_ec;
    const fs::path archive = options_.source_dir / (code + std::string(pack_archive_suffix));
    const fs::file_status status = fs::status(archive, tar_ec);
    if (fs::is_regular_file(status)) {
      codes.push_back(code);
    } else if (warned_archives_.insert(code).second) {
      // Said once: the pack is offered by its manifest but cannot be installed.
      log(LogLevel::warning, "packs: archive of '", code, "' at ", archive.string(),
          fs::exists(status) ? " is not a regular file" : " is missing",
          "; the pack cannot be installed");
    }
  }
  if (ec) log(LogLevel::warning, "packs: no pack folder at ", options_.source_dir.string());
  // Folder iteration has no set order; sorting keeps the answer stable.
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Compares names and sizes only. The sums were checked during the install, and reading every file
// again would make this query slow.
bool PackExtensions::ready(std::string_view code) const {
  if (!is_pack_code(code)) return false;
  const fs::path folder = installed_root(options_.private_dir) / std::string(code);
  std::string error;
  const auto manifest = read_manifest(folder / std::string(k_installed_manifest), error);
  if (!manifest || manifest->code != code) return false;
  for (const PackFile& f : manifest->files) {
    std::error_code ec;
    if (fs::file_size(folder / f.name, ec) != f.size || ec) return false;
  }
  return true;
}

// Everything that can be checked by reading comes before the first write, so a refusal for a bad
// code, manifest or archive index leaves the disk as it was. The copying itself starts with the
// next step.
std::string PackExtensions::start_install(std::string_view code) {
  if (!is_pack_code(code)) {
    log(LogLevel::warning, "packs: download refused: '", code, "' is not a language code");
    return answer("bad_code");
  }
  // Holds for the same pack as well: a second request does not restart or join the running
  // install.
  if (install_) return answer("busy");
  if (!device_.network_available()) return answer("no_connection");

  const std::string name(code);
  std::string error;
  auto manifest =
      read_manifest(options_.source_dir / (name + std::string(pack_manifest_suffix)), error);
  // A well-formed manifest can still be the wrong one, so the test below looks at both the
  // manifest and the error text.
  if (manifest && manifest->code != code) error = "the manifest names another pack";
  if (!manifest || !error.empty()) {
    log(LogLevel::warning, "packs: pack '", name, "' cannot be installed: ", error);
    return answer("unknown_pack");
  }
  auto index =
      read_tar_index(options_.source_dir / (name + std::string(pack_archive_suffix)), error);
  if (!index) {
    log(LogLevel::warning, "packs: archive of '", name, "' is unusable: ", error);
    return answer("damaged_pack");
  }
  std::vector<TarEntry> entries;
  // Picks the entries in the manifest's order, so entries[i] and manifest.files[i] are the same
  // file; copy_slice uses one index for both. Archive entries the manifest does not list are
  // ignored.
  for (const PackFile& f : manifest->files) {
    auto it = std::find_if(index->begin(), index->end(),
                           [&](const TarEntry& e) { return e.name == f.name; });
    if (it == index->end() || it->size != f.size) {
      log(LogLevel::warning, "packs: archive of '", name, "' lacks ", f.name, " as listed");
      return answer("damaged_pack");
    }
    entries.push_back(*it);
  }

  const fs::path root = installed_root(options_.private_dir);
  const fs::path staging = root / (std::string(k_staging_prefix) + name);
  std::error_code ec;
  if (!ensure_real_folder(root)) {
    log(LogLevel::warning, "packs: no folder for the packs can be made at ", root.string());
    return answer("no_space");
  }
  // Files from an earlier attempt would otherwise move in with the new pack. An error here is
  // overwritten by the next call, which decides whether to go on.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  if (ec) {
    log(LogLevel::warning, "packs: cannot make ", staging.string(), ": ", ec.message());
    return answer("no_space");
  }
  // Built apart and moved into install_ only once the archive is open, so the early return below
  // leaves no install running.
  Install install;
  install.manifest = std::move(*manifest);
  install.entries = std::move(entries);
  install.archive.open(options_.source_dir / (name + std::string(pack_archive_suffix)),
                       std::ios::binary);
  install.staging = staging;
  if (!install.archive) {
    fs::remove_all(staging, ec);
    return answer("damaged_pack");
  }
  install_.emplace(std::move(install));
  log(LogLevel::info, "packs: installing '", name, "' (", install_->manifest.total_size(),
      " bytes)");
  return answer("start");
}

// Sends no message, unlike a failure; progress messages already queued still go out.
void PackExtensions::cancel() {
  if (!install_) return;
  log(LogLevel::info, "packs: install of '", install_->manifest.code, "' cancelled");
  drop_install();
}

// Closes the file being written and deletes the staging folder, so a later install begins from
// nothing. Does nothing without an install, which lets the destructor call it at any time.
void PackExtensions::drop_install() {
  if (!install_) return;
  if (install_->out_fd >= 0) ::close(install_->out_fd);
  std::error_code ec;
  fs::remove_all(install_->staging, ec);
  install_.reset();
}

void PackExtensions::fail(std::string_view why) {
  // Copied first, because drop_install destroys the manifest and the message below still needs the
  // code.
  const std::string code = install_ ? install_->manifest.code : std::string();
  log(LogLevel::warning, "packs: install of '", code, "' failed: ", why);
  drop_install();
  emit("error", {{"lang", code}, {"reason", std::string(why)}});
}

void PackExtensions::emit(std::string_view status, nlohmann::json extra) {
  nlohmann::json message = {{"id", remote_assets_id}, {"status", status}};
  for (auto& [key, value] : extra.items()) message[key] = value;
  pending_.push_back(std::move(message));
}

// Finishes the current file and moves on to the next. On false, fail has already emptied install_,
// so the caller must not touch it again.
bool PackExtensions::close_file() {
  Install& in = *install_;
  const PackFile& f = in.manifest.files[in.file];
  // Both calls are made even if the first fails, so the descriptor is given up in either case. It
  // is then set to -1 to keep drop_install from closing it twice.
  const bool synced = ::fsync(in.out_fd) == 0;
  const bool closed = ::close(in.out_fd) == 0;
  in.out_fd = -1;
  if (!synced || !closed) {
    fail("cannot write " + f.name);
    return false;
  }
  if (in.sum.hex() != f.sha256) {
    fail(f.name + " does not match its sum");
    return false;
  }
  in.sum = Sha256();
  in.file_done = 0;
  ++in.file;
  return true;
}

// True means that nothing failed, not that the copy is done; step tells that from in.file. The
// budget spans files: with 100000 bytes and files of 30000 and 90000, the first is finished and
// the second gets 65536 and then 4464 bytes, staying open at 70000 for the next slice.
bool PackExtensions::copy_slice(std::uint64_t budget) {
  Install& in = *install_;
  // The budget only shrinks, so no later read is larger than this buffer.
  std::vector<char> buffer(static_cast<std::size_t>(std::min(budget, k_chunk)));
  while (in.file < in.entries.size()) {
    const TarEntry& entry = in.entries[in.file];
    if (in.out_fd < 0) {
      const fs::path target = in.staging / in.manifest.files[in.file].name;
      in.out_fd =
          ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (in.out_fd < 0) {
        fail("cannot create " + target.filename().string());
        return false;
      }
    }
    // An empty file skips the reading and is closed below at once, even with no budget left.
    if (in.file_done < entry.size) {
      if (budget == 0) return true;
      const std::uint64_t n = std::min({budget, entry.size - in.file_done, k_chunk});
      in.archive.seekg(static_cast<std::streamoff>(entry.offset + in.file_done));
      if (!in.archive.read(buffer.data(), static_cast<std::streamsize>(n))) {
        fail("the archive cannot be read");
        return false;
      }
      if (!write_all(in.out_fd, std::string_view(buffer.data(), n))) {
        fail("cannot write " + entry.name);
        return false;
      }
      in.sum.add(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), n));
      in.file_done += n;
      in.copied += n;
      budget -= n;
    }
    if (in.file_done == entry.size && !close_file()) return false;
  }
  return true;
}

// Moves the finished staging folder to the pack's own name, replacing an installed pack if there
// is one. On false the install has been dropped and its error message queued.
bool PackExtensions::switch_in() {
  Install& in = *install_;
  const std::string code = in.manifest.code;
  // The installed manifest goes in last: a folder without it is never reported ready.
  if (!write_file_atomically(in.staging / std::string(k_installed_manifest),
                             manifest_to_json(in.manifest).dump())) {
    fail("cannot write the pack's manifest");
    return false;
  }
  // Done before the renames, so that the folder's contents are on their way to disk ahead of its
  // new name.
  sync_folder(in.staging);
  const fs::path root = installed_root(options_.private_dir);
  const fs::path target = root / code;
  std::error_code ec;
  if (fs::exists(target, ec)) {
    // One atomic swap; the previous pack ends up under the staging name and is removed below.
    if (!exchange_folders(in.staging, target)) {
      if (errno != EINVAL && errno != ENOSYS) {
        fail(std::string("cannot swap the pack in: ") + std::strerror(errno));
        return false;
      }
      // A file system without the swap: two renames, which a crash between them leaves
      // recoverable (see clean_leftovers).
      const fs::path outgoing = root / (std::string(k_outgoing_prefix) + code);
      // A rename onto a folder that is not empty fails, so an old outgoing folder has to go first.
      fs::remove_all(outgoing, ec);
      fs::rename(target, outgoing, ec);
      if (!ec) fs::rename(in.staging, target, ec);
      if (ec) {
        // A separate code keeps the first error for the message. If only the second rename failed,
        // the target is missing and the old pack returns to it; if the first failed, the old pack
        // never left.
        std::error_code back;
        if (!fs::exists(target, back)) fs::rename(outgoing, target, back);
        fail("cannot move the pack in: " + ec.message());
        return false;
      }
      fs::remove_all(outgoing, ec);
    }
  } else {
    fs::rename(in.staging, target, ec);
    if (ec) {
      fail("cannot move the pack in: " + ec.message());
      return false;
    }
  }
  sync_folder(root);
  fs::remove_all(in.staging, ec);  // after a swap: the previous pack
  // A plain reset is enough: the files are closed, and the staging folder has been moved or
  // removed.
  install_.reset();
  log(LogLevel::info, "packs: '", code, "' installed");
  return true;
}

void PackExtensions::step() {
  if (!install_) return;
  if (!device_.network_available()) {
    fail("the connection was lost");
    return;
  }
  // False means that fail has emptied install_, so nothing below may read it.
  if (!copy_slice(options_.bytes_per_step)) return;
  const std::uint64_t total = install_->manifest.total_size();
  const std::uint64_t copied = install_->copied;
  // Copied out because switch_in empties install_ before the last message is made.
  const std::string code = install_->manifest.code;
  // Sent for the last slice too, so the full size is reported before "complete" or a failed
  // switch.
  emit("download", {{"lang", code}, {"total_size", total}, {"downloaded_size", copied}});
  if (install_->file < install_->entries.size()) return;
  if (switch_in()) emit("complete", {{"lang", code}});
}

void PackExtensions::request(std::string_view method, const nlohmann::json& args) {
  if (method == "pack_cancel") {
    cancel();
    return;
  }
  inner_.request(method, args);
}

// The list comes back as a JSON array, while the other two pack methods give the text made by
// answer. A refused code reads as "not_ready" for the state and as "bad_code" for the download.
nlohmann::json PackExtensions::query(std::string_view method, const nlohmann::json& args) {
  if (method == "pack_list") return list();
  if (method == "pack_state") {
    const auto code = code_argument(args, method);
    return answer(code && ready(*code) ? "ready" : "not_ready");
  }
  if (method == "pack_download") {
    const auto code = code_argument(args, method);
    return code ? start_install(*code) : answer("bad_code");
  }
  return inner_.query(method, args);
}

std::vector<AsyncMessage> PackExtensions::take_messages() {
  // Runs before the queue is emptied, so what this step reports leaves in the same call.
  step();
  std::vector<AsyncMessage> out = inner_.take_messages();
  for (AsyncMessage& m : pending_) out.push_back(std::move(m));
  pending_.clear();
  return out;
}

}  // namespace wk
