/*
 * Builds the pronunciation line of a headword. GetWordInfo splits the cleaned headword into words
 * and asks the list for each one, PronunciationOf turns the answer into text from a note, the
 * pronunciation file or the grammar file, and FrameWordInfo puts the joined result into its
 * brackets. The engine's method at the end wraps this, lending its own members as sources and as a
 * one-entry cache. The bracket look-up is one pointer shared by the whole process, so it has to be
 * set before a word is asked for while the list is still loading.
 */
#include "4-translation/engine/word_info.h"

#include <fstream>

#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/text_reference.h"
#include "2-foundation/letters.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

namespace {

BracketTextLookup g_bracketLookup = nullptr;

// Tested after a byte has been added, so a bracket that is never closed yields at most 121 bytes
// before trimming.
constexpr std::size_t kMaxTranscription = 120;

std::string DataFileName(int languageIndex) { return LoadResourceString(2101 + languageIndex); }

void Trim(std::string& text) {
  TrimLeft(text);
  TrimRight(text);
}

// The transcription from the offset: the bytes between the next '[' and ']'.
std::string ReadBracketAt(const std::string& path, long offset) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const long size = static_cast<long>(in.tellg());
  if (offset >= size) return {};
  in.seekg(offset);
  std::string out;
  char ch = 0;
  while (in.get(ch) && ch != '[') {
  }
  while (in.get(ch) && ch != ']') {
    if (ch == '[') continue;
    out.push_back(ch);
    if (out.size() > kMaxTranscription) break;
  }
  Trim(out);
  return out;
}

std::string JoinWords(const std::string& text, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    std::string w;
    GetNthWord(text, i, w);
    if (w == kNoText) break;
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

}  // namespace

void SetBracketTextLookup(BracketTextLookup lookup) { g_bracketLookup = lookup; }

std::string PronunciationFilePath(int languageIndex) {
  const std::string name = DataFileName(languageIndex);
  const std::size_t dot = name.find('.');
  // Fewer than two characters before the dot give no language code. A name starting with GR leads
  // to PRONGR.DAT.
  if (dot == std::string::npos || dot < 2) return {};
  return GetProgramDataFolder() + "PRON" + name.substr(0, 2) + ".DAT";
}

std::string PronunciationOffsetFilePath(int languageIndex, int direction) {
  const std::string name = DataFileName(languageIndex);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < 1) return {};
  std::string base = name.substr(0, dot);
  // The reverse direction swaps the two halves of the pair, so ENGR becomes GREN; a base of two
  // letters or fewer stays as it is.
  if (direction == 1 && base.size() > 2) base = base.substr(2) + base.substr(0, 2);
  return GetProgramDataFolder() + base + ".GRM";
}

namespace {

// Turns what a look-up of the word answered `r` with (`p`) into its
// pronunciation: the bracket text the dictionary gives while the list
// loads, the pronunciation file's text of a table hit, or the bracket of
// the grammar file at the offset a list entry names.
void PronunciationOf(const WordInfoSources& src, short r, const std::string& w, std::string& p) {
  if (r == kCorGrmLoading) {
    p.clear();
    if (g_bracketLookup != nullptr) g_bracketLookup(src.buffer, src.lastLanguage, w, &p);
  } else if (r == kCorGrmTableHit) {
    std::string dataPath;
    const std::string pron = PronunciationFilePath(src.languageIndex);
    // When one of these tests fails, p keeps the list's own answer and goes on to the trimming
    // below; otherwise p is a reference into the file and must be exactly five bytes long to give
    // any text.
    if (!src.lastLanguage.empty() && !p.empty() && FindLanguageData(src.lastLanguage, dataPath) != 0 &&
        !pron.empty() && std::ifstream(pron).good()) {
      p = p.size() == 5 ? ReadReferencedText(pron, p).value_or("") : std::string();
    }
    // The outer blanks have to go first, or the loops below would not see the brackets; the second
    // trim removes blanks that stood inside them.
    Trim(p);
    while (!p.empty() && p.front() == '[') p.erase(0, 1);
    while (!p.empty() && p.back() == ']') p.pop_back();
    Trim(p);
  } else if (r == kCorGrmFound || r == kCorGrmNotFound) {
    long offset = 0;
    for (char c : p) {
      // The limit is tested before the multiplication, so the offset ends at 1,000,000,009 at most
      // and fits a 32-bit long. Text without a leading digit leaves 0, which gives an empty
      // pronunciation below.
      if (c < '0' || c > '9' || offset > 100'000'000L) break;
      offset = offset * 10 + (c - '0');
    }
    p.clear();
    std::string dataPath;
    const std::string grm = PronunciationOffsetFilePath(src.languageIndex, src.direction);
    if (offset >= 1 && !grm.empty() && FindLanguageData(src.lastLanguage, dataPath) != 0) {
      p = ReadBracketAt(grm, offset);
    }
  }
}

// The line as shown: nothing when no word had a pronunciation; a German
// word with its article and the pronunciation in round brackets; else the
// pronunciation in square brackets; after a blank.
void FrameWordInfo(std::string& line, bool found, bool german, const std::string& classCode,
                   const std::string& first) {
  if (line.empty()) return;
  if (!found) {
    line.clear();
  } else if (german) {
    const std::string article = classCode == "r" ? "der" : classCode == "s" ? "das" : classCode == "e" ? "die" : "";
    line = "(" + line + ")";
    if (!first.empty()) line = first + " " + line;
    if (!article.empty()) line = article + " " + line;
  } else {
    line = "[" + line + "]";
  }
  line = " " + line;
}

}  // namespace

void GetWordInfo(const WordInfoSources& src, WordInfoCache& cache, std::string headword, const std::string& classCode,
                 std::string& line, int& sound) {
  line.clear();
  sound = 0;
  Trim(headword);
  if (headword == cache.word) {
    line = cache.text;
    sound = cache.result;
    return;
  }
  // Stored before the look-up; the paths that give up clear it again, so that the same headword is
  // looked up anew next time.
  cache.word = headword;
  cache.result = 0;
  if (src.list == nullptr) {
    cache.word.clear();
    cache.text.clear();
    return;
  }
  const std::string code = DataFileName(src.languageIndex).substr(0, 2);
  const bool german = code == "GR";
  const bool english = code == "EN";
  std::string h = headword;
  PunctuationToSpaces(h);
  int n = CountWords(h);
  if (german && n > 0) n = 1;
  bool found = false;
  std::string first;
  for (int i = 1; i <= n; ++i) {
    std::string w;
    GetNthWord(h, i, w);
    if (w == kNoText) break;
    first = w;
    std::string p;
    std::string s;
    short r = src.list->Lookup(w, "", p, s);
    if (!s.empty()) sound = 1;
    if ((r == kCorGrmTableMiss || r == kCorGrmNotLoaded) && !german) {
      std::string before = GetTextBeforeParenthesis(w);
      w = LowerLeadingChars(true, before.data(), 4);
      r = src.list->LookupText(w, "", p);
      const std::size_t hyphen = w.find('-');
      if ((r == kCorGrmTableMiss || r == kCorGrmNotLoaded) && hyphen != std::string::npos) {
        // Look the parts of a hyphenated word up one by one.
        w[hyphen] = ' ';
        // The text is rebuilt with the blank in place of the hyphen and the same position is tried
        // again: "a b-c d" at word 2 becomes "a b c d", n becomes 4, and --i undoes the loop's
        // step so that "b" comes next.
        std::string rebuilt = JoinWords(h, 1, i - 1);
        for (const std::string& part : {w, JoinWords(h, i + 1, n)}) {
          if (part.empty()) continue;
          if (!rebuilt.empty()) rebuilt += ' ';
          rebuilt += part;
        }
        h = rebuilt;
        n = CountWords(h);
        --i;
        continue;
      }
    }
    if (r == kCorGrmNotLoaded) {
      line.clear();
      cache.word.clear();
      return;
    }
    PronunciationOf(src, r, w, p);
    if (english) {
      MakeLowerCase(w);
      if (w == "the" && i < n) {
        std::string next;
        GetNthWord(h, i + 1, next);
        MakeLowerCase(next);
        if (!next.empty() && next != kNoText) {
          // The form of "the" follows the first letter of the next word, not its sound: "the
          // apple" takes the first form, "the hour" the second. A final "the" keeps the list's
          // answer.
          p = std::string_view("aeiouy").find(next[0]) != std::string_view::npos ? "\xF7i:" : "\xF7\xB6";
        }
      }
    }
    if (p.empty()) {
      p = w;
      // Capitals stand in for a missing pronunciation but do not set found: they show beside
      // transcribed words, while a line of nothing but capitals is dropped by FrameWordInfo.
      MakeUpperCase(p);
    } else {
      found = true;
    }
    const std::size_t semicolon = p.find(';');
    // Keeps the first of several alternatives; a semicolon at the very start cuts nothing, as that
    // would leave the word empty.
    if (semicolon != std::string::npos && semicolon >= 1) {
      p.resize(semicolon);
      Trim(p);
    }
    if (!line.empty()) line += ' ';
    line += p;
  }
  FrameWordInfo(line, found, german, classCode, first);
  cache.text = line;
  cache.result = sound;
}

#include "4-translation/engine/trn_engine.h"

void CTrnEngine::GetWordInfo(std::string headword, std::string classCode, std::string& line, int& sound) {
  WordInfoSources sources;
  sources.list = mainList_.get();
  sources.lastLanguage = lastLanguage_;
  sources.languageIndex = GetCurrentLanguageIndex();
  sources.direction = direction_;
  sources.buffer = &searchBuffer_;
  // The cache holds copies of the members, so what the call stores lasts only because it is
  // written back below.
  WordInfoCache cache{notesWord_, notesText_, notesResult_};
  ::GetWordInfo(sources, cache, std::move(headword), classCode, line, sound);
  notesWord_ = cache.word;
  notesText_ = cache.text;
  notesResult_ = cache.result;
}
