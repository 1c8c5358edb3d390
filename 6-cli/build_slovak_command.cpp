// trntool build-slovak: builds the starter English-Slovak pair: its main
// dictionary (ENSK.DBF, ENSK2.DBF, ENSK.CDX, SKEN.CDX) from the
// hand-written function words and everyday senses and the Slovak-English
// FreeDict dictionary read backwards, and its morphology container
// (MORPH.DSK) from the hand-written Slovak paradigms, checked against
// Hunspell's Slovak dictionary, with the English sub-files of the Czech
// pair's container and the English phrase rules giving Slovak words, with
// the pair's own rules (rules/en_sk_phrase_rules.txt).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "3-services/spelling/spell_checker.h"
#include "6-cli/command_registry.h"
#include "6-cli/starter/czech_slovak.h"
#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/english_forms.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/morph_builder.h"
#include "6-cli/starter/paradigm_data.h"
#include "6-cli/starter/pivot_senses.h"
#include "6-cli/starter/plural_translations.h"
#include "6-cli/starter/sense_order.h"
#include "6-cli/starter/sense_order_sources.h"
#include "6-cli/starter/slovak_adverbs.h"
#include "6-cli/starter/slovak_degrees.h"
#include "6-cli/starter/slovak_morphology.h"
#include "6-cli/starter/slovak_senses.h"
#include "6-cli/starter/source_files.h"
#include "6-cli/value_options.h"

namespace {

constexpr int kBuildSlovakEnglishIndex = 2;

// A Slovak word the lexicon can hold: lower-case letters of its alphabet.
bool IsPlainSlovakWord(const std::string& word) {
  if (word.size() < 2) return false;
  for (unsigned char c : word)
    if (c == '-' || LexiconRank(c) == 0 || !IsLowerLetter(c, 0)) return false;
  return true;
}

std::string SlovakKindOfClasses(const std::string& classes) {
  if (classes == "A") return "noun";
  if (classes == "B") return "adj";
  if (classes == "C") return "verb";
  return "";
}

struct BuildSlovakOptions {
  std::filesystem::path dataDir;
  std::filesystem::path outDir;
  std::string dictd = "/usr/share/dictd/freedict-slk-eng";
  std::string hunspell = "/usr/share/hunspell";
  std::filesystem::path czechContainer;  // default OUTDIR/MORPH.DAT
  std::string czechDictd = "/usr/share/dictd/freedict-eng-ces";      // the Czech pair's senses
  std::string czechBackDictd = "/usr/share/dictd/freedict-ces-eng";  // and their order
};

// Czech senses an English word's Slovak ones are spelled from.
constexpr size_t kCzechSensesPerHeadword = 3;

// The Czech pair's senses of each English word, in the order that pair
// puts them. Program messages are most of what is translated into Slovak,
// so the technical senses come first ("signature" is "podpis"), as for
// German.
EnglishCzechSenses CzechPairSenses(const BuildSlovakOptions& options) {
  SenseOrder order = ReadSenseOrder(options.dataDir, options.czechBackDictd);
  order.AddFirstSenses(ReadText(options.dataDir / "dict" / "en_computing_senses.txt"));
  return ReadEnglishCzechSenses(options.czechDictd, order);
}

// `functionWords` gets the headwords of the function-word table.
std::vector<DictRecord> HandWritten(const std::filesystem::path& dictDir,
                                    std::set<std::pair<std::string, std::string>>& seen,
                                    std::set<std::string>& functionWords) {
  std::vector<DictRecord> records;
  for (const char* name : {"en_sk_function_words.txt", "en_sk_everyday.txt"}) {
    const bool functionTable = std::string_view(name) == "en_sk_function_words.txt";
    for (const FunctionWordEntry& entry : ParseFunctionWords(ReadText(dictDir / name))) {
      DictRecord record = HandWrittenRecord(entry, name);
      if (functionTable) functionWords.insert(record.foreign);
      if (!seen.emplace(record.foreign, record.czech).second) continue;
      records.push_back(std::move(record));
    }
  }
  return records;
}

int BuildSlovak(const BuildSlovakOptions& options) {
  SenseOrder czechOrder;
  czechOrder.AddFirstSenses(ReadText(options.dataDir / "dict" / "en_first_senses.txt"));
  std::set<std::pair<std::string, std::string>> seen;
  std::set<std::string> functionWords;
  std::vector<DictRecord> records = HandWritten(options.dataDir / "dict", seen, functionWords);
  const size_t handWritten = records.size();
  std::set<std::string> handWrittenNouns;
  for (const DictRecord& record : records)
    if (record.classes == "A") handWrittenNouns.insert(record.foreign);
  const SpellChecker slovak(options.hunspell + "/sk_SK.aff", options.hunspell + "/sk_SK.dic");
  std::unordered_map<std::string, bool> checked;
  const auto accepts = [&](const std::string& form) {
    const auto found = checked.find(form);
    if (found != checked.end()) return found->second;
    const bool ok = slovak.Check(CodePageToUtf8(form, "CP1250"));
    checked.emplace(form, ok);
    return ok;
  };
  // Senses of the Czech pair spelled the Slovak way come before those of
  // the Slovak-English dictionary read backwards: that dictionary's first
  // Slovak word of an English one is often a rare sense. A spelling counts
  // where it is a word of the dictionary itself, not only a form of one
  // ("vstupní" is a plural of "vstupný").
  const auto isLemma = [&](const std::string& word) {
    if (!accepts(word)) return false;
    const std::string utf8 = CodePageToUtf8(word, "CP1250");
    const std::vector<std::string> stems = slovak.Stems(utf8);
    return std::find(stems.begin(), stems.end(), utf8) != stems.end();
  };
  const SpellChecker czech(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic");
  const auto isCzechLemma = [&](const std::string& word) {
    const std::string utf8 = CodePageToUtf8(word, "CP1250");
    const std::vector<std::string> stems = czech.Stems(utf8);
    return std::find(stems.begin(), stems.end(), utf8) != stems.end();
  };
  long throughCzech = 0;
  for (DictRecord& record :
       SlovakRecordsThroughCzech(CzechPairSenses(options), isCzechLemma, isLemma, kCzechSensesPerHeadword)) {
    // A function word's Czech senses spelled the Slovak way are mostly
    // other words ("nebo", or, is the Slovak "nebo", sky): the table
    // gives its senses.
    if (functionWords.count(record.foreign) != 0) continue;
    // The plural of a written noun ("strings") is its noun's plural, not a
    // sense of its own ("struny").
    if (IsEnglishPluralHeadword(record.foreign, handWrittenNouns)) continue;
    if (!seen.emplace(record.foreign, record.czech).second) continue;
    if (record.classes.empty())
      record.classes = SlovakClassLetters(CodePageToUtf8(record.czech, "CP1250"), record.foreign);
    records.push_back(std::move(record));
    ++throughCzech;
  }

  std::vector<SlovakArticle> articles;
  for (const DictdEntry& entry : ReadDictd(options.dictd + ".index", options.dictd + ".dict.dz")) {
    SlovakArticle article;
    if (ParseSlovakArticle(entry.text, article)) articles.push_back(std::move(article));
  }
  const auto czechFirst = [&czechOrder](const std::string& english) -> std::string {
    const auto* senses = czechOrder.FirstSenses(english);
    return senses == nullptr || senses->empty() ? std::string() : senses->front().czech;
  };
  long leftOut = 0;
  for (const ReversedSense& sense : ReverseArticles(articles, czechFirst)) {
    DictRecord record;
    if (!ToCodePage(sense.english, record.foreign) || !ToCodePage(sense.slovak, record.czech)) {
      ++leftOut;
      continue;
    }
    if (!seen.emplace(record.foreign, record.czech).second) continue;
    record.classes = SlovakClassLetters(sense.slovak, sense.english);
    records.push_back(std::move(record));
  }
  // English adverbs in -ly the senses above leave out ("clearly") take
  // their adjective's sense as an adverb ("jasne").
  const std::string englishAff = ReadText(options.hunspell + "/en_US.aff");
  const std::string englishDic = ReadText(options.hunspell + "/en_US.dic");
  const std::vector<DictRecord> adverbRecords =
      SlovakAdverbRecords(records, EnglishAdverbForms(englishAff, englishDic), accepts);
  records.insert(records.end(), adverbRecords.begin(), adverbRecords.end());
  // English comparatives and superlatives the senses above leave out
  // ("bigger", "best") take their adjective's sense in that degree.
  const auto morphDir = options.dataDir / "morph";
  const SlovakDegrees degrees(ReadText(morphDir / "sk_degrees.txt"), accepts);
  const std::vector<DictRecord> degreeRecords = SlovakDegreeRecords(
      records, EnglishDegreeForms(englishAff, englishDic, ReadText(morphDir / "en_forms.txt")), degrees);
  records.insert(records.end(), degreeRecords.begin(), degreeRecords.end());
  std::filesystem::create_directories(options.outDir);
  const DictWriteResult written = WriteDictionary(options.outDir, "ENSK", kBuildSlovakEnglishIndex, records);

  // The lexicon holds every Slovak word the dictionary translates into, by
  // the class its entry gives; a reflexive or phrasal verb by its verb.
  SlovakLexiconSource source;
  source.paradigms = ParseParadigms(ReadText(morphDir / "sk_paradigms.txt"));
  source.stored = ParseStoredWords(ReadText(morphDir / "sk_stored.txt"));
  source.invariable = ParseInvariableWords(ReadText(morphDir / "sk_invariable.txt"));
  for (const DictRecord& record : records) {
    const std::string kind = SlovakKindOfClasses(record.classes);
    if (kind.empty()) continue;
    std::string lemma = record.czech.substr(0, record.czech.find(" ("));
    if (kind == "verb") lemma = lemma.substr(0, lemma.find(' '));
    if (!IsPlainSlovakWord(lemma)) continue;
    source.lemmas.emplace(lemma, kind);
  }
  const std::filesystem::path czechContainer =
      options.czechContainer.empty() ? options.outDir / "MORPH.DAT" : options.czechContainer;
  std::map<std::string, std::string> ruleWords;
  std::istringstream ruleLines(ReadText(options.dataDir / "rules" / "en_sk_phrase_words.txt"));
  for (std::string line; std::getline(ruleLines, line);) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    ruleWords[line.substr(0, tab)] = line.substr(tab + 1);
  }
  // The pair's own rules, already in Slovak, join the shared ones.
  const std::string rules = EncodePhraseRuleSubFile(ParsePhraseRuleSource(
      PhraseRulesInSlovak(ReadText(options.dataDir / "rules" / "en_phrase_rules.txt"), ruleWords) + "\n" +
      ReadText(options.dataDir / "rules" / "en_sk_phrase_rules.txt")));
  const auto acceptsWithDegrees = [&](const std::string& form) {
    return accepts(form) || degrees.IsDegreeForm(form);
  };
  const SlovakLexiconReport lexicon =
      BuildSlovakContainer(source, acceptsWithDegrees, czechContainer, rules, options.outDir / "MORPH.DSK");

  std::printf(
      "English-Slovak dictionary: %ld entries (%zu hand-written, %ld through Czech, %zu adverbs, %zu "
      "degrees) from %zu "
      "Slovak articles, %ld "
      "part records; left "
      "out: %ld senses not in code page 1250, %ld over-long\n"
      "Slovak lexicon: %d lemmas by paradigm, %zu stored, %d that no paradigm fits left out, %d written form "
      "by "
      "form\n",
      written.records, handWritten, throughCzech, adverbRecords.size(), degreeRecords.size(), articles.size(),
      written.partRecords, leftOut, written.skipped, lexicon.inflected,
      source.stored.size() + source.invariable.size(), lexicon.noParadigm, lexicon.writtenByForm);
  return 0;
}

int RunBuildSlovak(const std::vector<std::string>& args) {
  BuildSlovakOptions options;
  std::string czechContainer;
  const std::vector<std::string> rest = TakeValueOptions(
      args, {{"--dictd", &options.dictd},
             {"--hunspell", &options.hunspell},
             {"--czech-morph", &czechContainer},
             {"--czech-dictd", &options.czechDictd},
             {"--czech-back-dictd", &options.czechBackDictd}});
  options.czechContainer = czechContainer;
  if (rest.size() != 2) {
    std::fprintf(stderr,
                 "usage: trntool build-slovak [--dictd PREFIX] [--hunspell DIR] [--czech-morph FILE] "
                 "[--czech-dictd PREFIX] [--czech-back-dictd PREFIX] DATADIR OUTDIR\n");
    return 2;
  }
  options.dataDir = rest[0];
  options.outDir = rest[1];
  try {
    return BuildSlovak(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trntool build-slovak: %s\n", error.what());
    return 1;
  }
}

}  // namespace

TRN_COMMAND(build_slovak, "build-slovak",
            "[--dictd PREFIX] [--hunspell DIR] [--czech-morph FILE] [--czech-dictd PREFIX] [--czech-back-dictd "
            "PREFIX]\n      DATADIR OUTDIR  (the starter English-Slovak pair; the Czech pair's FreeDict dictionaries "
            "give the senses spelled the Slovak way)",
            RunBuildSlovak);
