/*
 * Parses the text sources of the starter dictionary. ParseFreeDictSense takes the headword, the
 * part of speech and the first usable translation from an article, and ClassLettersForSense then
 * derives the dictionary's class letters from that sense. ParseFunctionWords reads a separate
 * tab-separated list. The helpers work on views into the caller's text, and strings are made only
 * for the results.
 */
#include "tools/starter/freedict_sense.h"

#include <stdexcept>

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Cuts the first line off the text it is given, together with its line break, so calling it in a
// loop walks through the text. A last line without a break empties the text.
std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Drops "[...]" qualifiers and runs of blanks.
std::string CleanTranslation(std::string_view line) {
  std::string out;
  int depth = 0;
  for (char c : line) {
    // The depth is counted so that nested brackets go as a whole: "a [b [c] d] e" gives "a e". A
    // bracket that is never closed drops the rest of the line, and a stray "]" is kept.
    if (c == '[') {
      ++depth;
    } else if (c == ']' && depth > 0) {
      --depth;
    } else if (depth == 0) {
      if (c == '\t') c = ' ';
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

bool ParseFreeDictSense(std::string_view article, FreeDictSense& sense) {
  sense = {};
  std::string_view head = Trim(NextLine(article));
  const size_t open = head.rfind('<');
  // The test for npos also protects head.back(), which must not be called on an empty head. For
  // "read <v>" the "<" is at 5 of 8 characters, so one character, "v", is taken and "read"
  // remains.
  if (open != std::string_view::npos && head.back() == '>') {
    sense.pos = std::string(Trim(head.substr(open + 1, head.size() - open - 2)));
    head = Trim(head.substr(0, open));
  }
  sense.headword = std::string(head);
  while (!article.empty()) {
    const std::string_view line = Trim(NextLine(article));
    if (line.empty() || line.starts_with("Note:")) continue;
    sense.translation = CleanTranslation(line);
    // A line that held only a qualifier is empty after cleaning, and the next line is tried.
    if (!sense.translation.empty()) return !sense.headword.empty();
  }
  return false;
}

std::string ClassLettersForPos(std::string_view pos) {
  struct Mapping {
    std::string_view pos;
    std::string_view letters;
  };
  // The whole text has to match, so "n, pl" needs its own row beside "n".
  static constexpr Mapping kMappings[] = {
      {"n", "A"}, {"n, pl", "A"}, {"pl", "A"},   {"adj", "B"}, {"adj, pl", "B"},
      {"v", "C"}, {"adv", "P"},   {"conj", "J"}, {"num", "N"},
  };
  for (const Mapping& m : kMappings)
    if (m.pos == pos) return std::string(m.letters);
  return {};
}

std::string ClassLettersForSense(const FreeDictSense& sense) {
  // A part of speech that is given but has no mapping yields no letters; the translation is
  // examined only when none is given.
  if (!sense.pos.empty()) return ClassLettersForPos(sense.pos);
  // An infinitive ends in "t" or "ti"; a reflexive one is followed by its
  // pronoun "se" or "si", which no noun or adjective takes.
  const std::string_view text = Trim(sense.translation);
  const size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos || blank == 0) return {};
  const std::string_view pronoun = text.substr(blank + 1);
  std::string_view verb = Trim(text.substr(0, blank));
  const size_t before = verb.rfind(' ');
  // Only the word right before the pronoun is tested, so "dívat se" gives "C" whatever stands in
  // front of it.
  if (before != std::string_view::npos) verb = verb.substr(before + 1);
  if (pronoun != "se" && pronoun != "si") return {};
  if (verb.size() >= 3 && (verb.ends_with("t") || verb.ends_with("ti"))) return "C";
  return {};
}

std::vector<FunctionWordEntry> ParseFunctionWords(std::string_view text) {
  std::vector<FunctionWordEntry> entries;
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    std::string_view line = NextLine(text);
    // Only the carriage return is cut off here, because a full trim would also take the tabs that
    // mark an empty first or last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty() || Trim(line).front() == '#') continue;
    const size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos)
      throw std::runtime_error("function words, line " + std::to_string(lineNo) + ": no tab");
    const size_t tab2 = line.find('\t', tab1 + 1);
    FunctionWordEntry entry;
    entry.english = std::string(Trim(line.substr(0, tab1)));
    entry.czech =
        std::string(Trim(line.substr(tab1 + 1, tab2 == std::string_view::npos ? tab2 : tab2 - tab1 - 1)));
    if (tab2 != std::string_view::npos) {
      const size_t tab3 = line.find('\t', tab2 + 1);
      entry.classes =
          std::string(Trim(line.substr(tab2 + 1, tab3 == std::string_view::npos ? tab3 : tab3 - tab2 - 1)));
      if (tab3 != std::string_view::npos) entry.marks = std::string(Trim(line.substr(tab3 + 1)));
    }
    // The Czech field, the classes and the marks may be empty, but the English word may not.
    if (entry.english.empty())
      throw std::runtime_error("function words, line " + std::to_string(lineNo) + ": no English word");
    entries.push_back(std::move(entry));
  }
  return entries;
}
