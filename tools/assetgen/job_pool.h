// Runs the kit's independent jobs (draw a picture, encode a sound, speak a line) on several
// threads. Encodes spend their time in child processes, so this is what makes a full run fast.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wk::assetgen {

struct Job {
  std::string label;          // the output it makes, for error lines
  std::function<bool()> run;  // false (or an exception) marks the job failed
};

// Runs every job once; returns the labels of the jobs that failed, in job order.
std::vector<std::string> run_jobs(const std::vector<Job>& jobs, int threads);

}  // namespace wk::assetgen
