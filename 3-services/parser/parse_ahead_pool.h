#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "3-services/parser/linkage_readings.h"

// Sentences of a long text parsed ahead on worker threads while the passes
// translate the earlier ones in order. Each worker makes its own parser on
// its own thread (a parser session is not shared between threads); a result
// is what that parser gives, so a sentence parses the same on any worker.
class ParseAheadPool {
 public:
  // Parses one UTF-8 sentence.
  using ParseFunction = std::function<void(const std::string& utf8, ParsedLinkage& out)>;
  // Called once on each worker, before its first parse; a worker given an
  // empty function (its parser could not be made) parses nothing.
  using ParserMaker = std::function<ParseFunction()>;

  // Up to `mostWorkers` workers start as sentences are submitted: one for
  // every so many queued, as each costs the loading of a parser.
  ParseAheadPool(int mostWorkers, ParserMaker makeParser);
  ~ParseAheadPool();
  ParseAheadPool(const ParseAheadPool&) = delete;
  ParseAheadPool& operator=(const ParseAheadPool&) = delete;

  // Queues the sentences behind those already queued; one already queued
  // or parsed is not queued again.
  void Submit(const std::vector<std::string>& sentences);
  // The result of a submitted sentence: waits while a worker is on it. A
  // sentence not yet started is taken off the queue, and a sentence never
  // submitted is unknown: both answer false, and the caller parses it. The
  // result is handed out once.
  bool Take(const std::string& sentence, ParsedLinkage& out);

  // Sentences queued or parsed and not yet taken.
  std::size_t Held();
  // Drops the queued sentences and the results not taken; a sentence a
  // worker is on keeps its result.
  void Forget();
  // Sentences Take was asked for that had been submitted (and not
  // forgotten): parsed by a worker, or still queued.
  long Found();

  // The workers a machine gives the parse-ahead: the processors this
  // process may run on, less the one that runs the passes.
  static int WorkersForThisMachine();

 private:
  struct Job {
    enum class State { kQueued, kRunning, kDone } state = State::kQueued;
    std::uint64_t order = 0;
    ParsedLinkage linkage;
  };

  void Work();
  void ForgetPassedOver(std::uint64_t taken);

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable done_;
  std::deque<std::string> queue_;
  std::map<std::string, Job> jobs_;
  std::uint64_t nextOrder_ = 0;
  long found_ = 0;
  bool stopping_ = false;
  int mostWorkers_;
  ParserMaker makeParser_;
  std::vector<std::thread> workers_;
};
