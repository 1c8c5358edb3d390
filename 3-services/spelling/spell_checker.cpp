/*
 * Wraps a Hunspell object so that several threads can query one dictionary. The constructor loads
 * both files, and the three queries turn away an empty word, take the mutex and pass a copy of the
 * word to Hunspell. Results are returned by value, so they outlive the lock.
 */
#include "3-services/spelling/spell_checker.h"

#include <filesystem>
#include <hunspell/hunspell.hxx>
#include <mutex>
#include <stdexcept>

struct SpellChecker::Impl {
  Impl(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
  std::mutex mutex;
  Hunspell hunspell;
};

SpellChecker::SpellChecker(const std::string& affPath, const std::string& dicPath) {
  // Hunspell's constructor does not report a missing file, so both paths are tested first.
  for (const std::string& path : {affPath, dicPath})
    if (!std::filesystem::is_regular_file(path))
      throw std::runtime_error("spelling dictionary missing: " + path);
  impl_ = std::make_unique<Impl>(affPath, dicPath);
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::Check(std::string_view utf8Word) const {
  if (utf8Word.empty()) return false;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->hunspell.spell(std::string(utf8Word));
}

std::vector<std::string> SpellChecker::Stems(std::string_view utf8Word) const {
  if (utf8Word.empty()) return {};
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->hunspell.stem(std::string(utf8Word));
}

std::vector<std::string> SpellChecker::Suggest(std::string_view utf8Word) const {
  if (utf8Word.empty()) return {};
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->hunspell.suggest(std::string(utf8Word));
}
