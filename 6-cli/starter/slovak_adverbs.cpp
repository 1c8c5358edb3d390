/*
 * Builds Slovak adverbs by swapping an adjective's last letter for an adverb ending and keeping a
 * form that the caller's word test confirms. The record pass walks the dictionary once and uses
 * sets of seen words to add each English adverb at most once.
 */
#include "6-cli/starter/slovak_adverbs.h"

#include <set>

std::string SlovakAdverbOfAdjective(const std::string& adjective,
                                    const std::function<bool(const std::string&)>& accepts) {
  // Hard adjectives only: -ý, or -y after a long syllable (krásny).
  if (adjective.size() < 4 || (adjective.back() != '\xFD' && adjective.back() != 'y')) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  // The order matters where both forms are known: -e wins.
  for (const char* ending : {"e", "o"})
    if (accepts(stem + ending)) return stem + ending;
  return {};
}

std::vector<DictRecord> SlovakAdverbRecords(const std::vector<DictRecord>& records,
                                            const std::map<std::string, std::string>& englishAdverbs,
                                            const std::function<bool(const std::string&)>& accepts) {
  std::set<std::string> headwords;
  for (const DictRecord& record : records) headwords.insert(record.foreign);
  std::set<std::string> adjectivesDone;
  std::vector<DictRecord> added;
  for (const DictRecord& record : records) {
    // The first "B" record uses up its headword even if no adverb comes of it, so later senses are
    // not tried.
    if (record.classes != "B" || !adjectivesDone.insert(record.foreign).second) continue;
    const auto adverb = englishAdverbs.find(record.foreign);
    if (adverb == englishAdverbs.end() || headwords.count(adverb->second) != 0) continue;
    const std::string slovak = SlovakAdverbOfAdjective(record.czech, accepts);
    if (slovak.empty()) continue;
    // Two adjectives may share an adverb; the first to yield one keeps it.
    headwords.insert(adverb->second);
    added.push_back({adverb->second, slovak, "", "P"});
  }
  return added;
}
