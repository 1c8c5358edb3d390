/*
 * Parses line-based text sources into records and builds a lemma's inflected forms from the
 * paradigm ones. The parsers share one line walker and one converter, so they read UTF-8 but store
 * words, endings and tags in code page 1250; a lemma matched against them must be in that encoding
 * too. A header line opens a record and the lines below it append to the last one. ChooseParadigm
 * expands the lemma with GenerateForms and lets the caller's predicate judge the results;
 * ThingParadigms can narrow its list beforehand.
 */
#include "6-cli/starter/paradigm_data.h"

#include <set>

#include "2-foundation/code_page.h"
#include "6-cli/starter/data_words.h"
#include "6-cli/starter/text_lines.h"

namespace {

// Code page 1250 text of a UTF-8 word; a word that does not survive the
// round trip has letters the code page lacks.
std::string ToCodePage(std::string_view utf8, int lineNo) {
  std::string text = Utf8ToCodePage(utf8, "CP1250");
  if (CodePageToUtf8(text, "CP1250") != utf8)
    throw DataFileError("line " + std::to_string(lineNo) + ": '" + std::string(utf8) +
                        "' is not code page 1250 text");
  return text;
}

// The words of each line that has any, a '#' starting a comment.
template <typename Fn>
void ForEachDataLine(std::string_view text, Fn&& fn) {
  ForEachLine(text, [&fn](std::string_view line, int lineNo) {
    // The cut comes before the split, so a '#' inside a word also ends the line there, and a line
    // holding only a comment yields no words and is skipped.
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (!words.empty()) fn(words, lineNo);
  });
}

std::string Error(int lineNo, const char* what) { return "line " + std::to_string(lineNo) + ": " + what; }

}  // namespace

std::vector<ParadigmSource> ParseParadigms(std::string_view utf8) {
  std::vector<ParadigmSource> paradigms;
  ForEachDataLine(utf8, [&](const std::vector<std::string_view>& words, int lineNo) {
    if (words[0] == "paradigm") {
      if (words.size() != 3) throw DataFileError(Error(lineNo, "expected 'paradigm NAME KIND'"));
      if (words[2] != "noun" && words[2] != "adj" && words[2] != "verb")
        throw DataFileError(Error(lineNo, "the kind is not noun, adj or verb"));
      // An empty paradigm shows only when the next header arrives, so the number reported is that
      // header's; the last paradigm has no header after it and is checked once the lines run out.
      if (!paradigms.empty() && paradigms.back().endings.empty())
        throw DataFileError(Error(lineNo, "the paradigm before has no endings"));
      paradigms.push_back({ToCodePage(words[1], lineNo), std::string(words[2]), {}});
      return;
    }
    if (paradigms.empty()) throw DataFileError(Error(lineNo, "an ending outside a paradigm"));
    if (words.size() < 2) throw DataFileError(Error(lineNo, "an ending without a tag"));
    ParadigmEnding ending;
    // A lone "-" writes the empty ending, since a blank one would vanish in the split.
    ending.ending = words[0] == "-" ? std::string() : ToCodePage(words[0], lineNo);
    for (size_t i = 1; i < words.size(); ++i) ending.tags.push_back(ToCodePage(words[i], lineNo));
    paradigms.back().endings.push_back(std::move(ending));
  });
  if (!paradigms.empty() && paradigms.back().endings.empty())
    throw DataFileError("the last paradigm has no endings");
  return paradigms;
}

std::vector<StoredWordSource> ParseStoredWords(std::string_view utf8) {
  std::vector<StoredWordSource> words;
  ForEachDataLine(utf8, [&](const std::vector<std::string_view>& parts, int lineNo) {
    if (parts[0] == "lemma") {
      if (parts.size() != 3) throw DataFileError(Error(lineNo, "expected 'lemma WORD TAG'"));
      // Unlike a paradigm, a lemma may stay without form lines; its own tag goes to lemmaTag and
      // is not repeated among the forms.
      words.push_back({ToCodePage(parts[1], lineNo), ToCodePage(parts[2], lineNo), {}});
      return;
    }
    if (words.empty()) throw DataFileError(Error(lineNo, "a form outside a lemma block"));
    if (parts.size() < 2) throw DataFileError(Error(lineNo, "a form without a tag"));
    const std::string form = ToCodePage(parts[0], lineNo);
    for (size_t i = 1; i < parts.size(); ++i)
      words.back().forms.emplace_back(form, ToCodePage(parts[i], lineNo));
  });
  return words;
}

std::vector<StoredWordSource> ParseInvariableWords(std::string_view utf8) {
  std::vector<StoredWordSource> words;
  ForEachDataLine(utf8, [&](const std::vector<std::string_view>& parts, int lineNo) {
    if (parts.size() < 2) throw DataFileError(Error(lineNo, "a word without a tag"));
    StoredWordSource word{ToCodePage(parts[0], lineNo), ToCodePage(parts[1], lineNo), {}};
    // "WORD A B C" gives lemmaTag A and the forms (WORD, B) and (WORD, C); with a single tag the
    // forms stay empty.
    for (size_t i = 2; i < parts.size(); ++i) word.forms.emplace_back(word.lemma, ToCodePage(parts[i], lineNo));
    words.push_back(std::move(word));
  });
  return words;
}

std::vector<std::pair<std::string, std::string>> GenerateForms(const ParadigmSource& paradigm,
                                                               std::string_view lemma) {
  std::vector<std::pair<std::string, std::string>> forms;
  if (paradigm.endings.empty()) return forms;
  const std::string& lemmaEnding = paradigm.endings.front().ending;
  // At least one byte of stem must remain. With "žena" and endings "a", "y" the stem is "žen" and
  // the second form "ženy"; an empty first ending keeps the whole lemma as stem.
  if (lemma.size() <= lemmaEnding.size() || !lemma.ends_with(lemmaEnding)) return forms;
  const std::string_view stem = lemma.substr(0, lemma.size() - lemmaEnding.size());
  for (const ParadigmEnding& ending : paradigm.endings)
    for (const std::string& tag : ending.tags) forms.emplace_back(std::string(stem) + ending.ending, tag);
  return forms;
}

// The result points into `paradigms`, so that vector must outlive it and stay unchanged.
ParadigmChoice ChooseParadigm(const std::vector<ParadigmSource>& paradigms, std::string_view kind,
                              std::string_view lemma, const std::function<bool(const std::string&)>& accepts,
                              bool widest, int quarters) {
  ParadigmChoice choice;
  size_t bestAccepted = 0;
  size_t widestWhole = 0;
  for (const ParadigmSource& paradigm : paradigms) {
    if (paradigm.kind != kind) continue;
    auto forms = GenerateForms(paradigm, lemma);
    if (forms.empty()) continue;
    choice.fits = true;
    // Sets, because a form with several tags occurs once per tag and would otherwise weigh more
    // than once in the shares below.
    std::set<std::string> distinct, accepted;
    for (const auto& form : forms) {
      distinct.insert(form.first);
      if (accepts(form.first)) accepted.insert(form.first);
    }
    if (accepted.size() == distinct.size()) {
      // The strict comparison keeps the first of equally wide paradigms.
      if (widest && distinct.size() <= widestWhole) continue;
      choice.paradigm = &paradigm;
      choice.forms = std::move(forms);
      // An earlier partial match may have left a count here.
      choice.leftOut = 0;
      if (!widest) return choice;
      widestWhole = distinct.size();
      continue;
    }
    // Reached only with `widest`: once a paradigm is accepted whole, no partial one may replace
    // it, however many forms it has.
    if (widestWhole > 0) continue;
    // The lemma itself must be a word, and a paradigm most of whose forms
    // are no words is the wrong one.
    if (accepted.count(std::string(lemma)) == 0 || accepted.size() * 4 < distinct.size() * static_cast<size_t>(quarters) ||
        accepted.size() <= bestAccepted)
      continue;
    bestAccepted = accepted.size();
    choice.paradigm = &paradigm;
    choice.forms.clear();
    for (auto& form : forms)
      if (accepted.count(form.first)) choice.forms.push_back(std::move(form));
    choice.leftOut = distinct.size() - accepted.size();
  }
  return choice;
}

std::vector<ParadigmSource> ThingParadigms(const std::vector<ParadigmSource>& paradigms) {
  std::vector<ParadigmSource> things;
  for (const ParadigmSource& paradigm : paradigms) {
    bool animate = false;
    for (const ParadigmEnding& ending : paradigm.endings)
      for (const std::string& tag : ending.tags)
        animate = animate || (paradigm.kind == "noun" && !tag.empty() && tag.back() == 'm');
    // One noun tag ending in 'm' drops the whole paradigm; adjectives and verbs always stay. The
    // kept ones are copies, so a choice made from them points into the returned vector.
    if (!animate) things.push_back(paradigm);
  }
  return things;
}

// Each flag is one character and order is irrelevant: "HP" is true, "HS" false for want of a being
// flag.
bool FlagsDeclineThingAndBeing(std::string_view flags) {
  const bool thing = flags.find_first_of("HS") != std::string_view::npos;
  const bool being = flags.find_first_of("PU") != std::string_view::npos;
  return thing && being;
}
