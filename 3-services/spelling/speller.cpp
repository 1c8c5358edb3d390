/*
 * Checks words in an 8-bit code page against a Hunspell dictionary and a user's word list. Open
 * picks the language from the main path's name, finds the dictionary pair, reads the user list and
 * fills the Impl that the queries then work on. Words become UTF-8 only on their way to Hunspell,
 * and its suggestions are turned back. Loaded dictionaries are shared by all instances through a
 * process-wide cache, while the word lists belong to one instance, which takes no lock of its own.
 */
#include "3-services/spelling/speller.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "3-services/spelling/spell_checker.h"
#include "1-platform/files/replace_file.h"

namespace fs = std::filesystem;

namespace {

struct LanguageInfo {
  const char* code;       // the program's two-letter code
  const char* hunspell;   // Hunspell's dictionary name
  const char* codePage;   // iconv name of the language's code page
  int languageIndex;      // for the letter tables
};

constexpr LanguageInfo kLanguages[] = {
    {"CZ", "cs_CZ", "CP1250", kLangCzech},   {"SK", "sk_SK", "CP1250", kLangSlovak},
    {"EN", "en_US", "CP1250", kLangEnglish}, {"GR", "de_DE", "CP1250", kLangGerman},
    {"RU", "ru_RU", "CP1251", kLangRussian}, {"FR", "fr_FR", "CP1252", kLangFrench},
    {"SP", "es_ES", "CP1252", kLangSpanish}, {"IT", "it_IT", "CP1252", kLangItalian},
};

// Takes the first two letters of the file name, raised in ASCII only: "skcz.dic" gives "SK" and so
// sk_SK. Null for a shorter name or an unlisted code; otherwise a pointer into the constant table,
// valid for the whole run.
const LanguageInfo* FindLanguage(const fs::path& mainPath) {
  const std::string name = mainPath.filename().string();
  if (name.size() < 2) return nullptr;
  std::string code = name.substr(0, 2);
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const LanguageInfo& info : kLanguages)
    if (code == info.code) return &info;
  return nullptr;
}

bool IsReadableFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  return in.good();
}

// Loading a large dictionary takes a noticeable part of a second and the
// callers make a fresh instance for every check, so the loaded dictionaries
// are shared by all instances (the checker takes its own lock).
std::shared_ptr<const SpellChecker> LoadDictionary(const fs::path& aff, const fs::path& dic) {
  static std::mutex cacheMutex;
  // Weak, so a dictionary goes when no speller holds it and it is not the last one used.
  static std::map<std::string, std::weak_ptr<const SpellChecker>> cache;
  // One kept alive for good, so that the check after a check does not load
  // the language again.
  static std::shared_ptr<const SpellChecker> lastUsed;
  const std::string key = aff.string() + '\n' + dic.string();
  // Held through the load, so two threads that want one language load it once; the others wait. A
  // load that throws leaves an empty entry, and the next call tries again.
  std::lock_guard<std::mutex> lock(cacheMutex);
  std::shared_ptr<const SpellChecker> loaded = cache[key].lock();
  if (!loaded) {
    loaded = std::make_shared<const SpellChecker>(aff.string(), dic.string());
    cache[key] = loaded;
  }
  lastUsed = loaded;
  return loaded;
}

std::string Trimmed(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ' || line.back() == '\t'))
    line.pop_back();
  size_t start = 0;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
  return line.substr(start);
}

}  // namespace

std::string GetHunspellFolder() {
  if (const char* folder = std::getenv("TRN_HUNSPELL_DIR"); folder != nullptr && *folder != '\0') return folder;
  return "/usr/share/hunspell";
}

struct Speller::Impl {
  const LanguageInfo* language = nullptr;
  std::shared_ptr<const SpellChecker> dictionary;
  fs::path userPath;
  std::set<std::string> userWords;
  std::vector<std::string> userOrder;  // the same words in the file's order
  std::set<std::string> ignored;
  std::map<std::string, std::string, std::less<>> replacements;
  std::map<std::string, std::vector<std::string>, std::less<>> suggestions;

  const char* CodePage() const { return language ? language->codePage : "CP1250"; }
  int LanguageIndex() const { return language ? language->languageIndex : kLangCzech; }

  // The word as it stands, with its first letter lowered, and wholly
  // lowered: a listed word also counts capitalised or in capitals.
  bool InList(const std::set<std::string>& list, std::string_view word) const {
    std::string text(word);
    if (list.count(text)) return true;
    const int index = LanguageIndex();
    // With "dog" listed, "Dog" and "DOG" pass and "dOg" does not. With "Dog" listed, "DOG" fails,
    // because only the lowered form is looked up here.
    std::string lowered = text;
    MakeLangLower(index, lowered, -1, true);
    std::string upper = lowered;
    MakeLangUpper(index, upper, -1, true);
    std::string capital = lowered;
    MakeLangUpper(index, capital, 1, true);
    return (text == upper || text == capital) && list.count(lowered) > 0;
  }

  std::string ToHunspell(std::string_view word) const { return CodePageToUtf8(word, CodePage()); }

  // A suggestion the code page cannot hold is no use to the text.
  bool FromHunspell(const std::string& utf8, std::string& word) const {
    // The trip back shows a loss: a letter that was replaced or dropped no longer matches the
    // UTF-8 it came from.
    word = Utf8ToCodePage(utf8, CodePage());
    return CodePageToUtf8(word, CodePage()) == utf8;
  }

  bool SaveUserWords() const {
    if (userPath.empty()) return false;
    std::error_code error;
    const fs::path folder = userPath.parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    std::string text;
    for (const std::string& word : userOrder) text.append(word).append(1, '\n');
    return ReplaceFileContents(userPath.string(), text);
  }
};

Speller::Speller() : impl_(std::make_unique<Impl>()) {}
Speller::~Speller() = default;

// A failure at any point leaves the speller closed, since the old state goes first and the user's
// words wait in a local list until the dictionary is loaded.
bool Speller::Open(const std::string& mainPath, const std::string& userPath) {
  Close();
  if (mainPath.empty() || userPath.empty()) return false;
  const fs::path main(mainPath);
  const LanguageInfo* language = FindLanguage(main);
  // For "/d/CZEN.DIC" these are "/d/CZEN.aff" and "/d/CZEN.dic"; without that pair, cs_CZ.aff and
  // cs_CZ.dic from the Hunspell folder serve. A pair beside the path works even for an unknown
  // language, with CP1250 and the Czech letter tables.
  fs::path aff = fs::path(main).replace_extension(".aff");
  fs::path dic = fs::path(main).replace_extension(".dic");
  if (!IsReadableFile(aff) || !IsReadableFile(dic)) {
    if (language == nullptr) return false;
    const fs::path folder = GetHunspellFolder();
    aff = folder / (std::string(language->hunspell) + ".aff");
    dic = folder / (std::string(language->hunspell) + ".dic");
    if (!IsReadableFile(aff) || !IsReadableFile(dic)) return false;
  }

  // The user's words: a missing file is an empty list; one that exists
  // but cannot be read fails the opening, so that it is never written over.
  std::vector<std::string> order;
  std::error_code error;
  if (fs::exists(userPath, error)) {
    std::ifstream in(userPath, std::ios::binary);
    if (!in || fs::is_directory(userPath, error)) return false;
    std::string line;
    while (std::getline(in, line)) {
      line = Trimmed(line);
      if (!line.empty()) order.push_back(line);
    }
    // The loop ends at the end of the file and on a read error alike; only bad() tells of a list
    // cut short, which a later save would write back.
    if (in.bad()) return false;
  }

  impl_->language = language;
  try {
    impl_->dictionary = LoadDictionary(aff, dic);
  } catch (const std::exception&) {
    impl_->language = nullptr;
    return false;
  }
  impl_->userPath = userPath;
  impl_->userOrder.clear();
  impl_->userWords.clear();
  // The set and the order list must hold the same words: the first of several duplicates is kept.
  // The set takes a copy, so the word can be moved afterwards.
  for (std::string& word : order)
    if (impl_->userWords.insert(word).second) impl_->userOrder.push_back(std::move(word));
  return true;
}

// Suggestions came from the dictionary let go here, so they go with it; ignored words and
// replacements stay.
void Speller::Close() {
  impl_->dictionary.reset();
  impl_->userPath.clear();
  impl_->userWords.clear();
  impl_->userOrder.clear();
  impl_->suggestions.clear();
}

bool Speller::IsOpen() const { return impl_->dictionary != nullptr; }

const char* Speller::CodePage() const { return impl_->CodePage(); }

bool Speller::IsWordCorrect(std::string_view word) {
  if (word.empty()) return false;
  // Ignored words match only as spelt, user words also capitalised or in capitals. Both lists
  // answer before the dictionary is needed.
  if (impl_->ignored.count(std::string(word)) || impl_->InList(impl_->userWords, word)) return true;
  if (!impl_->dictionary) return false;
  return impl_->dictionary->Check(impl_->ToHunspell(word));
}

void Speller::RememberReplacement(std::string_view word, std::string_view replacement) {
  if (word.empty()) return;
  impl_->replacements[std::string(word)] = std::string(replacement);
}

std::string Speller::GetReplacement(std::string_view word) const {
  auto it = impl_->replacements.find(word);
  return it == impl_->replacements.end() ? std::string() : it->second;
}

void Speller::IgnoreWord(std::string_view word) {
  if (!word.empty()) impl_->ignored.insert(std::string(word));
}

std::string Speller::GetSuggestion(std::string_view word, int index) {
  if (index < 0 || word.empty()) return {};
  // Asking for index 0, 1 and 2 runs Hunspell once; an empty list is kept too, until the next Open
  // or Close.
  auto it = impl_->suggestions.find(word);
  if (it == impl_->suggestions.end()) {
    std::vector<std::string> list;
    if (impl_->dictionary) {
      for (const std::string& utf8 : impl_->dictionary->Suggest(impl_->ToHunspell(word))) {
        std::string suggestion;
        if (impl_->FromHunspell(utf8, suggestion) && !suggestion.empty()) list.push_back(suggestion);
      }
    }
    it = impl_->suggestions.emplace(std::string(word), std::move(list)).first;
  }
  return static_cast<size_t>(index) < it->second.size() ? it->second[index] : std::string();
}

bool Speller::AddWord(std::string_view word) {
  if (word.empty()) return false;
  // A line break would make two words of it in the file.
  if (word.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::string text(word);
  // A word already listed is not added twice, but the file is still written, so a repeated call
  // retries a failed save.
  if (impl_->userWords.insert(text).second) impl_->userOrder.push_back(text);
  return impl_->SaveUserWords();
}

// A byte above 0x7F may arrive sign-extended: -24 is 0xFFE8, and the mask makes it 0xE8. The
// masked value is never negative, so the call goes one level deep at most.
bool Speller::IsWordChar(int16_t ch) const {
  if (ch < 0x20 || ch > 0xFF) return ch < 0 && IsWordChar(static_cast<int16_t>(ch & 0xFF));
  const unsigned char byte = static_cast<unsigned char>(ch);
  if (byte >= '0' && byte <= '9') return false;
  const int index = impl_->LanguageIndex();
  return IsLangUpper(index, byte, true) || IsLangLower(index, byte, true);
}

bool Speller::IsCapital(int16_t ch) const {
  if (ch < 0) return IsCapital(static_cast<int16_t>(ch & 0xFF));
  if (ch > 0xFF) return false;
  return IsLangUpper(impl_->LanguageIndex(), static_cast<unsigned char>(ch), true);
}
