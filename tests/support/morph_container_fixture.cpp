/*
 * Builds the bytes of small morphology sub-files from hand-written word lists. A language's data
 * goes through three encoders, for the tables, the lexicon and the phrase rules, and each result
 * is wrapped in a PackedSubFile with its packing settings. The data refers to endings by their
 * position in a vector; the encoders work out the byte offsets. Both sorts use
 * CompareLexiconTextExact, so the order follows the morphology code's own comparison.
 */
#include "tests/support/morph_container_fixture.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "2-foundation/morphology.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Low byte first; bits above the sixteenth are dropped, so sizes and offsets written here must
// stay below 65536.
void PutUint16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutInt32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Only the part before the '*' is turned round: "em*S7sw" gives "me", and "*S1sw" gives an empty
// string.
std::string Reversed(const std::string& endingString) {
  const std::string ending = endingString.substr(0, endingString.find('*'));
  return std::string(ending.rbegin(), ending.rend());
}

}  // namespace

// Each first letter yields 5 * 5 * 5 = 125 distinct words, so the 17 Czech letters make 2125, from
// "bakkq" on.
std::vector<std::string> FillerWords(const char* firstLetters) {
  std::vector<std::string> words;
  for (const char* c1 = firstLetters; *c1; ++c1)
    for (const char* c2 = "aeiou"; *c2; ++c2)
      for (const char* c3 = "klmnr"; *c3; ++c3)
        for (const char* c4 = "klmnr"; *c4; ++c4) words.push_back(std::string{*c1, *c2, *c3, *c4} + "q");
  return words;
}

void AddFiller(std::vector<std::string>& lines, const char* firstLetters, const char* tag) {
  for (const std::string& word : FillerWords(firstLetters)) lines.push_back(word + "*" + tag);
}

std::string EncodeMorphTables(const MorphLanguageData& language) {
  std::vector<int> order(language.endings.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so endings spelled alike, such as "u*S2sw" and "u*S3sw", keep their listed order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return CompareLexiconTextExact(Reversed(language.endings[a]), Reversed(language.endings[b])) < 0;
  });
  std::string endings;
  std::vector<size_t> offsets(language.endings.size());
  for (int i : order) {
    // Kept under the ending's original number, so the paradigms' indexes still hold after the
    // sort.
    offsets[i] = endings.size();
    endings += language.endings[i];
    endings += '\0';
  }
  std::string paradigms;
  std::string index;
  for (const std::vector<int>& paradigm : language.paradigms) {
    // Taken before the members are appended: the index holds where each list starts, counted from
    // the first paradigm byte.
    PutUint16(index, static_cast<unsigned>(paradigms.size()));
    for (int member : paradigm) {
      // An offset is two base-255 digits, low one first, each raised by 1 so that no byte is 0,
      // which ends the list. Offset 300 becomes 46 and 2.
      paradigms += static_cast<char>(offsets.at(member) % 255 + 1);
      paradigms += static_cast<char>(offsets.at(member) / 255 + 1);
    }
    paradigms += '\0';
  }
  std::string out;
  PutUint16(out, static_cast<unsigned>(endings.size()));
  PutUint16(out, static_cast<unsigned>(paradigms.size()));
  PutUint16(out, static_cast<unsigned>(language.paradigms.size()));
  return out + endings + paradigms + index;
}

std::string EncodeSortedLexicon(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return CompareLexiconTextExact(a, b) < 0; });
  std::string text;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

// Rules keep their given order, and offsets count from the start of the text: "in:v" with its zero
// takes 5 bytes, so the second rule starts at 5.
std::string EncodePhraseRules(const std::vector<std::string>& rules) {
  std::string text;
  std::string offsets;
  for (const std::string& rule : rules) {
    PutInt32(offsets, static_cast<uint32_t>(text.size()));
    text += rule;
    text += '\0';
  }
  std::string out;
  PutUint16(out, static_cast<unsigned>(rules.size()));
  PutInt32(out, static_cast<uint32_t>(text.size()));
  return out + offsets + text;
}

PackedSubFile TablesSubFile(const MorphLanguageData& language) {
  PackedSubFile subFile;
  subFile.data = EncodeMorphTables(language);
  return subFile;
}

PackedSubFile LexiconSubFile(const MorphLanguageData& language, int unitsPerBlock) {
  PackedSubFile subFile;
  subFile.data = EncodeSortedLexicon(language.lexicon);
  subFile.unitsPerBlock = unitsPerBlock;
  // The key is made from at most 64 bytes, starting at the beginning of a line.
  subFile.key = PackedLineKey([](std::string_view fromLineStart) {
    return LexiconKey(fromLineStart.data(), static_cast<int>(std::min<size_t>(fromLineStart.size(), 64)));
  });
  return subFile;
}

PackedSubFile RulesSubFile(const MorphLanguageData& language) {
  PackedSubFile subFile;
  subFile.data = EncodePhraseRules(language.phraseRules);
  subFile.kind = PackedBlockKind::Fixed;
  return subFile;
}

MorphLanguageData CzechMorphData() {
  MorphLanguageData czech;
  czech.endings = {// 0-9 hrad
                   "*S1sw", "u*S2sw", "u*S3sw", "*S4sw", "e*S6sw", "em*S7sw", "y*S1pw", CP1250("ů*S2pw"),
                   "ech*S6pw", "y*S7pw",
                   // 10-16 žena
                   "a*S1sf", "y*S2sf", CP1250("ě*S3sf"), "u*S4sf", "ou*S7sf", "y*S1pf", "*S2pf",
                   // 17-22 mladý
                   CP1250("ý*A1sm"), CP1250("ého*A2sm"), CP1250("á*A1sf"), CP1250("é*A1sn"), CP1250("í*A1pm"),
                   CP1250("é*A1px"),
                   // 23-29 dělat
                   "at*V0", CP1250("ám*V1s"), CP1250("áš*V2s"), CP1250("á*V3s"), CP1250("áme*V1p"), "al*Vsmr",
                   "ala*Vsfr"};
  // These are positions in the endings above, so an ending inserted in the middle shifts every
  // later number here.
  czech.paradigms = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                     {10, 11, 12, 13, 14, 15, 16},
                     {17, 18, 19, 20, 21, 22},
                     {23, 24, 25, 26, 27, 28, 29}};
  // A digit after a stem is its paradigm's index, while lines with '*' spell out whole forms.
  // "ženu" is covered twice: as a form of hnát, and through "žen1" with the ending "u*S4sf".
  czech.lexicon = {CP1250("koně*S2sm*koně*S1pm*kůň*S1sm"),
                   "hrad0",
                   CP1250("žen1"),
                   "mlad2",
                   CP1250("děl3"),
                   "--a*Cs",
                   CP1250("ženu*V1s*hnát*V0")};
  AddFiller(czech.lexicon, kCzechFillerLetters, "S1sm");
  return czech;
}

MorphLanguageData EnglishMorphData() {
  MorphLanguageData english;
  english.endings = {"*S", "s*Sp", "*0", "s*V3", "ed*D", "ing*G"};
  english.paradigms = {{0, 1}, {2, 3, 4, 5}};
  // "walk1" takes the second paradigm: walk, walks, walked, walking.
  english.lexicon = {"house0", "walk1", "went*D*-go*0", "-go*0", "left*A*left*D*leave*0", "leave*0"};
  AddFiller(english.lexicon, kEnglishFillerLetters, "S");
  english.phraseRules = {"in:v", CP1250("In front of:před"), CP1250("in front:vpředu"), "a.m.:dopoledne",
                         "a:a"};
  return english;
}

std::vector<PackedSubFile> EnglishCzechSubFiles() {
  const MorphLanguageData czech = CzechMorphData();
  const MorphLanguageData english = EnglishMorphData();
  // The Czech data has no phrase rules, yet its rules sub-file is still written, as six zero
  // bytes, which keeps the English ones at 3-5.
  return {TablesSubFile(czech),   LexiconSubFile(czech),   RulesSubFile(czech),
          TablesSubFile(english), LexiconSubFile(english), RulesSubFile(english)};
}
