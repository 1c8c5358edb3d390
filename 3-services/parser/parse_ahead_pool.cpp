#include "3-services/parser/parse_ahead_pool.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace {

// Results kept for sentences the passes went past without asking for them
// (the passes asked for a sentence cut differently): they go once the
// passes are this many sentences further on.
constexpr std::uint64_t kPassedOverSlack = 16;
// The most workers, whatever the machine: each holds a parser dictionary.
constexpr int kMostWorkers = 7;
// A worker starts for every this many sentences queued: loading its parser
// costs about what parsing as many sentences does.
constexpr std::size_t kSentencesPerWorker = 64;

// Each worker's parses allocate and free in an arena of its own, which the
// allocator would grow and shrink with a system call each time: freed
// memory stays for the next sentence instead.
void KeepFreedMemory() {
  constexpr int kTrimThreshold = 256 << 20;
  constexpr int kTopPad = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_TOP_PAD, kTopPad);
}

}  // namespace

ParseAheadPool::ParseAheadPool(int mostWorkers, ParserMaker makeParser)
    : mostWorkers_(mostWorkers), makeParser_(std::move(makeParser)) {}

ParseAheadPool::~ParseAheadPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void ParseAheadPool::Submit(const std::vector<std::string>& sentences) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& sentence : sentences) {
      auto [job, added] = jobs_.try_emplace(sentence);
      if (!added) continue;
      job->second.order = nextOrder_++;
      queue_.push_back(sentence);
    }
    const std::size_t wanted = std::min<std::size_t>(mostWorkers_, (queue_.size() + kSentencesPerWorker - 1) / kSentencesPerWorker);
    if (workers_.empty() && wanted > 0) KeepFreedMemory();
    while (workers_.size() < wanted) workers_.emplace_back([this] { Work(); });
  }
  queued_.notify_all();
}

bool ParseAheadPool::Take(const std::string& sentence, ParsedLinkage& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto job = jobs_.find(sentence);
  if (job == jobs_.end()) return false;
  ++found_;
  const std::uint64_t order = job->second.order;
  if (job->second.state == Job::State::kQueued) {
    queue_.erase(std::find(queue_.begin(), queue_.end(), sentence));
    jobs_.erase(job);
    ForgetPassedOver(order);
    return false;
  }
  done_.wait(lock, [&] {
    job = jobs_.find(sentence);
    return job->second.state == Job::State::kDone;
  });
  out = std::move(job->second.linkage);
  jobs_.erase(job);
  ForgetPassedOver(order);
  return true;
}

std::size_t ParseAheadPool::Held() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

void ParseAheadPool::Forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
  std::erase_if(jobs_, [](const auto& job) { return job.second.state != Job::State::kRunning; });
}

long ParseAheadPool::Found() {
  std::lock_guard<std::mutex> lock(mutex_);
  return found_;
}

void ParseAheadPool::ForgetPassedOver(std::uint64_t taken) {
  if (taken < kPassedOverSlack) return;
  const std::uint64_t before = taken - kPassedOverSlack;
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    // A running job stays: its worker writes its result.
    if (job->second.order < before && job->second.state != Job::State::kRunning) {
      if (job->second.state == Job::State::kQueued)
        queue_.erase(std::find(queue_.begin(), queue_.end(), job->first));
      job = jobs_.erase(job);
    } else {
      ++job;
    }
  }
}

void ParseAheadPool::Work() {
  // Named so that a profile or a debugger tells the workers apart.
  pthread_setname_np(pthread_self(), "parse-ahead");
  const ParseFunction parse = makeParser_();
  if (!parse) return;
  for (;;) {
    std::string sentence;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      sentence = std::move(queue_.front());
      queue_.pop_front();
      jobs_[sentence].state = Job::State::kRunning;
    }
    ParsedLinkage linkage;
    parse(sentence, linkage);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Job& job = jobs_[sentence];
      job.state = Job::State::kDone;
      job.linkage = std::move(linkage);
    }
    done_.notify_all();
  }
}

int ParseAheadPool::WorkersForThisMachine() {
  cpu_set_t allowed;
  int processors = 1;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) processors = CPU_COUNT(&allowed);
  return std::clamp(processors - 1, 0, kMostWorkers);
}
