/*
 * Turns a language's morphology into the bytes of its sub-files and packs these into one
 * container. MorphTableBuilder numbers the paradigms, and the line functions write those numbers
 * into lexicon lines, so tables and lexicon must come from the same builder. Encode and
 * EncodeLexicon produce the two sub-files, phrase rules pass through ParsePhraseRuleSource before
 * they are encoded, and EncodeMorphContainer takes the finished pieces in order.
 */
#include "6-cli/starter/morph_builder.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "2-foundation/code_page.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/phrase_rule_store.h"

namespace {

// Low byte first: 300 is written as 0x2C, 0x01. Higher bits are dropped silently, so Encode checks
// its sizes before writing them.
void PutU16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

std::string Reversed(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

}  // namespace

int MorphTableBuilder::AddParadigm(const std::vector<std::pair<std::string, std::string>>& endings) {
  std::vector<std::string> strings;
  strings.reserve(endings.size());
  for (const auto& [ending, tag] : endings) strings.push_back(ending + '*' + tag);
  // The order of the pairs is part of the key: the same endings in another order make another
  // paradigm.
  const auto found = numbers_.find(strings);
  if (found != numbers_.end()) return found->second;
  // The number is the paradigm's position in paradigms_, which is also its place in the index
  // Encode writes.
  const int number = Count();
  numbers_.emplace(strings, number);
  paradigms_.push_back(std::move(strings));
  return number;
}

std::string MorphTableBuilder::Encode() const {
  // Ending table: every distinct string, ordered by its ending read backwards
  // so that the stem search can bisect it.
  std::vector<std::string> strings;
  for (const auto& paradigm : paradigms_) strings.insert(strings.end(), paradigm.begin(), paradigm.end());
  std::sort(strings.begin(), strings.end());
  strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
  // Only the part before '*' is compared backwards; strings with the same ending but different
  // tags fall back to byte order, which keeps the result fixed.
  std::stable_sort(strings.begin(), strings.end(), [](const std::string& a, const std::string& b) {
    const std::string ra = Reversed(std::string_view(a).substr(0, a.find('*')));
    const std::string rb = Reversed(std::string_view(b).substr(0, b.find('*')));
    const int order = CompareLexiconTextExact(ra, rb);
    return order != 0 ? order < 0 : a < b;
  });
  std::string endingTable;
  std::map<std::string, size_t> offsets;
  for (const std::string& s : strings) {
    offsets[s] = endingTable.size();
    endingTable += s;
    endingTable += '\0';
  }
  std::string lists;
  std::string index;
  for (const auto& paradigm : paradigms_) {
    // The start fits in 16 bits because the check closing the previous round has already thrown if
    // it did not.
    PutU16(index, static_cast<unsigned>(lists.size()));
    for (const std::string& s : paradigm) {
      const size_t offset = offsets.at(s);
      // An offset is written as two base-255 digits, each raised by 1, so neither byte is 0 and a
      // zero can end the list. Offset 600 gives 91 and 3. This makes 65,024 the highest offset
      // that can be coded, slightly below what the size field allows.
      if (offset / 255 + 1 > 255) throw std::length_error("ending table too large for two-byte codes");
      lists += static_cast<char>(offset % 255 + 1);
      lists += static_cast<char>(offset / 255 + 1);
    }
    lists += '\0';
    if (lists.size() > 0xFFFF) throw std::length_error("paradigm lists pass 65,535 bytes");
  }
  if (endingTable.size() > 0xFFFF) throw std::length_error("ending table passes 65,535 bytes");
  if (paradigms_.size() > 0x7FFF) throw std::length_error("too many paradigms");
  std::string out;
  PutU16(out, static_cast<unsigned>(endingTable.size()));
  PutU16(out, static_cast<unsigned>(lists.size()));
  // Unlike the two sizes before it, this counts paradigms, not bytes; the index takes two bytes
  // for each.
  PutU16(out, static_cast<unsigned>(paradigms_.size()));
  out += endingTable;
  out += lists;
  out += index;
  return out;
}

std::string PadLexiconWord(std::string_view word) {
  std::string out;
  // "p" becomes "--p" and "ve" becomes "-ve".
  if (word.size() < 3) out.assign(3 - word.size(), '-');
  out += word;
  return out;
}

std::string ParadigmLine(std::string_view stem, int paradigm) {
  return std::string(stem) + std::to_string(paradigm);
}

std::string StoredFormLine(std::string_view form, std::string_view tag, std::string_view lemma,
                           std::string_view lemmaTag) {
  std::string line = PadLexiconWord(form) + '*' + std::string(tag);
  // A form spelled like the lemma but with another tag still names its base.
  if (form != lemma || tag != lemmaTag) line += '*' + PadLexiconWord(lemma) + '*' + std::string(lemmaTag);
  return line;
}

std::string LemmaLine(std::string_view lemma, std::string_view tag, std::string_view stem, int paradigm) {
  return PadLexiconWord(lemma) + '*' + std::string(tag) + '*' + ParadigmLine(stem, paradigm);
}

std::string EncodeLexicon(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return CompareLexiconTextExact(a, b) < 0; });
  // unique drops only neighbours, so it depends on the sort having brought equal lines together.
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  std::string out;
  for (const std::string& line : lines) {
    out += '\n';
    out += line;
  }
  out += '\n';
  return out;
}

std::string EncodeEmptyPhraseRules() { return std::string(6, '\0'); }

std::string EncodePhraseRuleSubFile(const std::vector<std::string>& rules) {
  if (rules.size() > 32767) throw std::runtime_error("too many phrase rules");
  return EncodeStoredPhraseRules(rules);
}

std::vector<std::string> ParsePhraseRuleSource(const std::string& utf8) {
  std::vector<std::string> rules;
  std::istringstream in(utf8);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so the number in an error matches the source text.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string rule;
    bool quoted = false;
    for (char c : line) {
      // Blanks between quotes are kept in number, though a tab becomes a blank there as well.
      // Outside quotes, leading blanks and repeats are dropped.
      if (c == '"') quoted = !quoted;
      if (c == ' ' || c == '\t') {
        if (!quoted && (rule.empty() || rule.back() == ' ')) continue;
        c = ' ';
      }
      rule.push_back(c);
    }
    while (!rule.empty() && rule.back() == ' ') rule.pop_back();
    // Tested after trimming, so an indented "//" line is left out too.
    if (rule.empty() || rule.starts_with("//")) continue;
    // Converted before the check, so that CheckPhraseRule sees the same bytes that are stored.
    rule = Utf8ToCodePage(rule, "CP1250");
    std::string problem;
    if (!CheckPhraseRule(rule, &problem))
      throw std::runtime_error("phrase rule on line " + std::to_string(number) + ": " + problem);
    rules.push_back(rule);
  }
  return rules;
}

std::string EncodeMorphContainer(const std::vector<std::string>& subFiles,
                                 const std::vector<bool>& isLexicon) {
  std::vector<PackedSubFile> packed(subFiles.size());
  for (size_t i = 0; i < subFiles.size(); ++i) {
    packed[i].data = subFiles[i];
    // The flag decides, not the position; a sub-file beyond the end of isLexicon counts as no
    // lexicon.
    if (i < isLexicon.size() && isLexicon[i]) {
      packed[i].key = PackedLineKey([](std::string_view fromLineStart) {
        // At most 64 bytes from the line start are passed on, however much text follows.
        return LexiconKey(fromLineStart.data(), static_cast<int>(std::min<size_t>(fromLineStart.size(), 64)));
      });
      // Every word analysed reads a lexicon unit or two: copied, not inflated.
      packed[i].kind = PackedBlockKind::Plain;
    } else {
      // Tables and rules are read whole each time a pair opens: kept
      // uncompressed, they are copied instead of inflated.
      packed[i].kind = PackedBlockKind::Stored;
    }
  }
  return EncodePackedContainer(packed);
}
