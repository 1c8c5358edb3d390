/*
 * Turns the output of two English parsers into notes and links on the phrases of a sentence.
 * AnalyzeSyntax runs the sentence analyser when bit 2 of the stage is set and leaves its bracketed
 * parse in the caller's cache. At other stages it runs the dependency parser, whose lines
 * DistributeParserLines matches to phrases by spelling before the cached parse and the repair
 * sweeps change them. The bracketed parse can therefore refine readings only in calls made after
 * the analyser stage. The phrase array remembers the last parsed sentence and its output, which
 * HasParserReadings consults.
 */
#include "4-translation/passes/analysis/syntax_analysis.h"

#include <string_view>
#include <vector>

#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/path_helpers.h"
#include "4-translation/passes/analysis/analysis_text.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"
#include "3-services/parser/dependency_parser.h"
#include "3-services/parser/sentence_analyser.h"

namespace {

constexpr int kShowAll = 57;
constexpr int kShowParseFirst = 58;
constexpr int kShowSummaryFirst = 59;

// One line of the parser: word form, base form, the remaining columns and
// the readings they hold.
struct ParserLine {
  std::string word, base, columns;
  std::vector<std::string> readings;
};

// A cursor that holds a line until Consume is called, so that one line can be offered to several
// phrases in turn. It keeps a view of the output, not a copy, so the string must outlive it.
class ParserLines {
 public:
  explicit ParserLines(std::string_view output) : rest_(output) {}

  // Lines without a tab still count as text here, so Done can be false when Current has nothing
  // left and returns null; a caller has to test both.
  bool Done() const { return !pending_ && rest_.empty(); }

  // The pending line, reading the next one when none is pending; null when
  // the output is used up.
  ParserLine* Current() {
    if (!pending_ && !Next()) return nullptr;
    return &line_;
  }
  void Consume() { pending_ = false; }

 private:
  bool Next() {
    while (!rest_.empty()) {
      const size_t end = rest_.find('\n');
      std::string_view raw = rest_.substr(0, end);
      rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end);
      while (!rest_.empty() && rest_.front() == '\n') rest_.remove_prefix(1);
      const std::string line(Trimmed(raw));
      const size_t tab = line.find('\t');
      // A line without a tab names no word: it is passed over rather than
      // taken as more of the previous word.
      if (tab == std::string::npos) continue;
      line_ = ParserLine{};
      line_.word = line.substr(0, tab);
      const size_t tab2 = line.find('\t', tab + 1);
      line_.base = std::string(LeftTrimmed(std::string_view(line).substr(tab + 1, tab2 == std::string::npos
                                                                                  ? std::string::npos
                                                                                  : tab2 - tab - 1)));
      if (tab2 != std::string::npos) {
        line_.columns = std::string(Trimmed(std::string_view(line).substr(tab2 + 1)));
        size_t from = 0;
        // Empty columns in the middle are kept as empty readings, so that a reading's index stays
        // its column number: "A", tab, tab, "B" gives three readings, the second empty.
        while (from < line_.columns.size()) {
          const size_t next = line_.columns.find('\t', from);
          if (next == std::string::npos) {
            line_.readings.push_back(line_.columns.substr(from));
            break;
          }
          line_.readings.push_back(line_.columns.substr(from, next - from));
          from = next + 1;
        }
      }
      pending_ = true;
      return true;
    }
    return false;
  }

  std::string_view rest_;
  ParserLine line_;
  bool pending_ = false;
};

void AppendPlain(s_ParseInfo& note, const ParserLine& line) {
  note.text1 += line.word;
  note.text2 += line.base;
  note.text3 += line.columns;
  note.tags = line.readings;
}

// Merges a piece of a split token into the note. Readings are joined column by column: tags "A",
// "B" and readings "C", "D", "E" give "A C", "B D", "E". Bases are joined with '&', while text3
// keeps the columns of the first piece that has any.
void AppendJoined(s_ParseInfo& note, const ParserLine& line, bool wordSeparator) {
  if (wordSeparator && !note.text1.empty() && !line.word.empty()) note.text1 += ' ';
  note.text1 += line.word;
  if (!note.text2.empty() && !line.base.empty()) note.text2 += '&';
  note.text2 += line.base;
  if (note.text3.empty()) note.text3 = line.columns;
  const size_t common = std::min(note.tags.size(), line.readings.size());
  for (size_t k = 0; k < common; ++k) {
    if (!note.tags[k].empty() && !line.readings[k].empty()) note.tags[k] += ' ';
    note.tags[k] += line.readings[k];
  }
  for (size_t k = common; k < line.readings.size(); ++k) note.tags.push_back(line.readings[k]);
}

// The token as the parser is expected to spell it: the X list's text, also
// for a capitalised word that the dictionary holds in lower case.
std::string ExpectedToken(CPhraseArray& phrases, const std::string& code) {
  WordServices* services = GetWordServices(phrases.owner);
  std::string token = code;
  if (services == nullptr) return token;
  std::string listed;
  if (services->LookupXList(token, listed) != 0) return listed;
  // A token such as "The", if not listed itself, goes on to the lower-case look-up; "TV" stays as
  // written.
  if (token.size() >= 2 && IsUpperLetter(static_cast<unsigned char>(token[0]), 0) &&
      !IsUpperLetter(static_cast<unsigned char>(token[1]), 0)) {
    std::string name, grammar;
    if (services->LookupName(token, name, grammar) != 0) return token;
    s_EntryLookup entry;
    services->LookupFirstEntry(token, entry);
    // Looks for the first entry that does not start with a capital; that one settles the matter,
    // hence the break. An empty source ends the walk.
    while (!entry.source.empty()) {
      if (!IsUpperLetter(static_cast<unsigned char>(entry.source[0]), 0)) {
        std::string lower = token;
        ToLowerLetters(lower.data(), 0);
        if (services->LookupXList(lower, listed) != 0) token = listed;
        break;
      }
      services->LookupNextEntry(entry);
    }
  }
  return token;
}

std::string LowerSyntaxWord(std::string text) {
  MakeLowerCase(text);
  return text;
}

// The assembled source sentence of all phrases; the engine's sentence
// model is left empty again.
std::string AssembledSentence(CTrnEngine* engine, int count) {
  std::string text;
  // The last index is inclusive, so an empty array would ask for -1 and is passed over.
  if (count > 0) engine->BuildSentenceModel(&text, 0, count - 1);
  engine->Sentence().RemoveAll();
  return text;
}

std::string ReadingSummary(const CPhraseArray& phrases) {
  std::string summary;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const s_ParseInfo& note = phrases.GetAt(i).parseInfo;
    if (i > 0) summary += '\n';
    if (note.kind != 0) summary += "* ";
    summary += note.text1;
    if (!note.text1.empty() && !note.text2.empty()) summary += '\t';
    summary += note.text2;
    if (!note.text2.empty() && !note.tags.empty() && !note.tags[0].empty()) summary += '\t';
    if (!note.tags.empty()) summary += note.tags[0];
  }
  return summary;
}

}  // namespace

// Walks phrases and parser lines side by side, comparing in lower case. `expected` is the part of
// the phrase's token still to be matched; the inner loop ends once it is empty or the output is
// used up.
void DistributeParserLines(CPhraseArray& phrases, const std::string& output) {
  ParserLines lines(output);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    std::string expected = LowerSyntaxWord(ExpectedToken(phrases, phrase.codes[0]));
    s_ParseInfo& note = phrase.parseInfo;
    note.Reset();
    bool continued = false;
    do {
      ParserLine* line = lines.Current();
      if (line == nullptr) break;
      const std::string w = LowerSyntaxWord(line->word);
      if (w == expected) {
        if (continued)
          AppendJoined(note, *line, true);
        else
          AppendPlain(note, *line);
        expected.clear();
        lines.Consume();
      } else if (w.size() < expected.size() && expected.compare(0, w.size(), w) == 0) {
        // The parser split the token: its pieces join up.
        AppendJoined(note, *line, false);
        // With "well-known" split into "well" and "known", expected shrinks to "-known", then "
        // known", then "known". The next line matches that exactly, and the note's word becomes
        // "well known".
        expected.erase(0, w.size());
        if (!expected.empty() && (expected[0] == '-' || static_cast<unsigned char>(expected[0]) == 0x96))
          expected[0] = ' ';
        expected = std::string(Trimmed(expected));
        continued = true;
        lines.Consume();
      } else if (expected.size() < w.size() && w.compare(0, expected.size(), expected) == 0) {
        // The parser joined this token with the next: the rest of its word
        // waits for the next phrase.
        note.text1 += line->word.substr(0, expected.size());
        // For phrases "can" and "not" and the parser word "cannot", the first phrase takes "can"
        // with the whole base and readings; "not" stays pending with the same base and readings
        // for the second.
        note.text2 += line->base;
        note.text3 += line->columns;
        note.tags = line->readings;
        line->word = std::string(Trimmed(std::string_view(line->word).substr(expected.size())));
        expected.clear();
      } else {
        // No match: the phrase keeps what it has so far, and the line stays pending to be tried
        // against the next phrase.
        expected.clear();
      }
    } while (!expected.empty());
    if (lines.Done()) break;
  }
}

int HasParserReadings(const CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || phrases.owner == nullptr || phrases.owner->Parser() == nullptr) return 0;
  // AnalyzeSyntax stores parseResult at its dependency parser stages, so the answer depends on
  // such a call having come first.
  if (phrases.parseResult.empty()) return 0;
  return SentenceAnalysisOn() ? 1 : 0;
}

// The caller must pass the same parseCache through all stages of a sentence and empty it before
// the next one: a parse found there is used without any check against the phrases.
int AnalyzeSyntax(CPhraseArray& phrases, const std::string* text, std::string& parseCache, int stage) {
  CTrnEngine* engine = phrases.owner;
  if (!IsSourceLanguage("EN") || g_bReverseDirection != 0 || engine == nullptr) return 0;
  const int info = AnalysisInfoSetting();
  const bool analyserStage = (stage & 2) != 0;
  SentenceAnalyser& analyser = engine->Analyser();
  if (info != kInfoAnalysisOff && analyserStage && parseCache.empty() && !analyser.IsCreated() &&
      engine->AnalyserCreationTried() == 0) {
    // Set before the attempt and kept on the engine, so that a failed creation is not tried again
    // with the next sentence.
    engine->AnalyserCreationTried() = 1;
    std::string program, path;
    GetProgramPath(program);
    GetFileFolder(program, path);
    AddBackslash(path);
    path += "QEN.DAT";
    analyser.Create(path);
  }

  std::string parse;
  bool haveResult = false;
  std::string infoText;
  if (info != kInfoAnalysisOff) {
    std::string first;
    if (analyserStage && analyser.IsCreated() && parseCache.empty()) {
      // The whole sentence, as the parser gets it: a cut one parses worse
      // or not at all, and costs a parse of its own.
      const std::string sentence(Trimmed(AssembledSentence(engine, phrases.GetSize())));
      if (!sentence.empty()) {
        std::string firstOut, parseOut;
        const int result = analyser.ProcessSentence(sentence, firstOut, parseOut);
        if (result == 1 || result == 2) {
          haveResult = true;
          first = firstOut;
          parse = parseOut;
        }
      }
    } else {
      parse = parseCache;
    }

    DependencyParser* parser = engine->Parser();
    if (parser != nullptr && !analyserStage) {
      std::string sentence = AssembledSentence(engine, phrases.GetSize());
      if (sentence.empty() && text != nullptr) sentence = *text;
      const std::string key(RightTrimmed(sentence));
      std::string output;
      // A later call with the same sentence reuses the stored output, even an empty one. The notes
      // are still rebuilt from it below.
      if (key == phrases.parsedText) {
        output = phrases.parseResult;
      } else {
        // Trimmed as the analyser's text is, so that the parser's cache of
        // recent sentences answers the second of the two.
        output = parser->Parse(std::string(Trimmed(key)));
        phrases.parsedText = key;
        phrases.parseResult = output;
      }
      infoText = output;
      if (!output.empty()) {
        // The order matters: distribution resets notes and fills them, the constituent walk then
        // changes the readings it finds there, and the repair sweeps work on the result.
        DistributeParserLines(phrases, output);
        if (!parse.empty()) WalkConstituents(phrases, JoinParseApostrophes(parse));
        RepairReadings(phrases, stage);
        const std::string summary = ReadingSummary(phrases);
        if (!summary.empty()) infoText += "\n\n********************\n\n" + summary;
        haveResult = true;
      }
    }

    if (haveResult) {
      // The display is built apart from the parse, which goes on unchanged
      // into the cache: diagnostics must not change translations.
      if (info == kShowAll) {
        if (!first.empty()) infoText += "\n" + first;
        if (!parse.empty()) infoText += "\n\n" + parse;
      } else if (info == kShowParseFirst) {
        std::string shown = parse;
        if (!first.empty()) shown += (shown.empty() ? "" : "\n") + first;
        if (!shown.empty()) infoText = shown + "\n\n" + infoText;
      } else if (info == kShowSummaryFirst) {
        if (!first.empty()) infoText = first + "\n" + infoText;
        if (!parse.empty()) infoText += "\n" + parse;
      }
      engine->ShowInfo(infoText, 1);
    }
  }

  // With the analysis off parse is still empty here, so the cache and the links stay as they were.
  if (!parse.empty()) {
    parse = JoinParseApostrophes(parse);
    parseCache = parse;
    // The links must be in place before ConstituentSummary reads them, which is why its text
    // follows in a second ShowInfo call, added to what was shown before.
    if (analyserStage) WalkLinks(phrases, parse);
    if (haveResult) {
      const std::string summary = ConstituentSummary(phrases);
      if (!summary.empty()) {
        if (!infoText.empty()) infoText += '\n';
        infoText += summary;
        engine->ShowInfo(infoText, 1);
      }
    }
  }
  // A sentence of one phrase ends without readings. They are cleared last, after the display has
  // been built from them, and this happens with the analysis off too.
  if (phrases.GetSize() == 1) phrases.GetAt(0).parseInfo.tags.clear();
  return 0;
}
