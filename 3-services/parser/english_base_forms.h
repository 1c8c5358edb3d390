#pragma once

#include <functional>
#include <string>
#include <unordered_map>

// The English lexicon's irregular forms, as the morphology sources hold them.
extern const char* const kEnglishIrregularVerbs;
extern const char* const kEnglishIrregularForms;

// Base forms of English words (lower-case): the lexicon's irregular forms
// first, then the regular endings. Where an ending leaves several possible
// stems ("making" -> "mak", "make"), `known` picks the first real word; the
// stem without ending is the answer when nothing is known.
class EnglishBaseForms {
 public:
  enum VerbRole : unsigned { kThird = 1, kIng = 2, kPast = 4, kParticiple = 8 };

  explicit EnglishBaseForms(std::function<bool(const std::string&)> known = {});

  // wordClass: 'v' verb, 'n' noun, 'a' adjective; any other returns the word.
  std::string BaseOf(const std::string& word, char wordClass) const;
  // The roles an irregular verb form has in the lexicon (0 when not listed).
  unsigned IrregularVerbRoles(const std::string& word) const;

 private:
  struct VerbForm {
    std::string base;
    unsigned roles = 0;
  };
  std::string FirstKnown(std::initializer_list<std::string> candidates) const;
  std::string VerbBase(const std::string& word) const;
  std::string NounBase(const std::string& word) const;
  std::string AdjectiveBase(const std::string& word) const;

  std::function<bool(const std::string&)> known_;
  std::unordered_map<std::string, VerbForm> verbs_;
  std::unordered_map<std::string, std::string> plurals_;   // plural -> singular
  std::unordered_map<std::string, std::string> degrees_;   // comparative, superlative -> base
};
