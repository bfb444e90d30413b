/*
 * Shares the jobs out through one atomic counter, with the calling thread working alongside the
 * pool.
 */
#include "job_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "platform/log.h"

namespace wk::assetgen {

std::vector<std::string> run_jobs(const std::vector<Job>& jobs, int threads) {
  // char rather than bool, since a vector of bool packs neighbours into one byte and parallel
  // writes would race.
  std::vector<char> failed(jobs.size(), 0);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        failed[i] = jobs[i].run() ? 0 : 1;
      } catch (const std::exception& e) {
        log(LogLevel::error, "assetgen: ", jobs[i].label, ": ", e.what());
        failed[i] = 1;
      }
    }
  };
  const int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(jobs.size(), 1)));
  {
    std::vector<std::jthread> pool;
    // The jthreads join when this scope ends, before failed is read.
    for (int t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
  }
  std::vector<std::string> labels;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (failed[i]) labels.push_back(jobs[i].label);
  }
  return labels;
}

}  // namespace wk::assetgen
