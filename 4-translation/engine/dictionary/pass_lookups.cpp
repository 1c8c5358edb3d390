#include "4-translation/engine/dictionary/pass_lookups.h"

#include <algorithm>
#include <string_view>

#include "4-translation/engine/corrections/correction_lookups.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/sentence_driver.h"

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimmedRightWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimmedWhite(std::string_view text) {
  text = TrimmedRightWhite(text);
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  return text;
}

void TrimRightWhite(std::string& text) { text.resize(TrimmedRightWhite(text).size()); }

void TrimWhite(std::string& text) { text = std::string(TrimmedWhite(text)); }

bool IsCaseDigit(char c) { return c >= '1' && c <= '7'; }

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// Questions of a case note, in the order they are tried (code page 1250).
struct CaseQuestion {
  const char* text;
  char digit;
};
constexpr CaseQuestion kNoteQuestions[] = {
    {" \xE8"
     "eho",
     '2'},
    {" \xE8"
     "emu",
     '3'},
    {" komu", '3'},
    {"koho, co", '4'},
    {"k\xFDm, ", '7'},
    {" \xE8\xEDm", '7'},
};
constexpr CaseQuestion kLeadingQuestions[] = {
    {"\xE8"
     "eho",
     '2'},
    {"\xE8"
     "emu",
     '3'},
    {"koho", '4'},
    {"\xE8\xEDm", '7'},
    {"co", '3'},
};

// Prepositions reversed, as the test reads the reversed target.
constexpr CaseQuestion kFirstPrepositions[] = {
    {"k", '3'}, {"s", '7'},  {"z", '2'},  {"u", '2'},      {"v", '6'},
    {"o", '6'}, {"od", '2'}, {"an", '4'}, {"i\xF8p", '6'},
};
constexpr CaseQuestion kSecondPrepositions[] = {
    {"de\xF8p", '7'},
    {"do", '2'},
    {"op", '6'},
    {"orp", '4'},
};

// The test reads no further into the reversed word than the longest
// preposition and the blank before it.
constexpr size_t LongestPreposition() {
  size_t longest = 0;
  for (const CaseQuestion& p : kFirstPrepositions)
    longest = std::max(longest, std::string_view(p.text).size());
  for (const CaseQuestion& p : kSecondPrepositions)
    longest = std::max(longest, std::string_view(p.text).size());
  return longest;
}
constexpr size_t kPrepositionTail = LongestPreposition() + 1;

// The reversed text is the preposition, or ends in a blank and it.
bool EndsWithPreposition(std::string_view reversed, std::string_view preposition) {
  if (reversed == preposition) return true;
  return reversed.size() > preposition.size() && reversed.substr(0, preposition.size()) == preposition &&
         reversed[preposition.size()] == ' ';
}

void WriteCaseNote(std::string& target, char digit) {
  CutAtParenthesis(target);
  TrimRightWhite(target);
  if (!target.empty()) target += ' ';
  target += '(';
  target += digit;
  target += ".p.)";
}

// The notes of a source side and the marker each adds to TYPE.
struct SourceMarker {
  const char* note;
  const char* marker;
};
constexpr SourceMarker kSourceMarkers[] = {
    {"(n)", "`"},    {"(s)", "_"},    {"(v)", "["},    {"(a)", "]"},
    {"(p)", "\xA7"}, {"(m)", "\x9A"}, {"(w)", "\xEC"}, {"(inf", "~["},
};

// Steps shared by the three readers once the record is read (and, forward,
// its target given a case note from its preposition).
void PrepareEntry(const PassLookupContext& context, std::string& type, const std::string& clen,
                  s_EntryLookup& entry, bool cutReverseTarget, ScoreChange* change = nullptr) {
  MakeUpperCase(type);
  entry.type = type.empty() ? " " : type;
  entry.clen = clen.empty() ? " " : clen;

  // A case digit stands in parentheses: most targets have none, and are
  // not copied to be asked.
  std::string rest;
  const char digit = entry.target.find('(') == std::string::npos ? '0' : ExtractCaseDigit(entry.target, rest);
  if (IsCaseDigit(digit)) {
    if (entry.type.size() <= 1)
      entry.type += digit;
    else
      entry.type[1] = digit;
  }
  // Every note opens with a parenthesis, which most headwords lack.
  if (entry.source.find('(') != std::string::npos) {
    for (const SourceMarker& marker : kSourceMarkers)
      if (entry.source.find(marker.note) != std::string::npos) entry.type += marker.marker;
    if (entry.source.find("(st") != std::string::npos || entry.source.find("(sb") != std::string::npos)
      entry.type += '^';
  }

  entry.record = context.table->GetRecNo();
  CutAtParenthesis(entry.source);
  TrimRightSpaces(entry.source);

  const bool forward = context.direction != 1;
  const std::string digits = forward ? GetCaseDigits(entry.target, type) : std::string();
  if (forward || cutReverseTarget) CutAtParenthesis(entry.target);
  TrimRightSpaces(entry.target);
  AppendCaseNote(entry.target, digits);

  ScoreChange made;
  if (!type.empty() && !context.subjectCodes.empty() && Contains(context.subjectCodes, type[0])) made.added = 200;
  made.divided = digits == "-";
  entry.score = made.Apply(entry.score);
  if (change != nullptr) *change = made;
}

// Reads the current record; the table's fields come padded with blanks,
// which the class fields must not keep.
void ReadPadded(const PassLookupContext& context, s_EntryLookup& entry, std::string& type, std::string& clen) {
  context.table->ReadEntry(entry.source, entry.target, type, clen);
  TrimRightSpaces(type);
  TrimRightSpaces(clen);
}

// Reads the current record, passing over entries whose TYPE holds '/' while
// another candidate follows.
void ReadCandidate(const PassLookupContext& context, s_EntryLookup& entry, std::string& type, std::string& clen) {
  for (;;) {
    ReadPadded(context, entry, type, clen);
    if (context.direction != 1) AddCaseFromPreposition(entry.target, clen);
    if (!Contains(type, '/') || !context.table->NextCandidateEntry()) return;
  }
}

}  // namespace

std::string GetCaseDigits(const std::string& text, const std::string& classCode) {
  if (classCode.size() == 1 && Contains("+-:%", classCode[0])) return classCode;
  if (!Contains(text, '(')) return "";

  std::string_view rest = text;
  std::string digits;
  for (;;) {
    const size_t k = rest.find("p.");
    if (k == std::string_view::npos || k == 0) break;
    const size_t j = rest.rfind('.', k);
    if (j == std::string_view::npos || j == 0) break;
    if (!IsCaseDigit(rest[j - 1])) break;
    digits += rest[j - 1];
    rest = j + 3 <= rest.size() ? rest.substr(j + 3) : std::string_view();
  }
  for (const CaseQuestion& question : kNoteQuestions) {
    if (rest.find(question.text) != std::string_view::npos) return std::string(1, question.digit);
  }
  return digits;
}

void AppendCaseNote(std::string& target, std::string digits) {
  if (digits.empty()) return;
  target += " (";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0) target += ',';
    target += digits[i];
    target += ".p.";
  }
  target += ')';
}

void AddCaseFromPreposition(std::string& target, const std::string& clen) {
  if (Contains(clen, '?')) return;

  const size_t open = target.find('(');
  if (open != std::string::npos && open + 1 < target.size()) {
    const std::string_view note = TrimmedWhite(std::string_view(target).substr(open + 1));
    for (const CaseQuestion& question : kLeadingQuestions) {
      if (note.starts_with(question.text)) {
        WriteCaseNote(target, question.digit);
        return;
      }
    }
    if (!note.empty() && std::any_of(note.begin(), note.end(), IsCaseDigit)) return;
  }

  const std::string_view word = TrimmedRightWhite(std::string_view(target).substr(0, open));

  const size_t lastSpace = word.rfind(' ');
  const bool longLastWord = lastSpace != std::string_view::npos && word.size() - lastSpace - 1 >= 3;
  if (!longLastWord) {
    std::string reversed(
        word.rbegin(), word.rbegin() + static_cast<std::ptrdiff_t>(std::min(word.size(), kPrepositionTail)));
    MakeLowerCase(reversed);
    char digit = 0;
    for (const CaseQuestion& preposition : kFirstPrepositions) {
      if (EndsWithPreposition(reversed, preposition.text)) {
        digit = preposition.digit;
        break;
      }
    }
    for (const CaseQuestion& preposition : kSecondPrepositions) {
      if (EndsWithPreposition(reversed, preposition.text)) {
        digit = preposition.digit;
        break;
      }
    }
    if (digit != 0) {
      WriteCaseNote(target, digit);
      return;
    }
  }
  // A verb in the infinitive (ending in t) governs the accusative. The test
  // reads the word as written, whichever way it was reached.
  if (Contains(clen, 'C') && word.size() > 2 && word.back() == 't') WriteCaseNote(target, '4');
}

void LookupFirstEntry(const PassLookupContext& context, const std::string& word, s_EntryLookup& entry) {
  // A word held in the entry would be emptied below before the seek.
  if (&word == &entry.source || &word == &entry.target || &word == &entry.type || &word == &entry.clen) {
    const std::string own = word;
    LookupFirstEntry(context, own, entry);
    return;
  }
  // Emptied, not replaced: the texts keep their room for the read.
  entry.source.clear();
  entry.target.clear();
  entry.score = 0;
  entry.record = 0;
  entry.type.clear();
  entry.clen.clear();
  context.table->SeekEntry(word);
  std::string type, clen;
  ReadCandidate(context, entry, type, clen);
  PrepareEntry(context, type, clen, entry, true);
}

void LookupNextEntry(const PassLookupContext& context, s_EntryLookup& entry, ScoreChange* change) {
  entry.source.clear();
  if (!context.table->NextCandidateEntry()) return;
  std::string type, clen;
  ReadCandidate(context, entry, type, clen);
  PrepareEntry(context, type, clen, entry, false, change);
}

int ReadTranslationEntry(const PassLookupContext& context, int record, s_EntryLookup& entry) {
  if (record == kNamesTableRecord) {
    TrimWhite(entry.source);
    std::string name = entry.source;
    if (name.size() < 2) return 0;
    if (context.engine != nullptr && EngineSentenceDriver().hasSeparableApostropheS(context.engine, name))
      name.resize(name.size() - 2);
    else if (name.ends_with("s'"))
      name.pop_back();
    if (context.namesTable == nullptr) {
      entry.target = kNoText;
      return 0;
    }
    return LookupName(name, entry.target, entry.clen, 0, *context.namesTable) ? 1 : 0;
  }

  const int remembered = context.table->GetRecNo();
  context.table->GoRecord(record);
  std::string type, clen;
  ReadPadded(context, entry, type, clen);
  if (context.direction != 1) AddCaseFromPreposition(entry.target, clen);
  PrepareEntry(context, type, clen, entry, true);
  context.table->GoRecord(remembered);
  return 1;
}
