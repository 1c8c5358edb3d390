/*
 * Loads one language's correction list and switches from disk and answers questions about typed
 * words from memory. Open works out the file names, reads the switches and builds a replacement
 * map and a list of lowered exceptions, which the word queries then search. Saving writes the
 * user's files and calls Open again, so that memory follows the disk. The profile key for the
 * whole feature is not kept but read when a replacement or a capital is asked for.
 */
#include "5-models/proofing/auto_correct.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "1-platform/files/replace_file.h"

namespace fs = std::filesystem;

namespace {

// First of a run of strings holding file names: the general list uses this number itself, other
// lists add their language index.
constexpr int kStrLanguageFiles = 2101;
const char kSection[] = "AutoCorrect";
const char kReplaceHeader[] = "[ReplaceWith]";
const char kExceptionsHeader[] = "[FirstLetterExceptions]";

// Lines are cut at '\n', so the '\r' of a CR LF ending is still there and has to go with the
// spaces. Tabs are kept.
std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool SameAsciiUpper(std::string_view line, std::string_view header) {
  if (line.size() != header.size()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    char a = line[i], b = header[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// The error_code form makes a path that cannot be examined count as absent instead of throwing.
bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

std::string WithoutFinalDot(std::string word) {
  if (!word.empty() && word.back() == '.') word.pop_back();
  return word;
}

// "THe" typed for "The": a word of two capitals followed by small letters
// only keeps its first capital. "CD", "ABC" and "ABc1" stay as typed.
std::string WithOneInitialCapital(int caseIndex, std::string word) {
  if (word.size() < 3) return word;
  // The three strings are compared byte by byte at the same index, so changing case must keep the
  // length.
  std::string lowered = word, upper = word;
  MakeLangLower(caseIndex, lowered, -1, true);
  MakeLangUpper(caseIndex, upper, -1, true);
  const bool twoCapitals = word[0] != lowered[0] && word[1] != lowered[1];
  bool restSmall = true;
  // Comparing with the capital form as well rules out characters without case: the '1' in "ABc1"
  // equals its lowered form but also its raised one, so the word is left alone.
  for (size_t i = 2; i < word.size(); ++i) restSmall = restSmall && word[i] == lowered[i] && upper[i] != lowered[i];
  if (!twoCapitals || !restSmall) return word;
  word[1] = lowered[1];
  return word;
}

}  // namespace

void ParseCorrectionList(std::string_view bytes, WordPairList& replacements, WordPairList& exceptions) {
  replacements.clear();
  exceptions.clear();
  WordPairList* current = &replacements;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = TrimSpaces(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (SameAsciiUpper(line, kReplaceHeader)) {
      current = &replacements;
      continue;
    }
    if (SameAsciiUpper(line, kExceptionsHeader)) {
      current = &exceptions;
      continue;
    }
    const size_t eq = line.find('=');
    const std::string_view word = TrimSpaces(eq == std::string_view::npos ? line : line.substr(0, eq));
    const std::string_view replacement = eq == std::string_view::npos ? std::string_view() : TrimSpaces(line.substr(eq + 1));
    if (word.empty() && replacement.empty()) continue;
    current->push_back({std::string(word), std::string(replacement)});
  }
}

std::string FormatCorrectionList(const WordPairList& replacements, const WordPairList& exceptions) {
  std::string out = std::string(kReplaceHeader) + "\r\n";
  for (const s_WordPair& pair : replacements) out += pair.word + "=" + pair.replacement + "\r\n";
  if (!replacements.empty()) out += "\r\n";
  out += std::string(kExceptionsHeader) + "\r\n";
  // The second half is written as 1 whatever the pair holds.
  for (const s_WordPair& pair : exceptions) out += pair.word + "=1\r\n";
  return out;
}

bool ReadCorrectionList(const fs::path& path, WordPairList& replacements, WordPairList& exceptions) {
  replacements.clear();
  exceptions.clear();
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in.good() && !in.eof()) return false;
  ParseCorrectionList(bytes.str(), replacements, exceptions);
  return true;
}

// An '=' is refused in a word but allowed in a replacement, because reading splits at the first
// one: "a=b=c" comes back as "a" and "b=c".
bool WriteCorrectionList(const fs::path& path, const WordPairList& replacements, const WordPairList& exceptions) {
  // A line break inside a word would change the file's structure.
  for (const WordPairList* list : {&replacements, &exceptions})
    for (const s_WordPair& pair : *list)
      if (pair.word.find_first_of("\r\n=") != std::string::npos ||
          pair.replacement.find_first_of("\r\n") != std::string::npos)
        return false;
  std::error_code error;
  // The error is not looked at here; the answer comes from the write that follows.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  return ReplaceFileContents(path.string(), FormatCorrectionList(replacements, exceptions));
}

std::string TAutoCorrect::BaseName(int targetList, const std::string& language) {
  std::string base =
      LoadResourceString(kStrLanguageFiles + (targetList ? 0 : GetLanguageIndex(language)));
  // "CZEN.DBF" gives "CZEN". A name without a dot, or with nothing before it, gives an empty base,
  // and Open then leaves the lists closed.
  const size_t dot = base.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  base.erase(dot);
  return base;
}

std::string TAutoCorrect::ReadablePath(const std::string& userPath, const std::string& extension) const {
  // The user's file replaces the shipped one as a whole; the two are not merged. When neither
  // exists the user's path is returned, and reading it gives empty lists or default switches.
  if (Exists(userPath) || base_.empty()) return userPath;
  const std::string shipped = GetProgramDataFolder() + base_ + extension;
  return Exists(shipped) ? shipped : userPath;
}

void TAutoCorrect::Open(int targetList, const std::string& language) {
  targetList_ = targetList;
  language_ = language;
  // The state of the former language is dropped before the early return below, so a failed Open
  // leaves empty lists and paths behind.
  open_ = false;
  replacements_.clear();
  exceptions_.clear();
  base_ = BaseName(targetList, language);
  listPath_.clear();
  optionsPath_.clear();
  // The general list uses the Czech letter table, also when the pane holds Slovak text.
  caseIndex_ = targetList ? kLangCzech : GetLanguageIndex(language);
  const std::string folder = GetSettingsFolder();
  if (base_.empty() || folder.empty()) return;
  listPath_ = folder + base_ + ".ACR";
  optionsPath_ = folder + base_ + ".INI";

  switches_ = LoadSwitches();
  WordPairList replacements, exceptions;
  // The result is ignored on purpose of the flow: a language without a list file still opens, with
  // empty lists, and its switches still count.
  LoadLists(replacements, exceptions);
  for (const s_WordPair& pair : replacements)
    if (!pair.word.empty()) replacements_.emplace(pair.word, pair.replacement);  // the first entry counts
  for (const s_WordPair& pair : exceptions) {
    // Stored in the form in which IsFirstLetterException looks words up: "Etc." becomes "etc".
    // Both places must take the same steps, or entries stop matching.
    std::string word = WithoutFinalDot(pair.word);
    MakeLangLower(caseIndex_, word, -1, true);
    if (!word.empty()) exceptions_.push_back(std::move(word));
  }
  open_ = true;
}

bool TAutoCorrect::LoadLists(WordPairList& replacements, WordPairList& exceptions) const {
  return ReadCorrectionList(ReadablePath(listPath_, ".ACR"), replacements, exceptions);
}

AutoCorrectSwitches TAutoCorrect::LoadSwitches() const {
  AutoCorrectSwitches switches;
  // Without a file name the defaults apply, which are all on.
  if (optionsPath_.empty()) return switches;
  IniProfile& options = SharedProfile(ReadablePath(optionsPath_, ".INI"));
  switches.correctTwoInitCaps = options.GetProfileInt(kSection, "CorrectTwoInitCaps", 1) != 0;
  switches.capitalizeSentence = options.GetProfileInt(kSection, "CapitalizeSentence", 1) != 0;
  switches.correctCapsLock = options.GetProfileInt(kSection, "CorrectCapsLock", 1) != 0;
  switches.replaceText = options.GetProfileInt(kSection, "ReplaceText", 1) != 0;
  return switches;
}

bool TAutoCorrect::SaveLists(const WordPairList& replacements, const WordPairList& exceptions) {
  if (listPath_.empty()) return false;
  const bool ok = WriteCorrectionList(listPath_, replacements, exceptions);
  // Reopening also follows a failed write, so that memory shows what the disk holds. Open receives
  // language_ by reference and assigns it to itself, so it must not clear that field before the
  // assignment.
  Open(targetList_, language_);
  return ok;
}

bool TAutoCorrect::SaveSwitches(const AutoCorrectSwitches& switches) {
  if (optionsPath_.empty()) return false;
  IniProfile& options = SharedProfile(optionsPath_);
  bool ok = true;
  const std::pair<const char*, bool> values[] = {{"CorrectTwoInitCaps", switches.correctTwoInitCaps},
                                                 {"CapitalizeSentence", switches.capitalizeSentence},
                                                 {"CorrectCapsLock", switches.correctCapsLock},
                                                 {"ReplaceText", switches.replaceText}};
  // The write stands before "&& ok", so one failed key does not keep the later ones from being
  // written.
  for (const auto& [key, on] : values) ok = options.WriteProfileString(kSection, key, on ? "1" : "0") && ok;
  Open(targetList_, language_);
  return ok;
}

bool TAutoCorrect::GlobalOn() const { return Profile().GetProfileInt("Tools", "GlobalCorrect", 0) != 0; }

int TAutoCorrect::ApplyGlobalCorrect() const { return GlobalOn() ? 0 : 1; }

int TAutoCorrect::IsCapitalizeSentenceOn() const {
  return open_ && GlobalOn() && switches_.capitalizeSentence ? 1 : 0;
}

int TAutoCorrect::IsFirstLetterException(std::string_view word) const {
  if (!open_) return 0;
  std::string key = WithoutFinalDot(std::string(word));
  if (key.empty()) return 0;
  MakeLangLower(caseIndex_, key, -1, true);
  return std::find(exceptions_.begin(), exceptions_.end(), key) != exceptions_.end() ? 1 : 0;
}

std::string TAutoCorrect::ReplaceWord(std::string_view word) const {
  std::string text(word);
  if (!open_ || text.empty() || !GlobalOn()) return text;
  // This comes before the look-up, so "TEh" becomes "Teh" and can then match a listed "teh". It
  // also applies when replacing text is switched off.
  if (switches_.correctTwoInitCaps) text = WithOneInitialCapital(caseIndex_, std::move(text));
  if (!switches_.replaceText) return text;
  // An entry spelled exactly as typed wins over the small-letter entry, and its replacement is
  // given unchanged.
  if (auto it = replacements_.find(text); it != replacements_.end()) return it->second;
  std::string lowered = text;
  MakeLangLower(caseIndex_, lowered, -1, true);
  std::string capital = lowered, upper = lowered;
  MakeLangUpper(caseIndex_, capital, 1, true);
  MakeLangUpper(caseIndex_, upper, -1, true);
  const bool isCapital = text == capital && text != lowered;
  // For a one-letter word both forms are the same; the length test makes it count as a capital, so
  // its replacement gets one raised letter and not all of them.
  const bool isUpper = text == upper && text.size() > 1 && text != lowered;
  // Mixed forms such as "tEh" are not matched with the small-letter entry.
  if (!isCapital && !isUpper) return text;
  auto it = replacements_.find(lowered);
  if (it == replacements_.end()) return text;
  std::string replacement = it->second;
  // With "teh=the" in the list, "Teh" gives "The" and "TEH" gives "THE".
  MakeLangUpper(caseIndex_, replacement, isUpper ? -1 : 1, true);
  return replacement;
}
