// assetgen: makes all of the game's data (pictures, skeletons, sounds, voice lines, fonts) from
// the game's own tables into one data folder. Outputs whose bytes would not change are left alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "asset_group.h"
#include "cli_options.h"
#include "platform/log.h"

namespace {

// Given to RecipeCache, which loads it before the jobs are made and saves it after they have run.
constexpr const char* k_recipe_record = ".assetgen-recipes.json";

// Turns the options into jobs and an exit code: 0 for success or a listing, 1 when the output
// folder cannot be made or a job failed, 2 for an unknown group. Names are checked before the
// folder is created, so a misspelt one leaves nothing behind.
int run(const wk::assetgen::CliOptions& options) {
  using namespace wk::assetgen;
  const auto groups = asset_groups();
  if (options.list) {
    for (const AssetGroup& g : groups)
      std::printf("%-14s %s\n", std::string(g.name).c_str(), std::string(g.what).c_str());
    return 0;
  }
  for (const std::string& name : options.only) {
    if (std::none_of(groups.begin(), groups.end(),
                     [&](const AssetGroup& g) { return g.name == name; })) {
      std::fprintf(stderr, "assetgen: no group named '%s' (see --list)\n", name.c_str());
      return 2;
    }
  }

  const auto started = std::chrono::steady_clock::now();
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", options.out.c_str(),
                 ec.message().c_str());
    return 1;
  }
  OutputDir out(options.out);
  RecipeCache recipes(k_recipe_record);
  recipes.load(out);
  TempFolder scratch;
  // One output folder, one recipe cache and one scratch folder serve all groups, so jobs on
  // different threads share them.
  BuildContext build{out, recipes, scratch};

  std::vector<Job> jobs;
  for (const AssetGroup& g : groups) {
    if (!options.only.empty() &&
        std::find(options.only.begin(), options.only.end(), g.name) == options.only.end()) {
      continue;
    }
    auto group_jobs = g.jobs(build);
    std::move(group_jobs.begin(), group_jobs.end(), std::back_inserter(jobs));
  }
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  const int threads = options.jobs > 0
                          ? options.jobs
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::vector<std::string> failed = run_jobs(jobs, threads);
  // Saved even when some jobs failed, so the sounds that did get encoded can be skipped next time.
  recipes.save(out);

  const WriteCounts counts = out.counts();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The failed figure counts jobs, from run_jobs, while written and unchanged come from the output
  // folder's own counters.
  std::printf("assetgen: %zu jobs, %d written, %d unchanged, %zu failed in %.2f s\n", jobs.size(),
              counts.written, counts.unchanged, failed.size(), seconds);
  for (const std::string& label : failed)
    std::fprintf(stderr, "assetgen: FAILED %s\n", label.c_str());
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = wk::assetgen::parse_cli(args, error);
  if (!options) {
    std::fprintf(stderr, "assetgen: %s\n%s", error.c_str(), wk::assetgen::cli_usage());
    return 2;
  }
  // run_jobs already catches standard exceptions thrown by a job; this handler covers the set-up
  // and saving around it.
  try {
    return run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
