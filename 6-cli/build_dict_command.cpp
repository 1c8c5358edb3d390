// trntool build-dict: builds the starter English-Czech main dictionary
// (ENCZ.DBF, its part table ENCZ2.DBF, the index files ENCZ.CDX and
// CZEN.CDX) from the hand-written function words and the FreeDict
// dictionary, one record per sense, a headword's senses in the order
// SenseOrder chooses (record order gives the reverse direction's first
// meanings as well), the Czech number and ending lists CORR.CZ and
// CORR.CZ0, the phrase dictionary CORRECT.CZL, and the pair's other
// correction lists from pair/: the collocation list CORRF.EN (whose senses
// it marks F), CORRX.EN, CORR.PJS, CORR.EN, CORR.EN0 and the general
// correction table CORR.A.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "1-platform/files/replace_file.h"
#include "2-foundation/code_page.h"
#include "4-translation/engine/corrections/cor_grm.h"
#include "6-cli/command_registry.h"
#include "6-cli/starter/collocation_list.h"
#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/sense_order.h"
#include "6-cli/starter/source_files.h"
#include "6-cli/starter/verb_cases.h"
#include "6-cli/value_options.h"

namespace {

constexpr int kEnglishIndex = 2;
// The entry type of computing senses (the first letter of its name in the
// entry-type list): the letter their TYPE begins with.
constexpr const char* kComputingType = "I";

// The lines of a correction list in the order the program keeps its
// records: by the key as a record stores it (reversed in an ending list),
// lines of one key in their order, so that the list loads without a sort.
std::string InListKeyOrder(std::string_view text, bool reversedKeys) {
  struct Line {
    std::string key;
    std::string_view text;
  };
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    Line line;
    line.text = text.substr(start, end - start);
    std::string_view content = line.text;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    line.key = std::string(SplitCorGrmLine(content).key);
    if (reversedKeys) std::reverse(line.key.begin(), line.key.end());
    line.key.resize(std::min(line.key.size(), CorGrmRecord::kKeySize - 1));
    lines.push_back(std::move(line));
    start = end;
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
  std::string out;
  out.reserve(text.size() + 1);
  for (const Line& line : lines) {
    out += line.text;
    if (out.back() != '\n') out += '\n';
  }
  return out;
}

// How a list file's lines are ordered: a table read as text finds its
// earliest line, so its order is kept; a sorted list is written in key order.
enum class ListLineOrder { kAsWritten, kByKey, kByReversedKey };

// A list source in UTF-8 without its comments and blank lines, in code page
// 1250, written through a temporary file.
void WriteCorrectionList(const std::filesystem::path& source, const std::filesystem::path& target,
                         ListLineOrder order) {
  std::istringstream in(ReadText(source));
  std::string out;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::string text;
    if (!ToCodePage(line, text))
      throw std::runtime_error(source.string() + ", line " + std::to_string(lineNo) +
                               ": not code page 1250 text");
    out += text + '\n';
  }
  if (order != ListLineOrder::kAsWritten) out = InListKeyOrder(out, order == ListLineOrder::kByReversedKey);
  int error = 0;
  if (!ReplaceFileContents(target.string(), out, &error))
    throw std::runtime_error("cannot write " + target.string() + ": " + ErrorText(error));
}

// Puts each headword's FreeDict senses, records [from, end), in the order
// the sense order chooses; the records of one headword lie together.
void OrderSenses(std::vector<DictRecord>& records, size_t from, const SenseOrder& order) {
  for (size_t start = from; start < records.size();) {
    size_t end = start + 1;
    while (end < records.size() && records[end].foreign == records[start].foreign) ++end;
    if (end - start > 1) {
      std::vector<std::string> czech;
      for (size_t i = start; i < end; ++i) czech.push_back(CodePageToUtf8(records[i].czech, "CP1250"));
      const std::vector<size_t> chosen = order.Order(CodePageToUtf8(records[start].foreign, "CP1250"), czech);
      std::vector<DictRecord> group;
      for (size_t i : chosen) group.push_back(std::move(records[start + i]));
      std::move(group.begin(), group.end(), records.begin() + static_cast<std::ptrdiff_t>(start));
    }
    start = end;
  }
}

// The first-sense list's senses that FreeDict lacks join their headword's
// records (a headword FreeDict lacks gets its own at the end), and a
// listed sense without word-class letters, or listed as an adjective, takes
// the list's.
void AddListedSenses(std::vector<DictRecord>& records, size_t from, const SenseOrder& order) {
  std::vector<DictRecord> out(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(from));
  std::set<std::string> done;
  auto addMissing = [&](size_t start, size_t end) {
    const std::string english = CodePageToUtf8(records[start].foreign, "CP1250");
    const auto* listed = order.FirstSenses(english);
    done.insert(english);
    if (listed == nullptr) return;
    for (const SenseOrder::ListedSense& sense : *listed) {
      std::string czech;
      if (!ToCodePage(sense.czech, czech)) continue;
      bool found = false;
      for (size_t i = start; i < end; ++i) {
        std::string head = records[i].czech.substr(0, records[i].czech.find(" ("));
        if (head != czech) continue;
        found = true;
        if (records[i].classes.empty()) records[i].classes = sense.classes;
        // FreeDict gives some relational adjectives a noun's class (the
        // adjective of "installation"); a list that says adjective is right.
        if (sense.classes == "B" && records[i].classes.find('B') == std::string::npos)
          records[i].classes = sense.classes;
        if (!sense.subject.empty() && records[i].type.empty()) records[i].type = sense.subject;
      }
      if (!found) out.push_back({records[start].foreign, czech, sense.subject, sense.classes});
    }
  };
  for (size_t start = from; start < records.size();) {
    size_t end = start + 1;
    while (end < records.size() && records[end].foreign == records[start].foreign) ++end;
    addMissing(start, end);
    for (size_t i = start; i < end; ++i) out.push_back(std::move(records[i]));
    // Added senses were put before the group; OrderSenses sorts the group.
    start = end;
  }
  records = std::move(out);
  for (const auto& [english, listed] : order.AllFirstSenses()) {
    if (done.count(english) != 0) continue;
    std::string foreign;
    if (!ToCodePage(english, foreign)) continue;
    for (const SenseOrder::ListedSense& sense : listed) {
      std::string czech;
      if (ToCodePage(sense.czech, czech)) records.push_back({foreign, czech, sense.subject, sense.classes});
    }
  }
}

// A listed Czech first meaning that no record gives gets a record after its
// English headword's others (a headword of its own at the end when there is
// none), so the reverse direction can take it.
void AddCzechFirstMeanings(std::vector<DictRecord>& records, size_t from, const SenseOrder& order) {
  std::set<std::pair<std::string, std::string>> present;
  for (size_t i = from; i < records.size(); ++i)
    present.emplace(records[i].foreign, records[i].czech.substr(0, records[i].czech.find(" (")));
  std::map<std::string, std::vector<DictRecord>> addedAfter;  // english headword -> its new records
  std::vector<DictRecord> newHeadwords;
  for (const auto& [czechText, englishText] : order.CzechFirstMeanings()) {
    std::string czech, foreign;
    if (!ToCodePage(czechText, czech) || !ToCodePage(englishText, foreign)) continue;
    if (present.count({foreign, czech}) != 0) continue;
    addedAfter[foreign].push_back({foreign, czech, "", ""});
  }
  std::vector<DictRecord> out(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(from));
  for (size_t start = from; start < records.size();) {
    size_t end = start + 1;
    while (end < records.size() && records[end].foreign == records[start].foreign) ++end;
    for (size_t i = start; i < end; ++i) out.push_back(std::move(records[i]));
    const auto added = addedAfter.find(out.back().foreign);
    if (added != addedAfter.end()) {
      for (DictRecord& record : added->second) out.push_back(std::move(record));
      addedAfter.erase(added);
    }
    start = end;
  }
  for (auto& [foreign, added] : addedAfter)
    for (DictRecord& record : added) out.push_back(std::move(record));
  records = std::move(out);
}

// Record order also gives a Czech word's senses in the reverse direction:
// its chosen first meaning is moved before its other records.
void ReorderForReverse(std::vector<DictRecord>& records, size_t from, const SenseOrder& order) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (size_t i = from; i < records.size(); ++i)
    texts.emplace_back(CodePageToUtf8(records[i].foreign, "CP1250"), CodePageToUtf8(records[i].czech, "CP1250"));
  const std::vector<size_t> chosen = OrderForBothDirections(texts, order);
  std::vector<DictRecord> moved;
  moved.reserve(chosen.size());
  for (size_t i : chosen) moved.push_back(std::move(records[from + i]));
  std::move(moved.begin(), moved.end(), records.begin() + static_cast<std::ptrdiff_t>(from));
}

int BuildDict(const std::filesystem::path& dataDir, const std::filesystem::path& outDir,
          const std::string& dictd, const std::string& backDictd) {
  SenseOrder senseOrder;
  senseOrder.AddFrequencies(ReadText(dataDir / "dict" / "cs_frequency.txt"));
  senseOrder.AddFirstSenses(ReadText(dataDir / "dict" / "en_first_senses.txt"));
  senseOrder.AddFirstSenses(ReadText(dataDir / "dict" / "en_computing_senses.txt"), kComputingType);
  senseOrder.AddFirstSenses(ReadText(dataDir / "dict" / "en_cs_computing_words.txt"), kComputingType);
  senseOrder.AddSubjectSenses(ReadText(dataDir / "dict" / "en_computing_subject_senses.txt"), kComputingType);
  senseOrder.AddSubjectSenses(ReadText(dataDir / "dict" / "en_cs_computing_subject_words.txt"), kComputingType);
  senseOrder.AddFirstSenses(ReadText(dataDir / "dict" / "en_cs_noun_adjectives.txt"));
  senseOrder.AddCzechFirstMeanings(ReadText(dataDir / "dict" / "cs_first_meanings.txt"));
  senseOrder.AddCzechFirstMeanings(ReadText(dataDir / "dict" / "cs_more_first_meanings.txt"));
  senseOrder.AddEnglishLevels(ReadText(dataDir / "dict" / "en_word_levels.txt"));
  long backLinks = 0;
  for (const DictdEntry& article : ReadDictd(backDictd + ".index", backDictd + ".dict.dz")) {
    const size_t newline = article.text.find('\n');
    if (newline == std::string::npos) continue;
    senseOrder.AddBackLinks(std::string_view(article.text).substr(0, newline),
                            std::string_view(article.text).substr(newline + 1));
    ++backLinks;
  }
  std::vector<DictRecord> records;
  std::set<std::pair<std::string, std::string>> seen;
  long leftOut = 0;
  long overLong = 0;
  // The hand-written function words come first: their translations are
  // grammar, which no frequency or back link tells.
  for (const char* name : {"en_cs_function_words.txt"}) {
    for (const FunctionWordEntry& entry : ParseFunctionWords(ReadText(dataDir / "dict" / name))) {
      DictRecord record = HandWrittenRecord(entry, name);
      if (!seen.emplace(record.foreign, record.czech).second) continue;
      records.push_back(std::move(record));
    }
  }
  const size_t handWritten = records.size();
  std::vector<size_t> recordOf;  // FreeDict duplicates hand their mark to the first
  for (const DictdEntry& article : ReadDictd(dictd + ".index", dictd + ".dict.dz")) {
    FreeDictSense sense;
    if (!ParseFreeDictSense(article.text, sense)) continue;
    DictRecord record;
    if (!ToCodePage(sense.headword, record.foreign) || !ToCodePage(sense.translation, record.czech)) {
      ++leftOut;
      continue;
    }
    // A sense too long to be stored is left out here, before it stands for
    // its word in the sense order ("data" with a note of 300 characters
    // would keep the listed first meaning "data" from a record).
    if (!FitsDictionary(kEnglishIndex, record)) {
      ++overLong;
      continue;
    }
    record.classes = ClassLettersForSense(sense);
    if (!seen.emplace(record.foreign, record.czech).second) {
      if (record.classes.empty()) continue;
      // Only recent records can hold the same headword: the index is sorted.
      const size_t from = std::max(handWritten, records.size() > 64 ? records.size() - 64 : 0);
      for (size_t i = from; i < records.size(); ++i) {
        if (records[i].foreign == record.foreign && records[i].czech == record.czech &&
            records[i].classes.empty())
          records[i].classes = record.classes;
      }
      continue;
    }
    records.push_back(std::move(record));
  }
  AddListedSenses(records, handWritten, senseOrder);
  OrderSenses(records, handWritten, senseOrder);
  AddCzechFirstMeanings(records, handWritten, senseOrder);
  const int withCase =
      AddVerbCases(records, handWritten, ParseVerbCases(ReadText(dataDir / "dict" / "cs_verb_cases.txt")));
  const std::vector<Collocation> collocations =
      ParseCollocations(ReadText(dataDir / "pair" / "collocations_en.txt"));
  const int collocationSenses = MarkCollocationSenses(records, handWritten, collocations);
  ReorderForReverse(records, handWritten, senseOrder);
  std::filesystem::create_directories(outDir);
  const DictWriteResult result = WriteDictionary(outDir, "ENCZ", kEnglishIndex, records);
  WriteCorrectionList(dataDir / "dict" / "corr_cz.txt", outDir / "CORR.CZ", ListLineOrder::kByKey);
  WriteCorrectionList(dataDir / "dict" / "corr_cz0.txt", outDir / "CORR.CZ0", ListLineOrder::kByKey);
  WriteCorrectionList(dataDir / "dict" / "correct_czl.txt", outDir / "CORRECT.CZL",
                      ListLineOrder::kAsWritten);
  int error = 0;
  if (!ReplaceFileContents((outDir / "CORRF.EN").string(),
                           InListKeyOrder(CollocationListText(collocations), false), &error))
    throw std::runtime_error("cannot write " + (outDir / "CORRF.EN").string() + ": " + ErrorText(error));
  const struct {
    const char* source;
    const char* target;
    ListLineOrder order;
  } lists[] = {{"corrx_en.txt", "CORRX.EN", ListLineOrder::kByKey},
               {"corr_pjs.txt", "CORR.PJS", ListLineOrder::kByReversedKey},
               {"corr_en.txt", "CORR.EN", ListLineOrder::kByKey},
               {"corr_en0.txt", "CORR.EN0", ListLineOrder::kByKey},
               {"corr_a.txt", "CORR.A", ListLineOrder::kAsWritten}};
  for (const auto& list : lists)
    WriteCorrectionList(dataDir / "pair" / list.source, outDir / list.target, list.order);
  std::printf(
      "Main dictionary: %ld entries (%zu hand-written), %ld part records; left out: %ld senses not in code "
      "page "
      "1250, %ld over-long; senses ordered with %ld Czech-English articles; %d verb senses given their "
      "object's case; %d senses marked for %zu collocations\n",
      result.records, handWritten, result.partRecords, leftOut, overLong + result.skipped, backLinks, withCase,
      collocationSenses, collocations.size());
  return 0;
}

int RunBuildDict(const std::vector<std::string>& args) {
  std::string dictd = "/usr/share/dictd/freedict-eng-ces";
  std::string backDictd = "/usr/share/dictd/freedict-ces-eng";
  const std::vector<std::string> rest = TakeValueOptions(args, {{"--dictd", &dictd}, {"--back-dictd", &backDictd}});
  if (rest.size() != 2) {
    std::fprintf(stderr, "usage: trntool build-dict [--dictd PREFIX] [--back-dictd PREFIX] DATADIR OUTDIR\n");
    return 2;
  }
  try {
    return BuildDict(rest[0], rest[1], dictd, backDictd);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trntool build-dict: %s\n", error.what());
    return 1;
  }
}

}  // namespace

TRN_COMMAND(build_dict, "build-dict", "[--dictd PREFIX] [--back-dictd PREFIX] DATADIR OUTDIR  (the starter pair's main dictionary)",
            RunBuildDict);
