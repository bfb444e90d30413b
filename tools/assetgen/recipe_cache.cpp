/*
 * Keeps a map from output name to a pair of fingerprints, stored between runs as a JSON record.
 * For the record to carry over, load comes before the first up_to_date, and save after the last
 * remember. The mutex guards the map alone, so file reads, writes and hashing happen outside it.
 */
#include "recipe_cache.h"

#include <nlohmann/json.hpp>

#include "content_hash.h"
#include "output_dir.h"
#include "platform/log.h"

namespace wk::assetgen {

RecipeCache::RecipeCache(std::string record_name) : record_name_(std::move(record_name)) {}

void RecipeCache::load(const OutputDir& out) {
  const auto bytes = out.read(record_name_);
  if (!bytes) return;
  // With exceptions turned off, broken text parses to a discarded value, which fails the is_object
  // test below.
  const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!json.is_object()) {
    log(LogLevel::warning, "assetgen: ignoring unreadable ", record_name_);
    return;
  }
  std::scoped_lock lock(mutex_);
  for (const auto& [name, entry] : json.items()) {
    // A damaged entry is skipped on its own, and the rest of the record still loads.
    if (!entry.is_object() || !entry.contains("recipe") || !entry.contains("content")) continue;
    if (!entry["recipe"].is_string() || !entry["content"].is_string()) continue;
    entries_[name] = {entry["recipe"].get<std::string>(), entry["content"].get<std::string>()};
  }
}

bool RecipeCache::save(OutputDir& out) const {
  nlohmann::json json = nlohmann::json::object();
  {
    std::scoped_lock lock(mutex_);
    for (const auto& [name, entry] : entries_) {
      json[name] = {{"recipe", entry.recipe}, {"content", entry.content}};
    }
  }
  return out.write(record_name_, json.dump(1) + "\n") != WriteOutcome::failed;
}

bool RecipeCache::up_to_date(const OutputDir& out, std::string_view output,
                             std::string_view recipe) const {
  std::string content;
  {
    std::scoped_lock lock(mutex_);
    const auto it = entries_.find(output);
    if (it == entries_.end() || it->second.recipe != recipe) return false;
    // Copied out because another thread may replace the entry once the lock is released.
    content = it->second.content;
  }
  // The file is checked too: someone may have deleted or edited it since.
  const auto bytes = out.read(output);
  return bytes && hash_hex(*bytes) == content;
}

void RecipeCache::remember(std::string_view output, std::string_view recipe,
                           std::string_view content_hash) {
  std::scoped_lock lock(mutex_);
  entries_[std::string(output)] = {std::string(recipe), std::string(content_hash)};
}

}  // namespace wk::assetgen
