/*
 * Reads dictionary text into entries: FreeDict articles through ParseFreeDictSense, the
 * hand-written word list through ParseFunctionWords. An article's first line gives headword and
 * mark, and its first line with a usable translation gives the sense. That line is cleaned of
 * brackets before SplitUsageNotes moves labels into notes, since the label search relies on single
 * blanks. ClassLettersForSense works on the finished sense. A poor article is answered with false,
 * while a bad line of the word list throws and ends the whole reading.
 */
#include "6-cli/starter/freedict_sense.h"

#include <stdexcept>

#include "6-cli/starter/source_text.h"

namespace {

// Takes the line off the front of the caller's view, so repeated calls walk through the text. A
// last line without a newline is returned too, and the view is then empty.
std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Drops "[...]" qualifiers and runs of blanks.
std::string CleanTranslation(std::string_view line) {
  std::string out;
  // Depth lets brackets nest. An unclosed "[" drops the rest of the line, while a stray "]"
  // outside brackets is kept as text.
  int depth = 0;
  for (char c : line) {
    if (c == '[') {
      ++depth;
    } else if (c == ']' && depth > 0) {
      --depth;
    } else if (depth == 0) {
      if (c == '\t') c = ' ';
      // Compares with the last character kept, so the blanks on both sides of a dropped bracket
      // become one: "kočka [zool.] domácí" gives "kočka domácí".
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Usage labels that FreeDict writes before a translation ("vulgárně
// penis") or after it ("přiložit - archaicky"): a translation never shows
// them, the entry keeps them as its note.
constexpr std::string_view kUsageLabels[] = {
    "vulgárně", "vulg.", "hovorově", "hovor.", "slangově", "slang.", "expresivně", "expr.", "archaicky",
    "zastarale", "zast.", "knižně", "kniž.", "hanlivě", "pejorativně", "familiárně", "ironicky", "přeneseně",
    "přenes.", "žertovně", "obecně"};

bool IsUsageLabel(std::string_view word) {
  for (std::string_view label : kUsageLabels)
    if (word == label) return true;
  return false;
}

// Labels that make a sense the last choice of its headword.
bool IsCoarseLabel(std::string_view label) {
  // Holds forms without a full stop as well, because bracket labels are tested here too and
  // kUsageLabels does not list those.
  return label == "vulgárně" || label == "vulg." || label == "obsc" || label == "vulg" || label == "slangově" ||
         label == "slang." || label == "slang" || label == "hanlivě" || label == "pejorativně" || label == "pejor";
}

// The text of the "[...]" qualifiers of a line, blank-separated.
std::vector<std::string> BracketLabels(std::string_view line) {
  std::vector<std::string> labels;
  for (size_t open = line.find('['); open != std::string_view::npos; open = line.find('[', open + 1)) {
    const size_t close = line.find(']', open);
    if (close == std::string_view::npos) break;
    labels.emplace_back(TrimField(line.substr(open + 1, close - open - 1)));
  }
  return labels;
}

// Moves usage labels and a trailing " - note" out of the translation into
// a parenthesised note, which the engine never shows as a translation.
void SplitUsageNotes(FreeDictSense& sense, std::vector<std::string> notes) {
  std::string& text = sense.translation;
  const size_t dash = text.find(" - ");
  // With no "(" find gives npos, which is greater than any dash position, so the test passes. A
  // dash behind an opening parenthesis belongs to an existing note and stays.
  if (dash != std::string::npos && dash > 0 && text.find('(') > dash) {
    notes.push_back(std::string(TrimField(std::string_view(text).substr(dash + 3))));
    text.erase(dash);
  }
  // Repeats because several labels may stand in front. A label with no word after it has no blank
  // to end it and stays as the translation.
  for (bool found = true; found;) {
    found = false;
    const size_t blank = text.find(' ');
    if (blank != std::string::npos && IsUsageLabel(std::string_view(text).substr(0, blank))) {
      // Put at the front because the loop below sets each note before the earlier ones, which
      // turns the order round again: "hovorově expr. X" ends as "X (hovorově) (expr.)".
      notes.insert(notes.begin(), text.substr(0, blank));
      text.erase(0, blank + 1);
      found = true;
    }
  }
  for (const std::string& note : notes) {
    if (IsCoarseLabel(note)) sense.coarse = true;
    const size_t open = text.find('(');
    const std::string head = open == std::string::npos ? text : text.substr(0, open);
    std::string trimmed(TrimField(head));
    const std::string rest = open == std::string::npos ? std::string() : " " + text.substr(open);
    text = trimmed + " (" + note + ")" + rest;
  }
}

}  // namespace

bool ParseFreeDictSense(std::string_view article, FreeDictSense& sense) {
  // Cleared first, so nothing of an earlier article remains. After a false result the sense may
  // still hold a headword and a mark.
  sense = {};
  std::string_view head = TrimField(NextLine(article));
  const size_t open = head.rfind('<');
  if (open != std::string_view::npos && head.back() == '>') {
    sense.pos = std::string(TrimField(head.substr(open + 1, head.size() - open - 2)));
    head = TrimField(head.substr(0, open));
  }
  sense.headword = std::string(head);
  while (!article.empty()) {
    const std::string_view line = TrimField(NextLine(article));
    if (line.empty() || line.starts_with("Note:")) continue;
    sense.translation = CleanTranslation(line);
    // A line made up of bracketed text alone cleans to nothing, and the search goes on with the
    // next line.
    if (sense.translation.empty()) continue;
    std::vector<std::string> coarse;
    // Read from the raw line, as the cleaned translation has lost its brackets. Other bracket
    // labels are dropped for good.
    for (const std::string& label : BracketLabels(line))
      if (IsCoarseLabel(label)) coarse.push_back(label);
    SplitUsageNotes(sense, coarse);
    // The first translation found decides: if it opens with a parenthesis the article is refused,
    // and later lines are not tried.
    return !sense.headword.empty() && !sense.translation.empty() && sense.translation.front() != '(';
  }
  return false;
}

std::string ClassLettersForPos(std::string_view pos) {
  struct Mapping {
    std::string_view pos;
    std::string_view letters;
  };
  static constexpr Mapping kMappings[] = {
      {"n", "A"}, {"n, pl", "A"}, {"pl", "A"},   {"adj", "B"}, {"adj, pl", "B"},
      {"v", "C"}, {"adv", "P"},   {"conj", "J"}, {"num", "N"},
  };
  // The whole mark must match, so an unlisted combination gives no letters even when part of it is
  // known.
  for (const Mapping& m : kMappings)
    if (m.pos == pos) return std::string(m.letters);
  return {};
}

std::string ClassLettersForSense(const FreeDictSense& sense) {
  // A mark settles the matter even when it has no class; the translation is consulted just for
  // senses without one.
  if (!sense.pos.empty()) return ClassLettersForPos(sense.pos);
  // An infinitive ends in "t" or "ti"; a reflexive one is followed by its
  // pronoun "se" or "si", which no noun or adjective takes.
  const std::string_view text = TrimField(sense.translation);
  const size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos || blank == 0) return {};
  const std::string_view pronoun = text.substr(blank + 1);
  std::string_view verb = TrimField(text.substr(0, blank));
  // Keeps the word directly before the pronoun, so a longer phrase is judged by that word. A note
  // at the end of the translation hides the pronoun, and the sense then gets no class.
  const size_t before = verb.rfind(' ');
  if (before != std::string_view::npos) verb = verb.substr(before + 1);
  if (pronoun != "se" && pronoun != "si") return {};
  if (verb.size() >= 3 && (verb.ends_with("t") || verb.ends_with("ti"))) return "C";
  return {};
}

std::vector<FunctionWordEntry> ParseFunctionWords(std::string_view text) {
  std::vector<FunctionWordEntry> entries;
  int lineNo = 0;
  while (!text.empty()) {
    // Counted before comments and blank lines are skipped, so the number in an error is the line's
    // place in the text.
    ++lineNo;
    std::string_view line = NextLine(text);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimField(line).empty() || TrimField(line).front() == '#') continue;
    const size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos)
      throw std::runtime_error("function words, line " + std::to_string(lineNo) + ": no tab");
    const size_t tab2 = line.find('\t', tab1 + 1);
    FunctionWordEntry entry;
    entry.english = std::string(TrimField(line.substr(0, tab1)));
    // With no second tab npos serves as the length and takes the rest of the line; classes and
    // marks then stay empty.
    entry.czech =
        std::string(TrimField(line.substr(tab1 + 1, tab2 == std::string_view::npos ? tab2 : tab2 - tab1 - 1)));
    if (tab2 != std::string_view::npos) {
      const size_t tab3 = line.find('\t', tab2 + 1);
      entry.classes =
          std::string(TrimField(line.substr(tab2 + 1, tab3 == std::string_view::npos ? tab3 : tab3 - tab2 - 1)));
      if (tab3 != std::string_view::npos) entry.marks = std::string(TrimField(line.substr(tab3 + 1)));
    }
    // Reached by a line that begins with a tab. An empty Czech field is accepted.
    if (entry.english.empty())
      throw std::runtime_error("function words, line " + std::to_string(lineNo) + ": no English word");
    entries.push_back(std::move(entry));
  }
  return entries;
}
