#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/link_record.h"

class CTrnEngine;
class WordAnalysisMemo;

// One candidate form of a target word.
struct s_WrdForm {
  std::string form;  // stem or stored form, at most 19 characters
  std::string text;  // the lemma the form belongs to, at most 29 characters
  int paradigm = 0;  // -1 for a stored form with its own tag
  CFeatureSet features;
  int marks = 0;  // bit 31: the entry carried "^"
  int priority = 0;
};

// One word of a target variant. Texts are kept whole, so a long translation
// shows in full; the inflection applies its own length limits.
class CWrd {
 public:
  static constexpr int kMaxForms = 20;

  CWrd() = default;
  // A word of a variant built from a translation. An inflectable word longer
  // than 3 characters drops one trailing punctuation character from its
  // baseText (origText keeps it).
  CWrd(CTrnEngine* owner, std::string_view text, int fixed, std::string_view sourceText,
       std::string_view classes, int value, std::string_view sourceWord, int16_t kind, const s_LinkG& link);

  int flags = 0;           // 1 built from a translation, 2 first word, 4 last word, 8 possessive adjective
  std::string sourceForm;  // the variant's source text before its first "="
  std::string classes;
  std::string sourceTags;  // the variant's source text after its first "="
  std::string sourceWord;
  int value = 0;
  int16_t kind = 0;
  std::string origText;
  std::string baseText;
  std::string savedText;
  std::string modelText;
  std::string output;
  // Candidate forms; the first formCount are valid (forms.size() >= formCount).
  // The slots are made on first use: most words of a sentence are never
  // analysed, and a word is built at every regeneration.
  std::vector<s_WrdForm> forms;
  int formCount = 0;
  int analysed = 0;
  bool beforeSe = false;  // "se" follows, or opens, the same translation: a reflexive verb
  bool opensSeveral = false;    // the first of a translation's several words
  bool beforeCaseNote = false;  // a case note ("(4.p.)") follows: a preposition
  // A personal pronoun governed by a preposition: it takes the form made for
  // that place ("pro n\xECj", "k tob\xEC"), not a clitic or a "j" form.
  bool afterPreposition = false;
  int fixed = 0;  // 0 inflect, -1 inflect without auxiliaries, 1 or 2 keep the text
  CFeatureSet ownFeatures;
  CFeatureSet phraseFeatures;
  CFeatureSet agreement;
  CTrnEngine* owner = nullptr;
  s_LinkG link;

  // Makes the word what the constructor with these arguments makes, its
  // texts and form slots keeping their room: a sentence's words are built
  // anew for every sentence.
  void Reset(CTrnEngine* owner, std::string_view text, int fixed, std::string_view sourceText,
             std::string_view classes, int value, std::string_view sourceWord, int16_t kind,
             const s_LinkG& link);
  // Splits a variant's source text at its first "=" (at a position above 0).
  void SetSourceText(std::string_view text);
  // Forgets the forms and the generated text.
  void Clear();
  // Keeps the word as shown from now on: fixed, its inflected form as its base.
  void Freeze();
  // The text shown for the word: output when set (and the engine's word flag
  // is clear), else savedText when set, else baseText.
  const std::string& GetDisplayText(int wordFlag = 0) const;
  // The word's own dictionary text: savedText while a model word stands in
  // baseText, else baseText; never the inflected output.
  const std::string& GetOwnText() const { return savedText.empty() ? baseText : savedText; }
  // The lemma of the first form (of the first verb form when the classes
  // hold C), else baseText.
  const std::string& GetLemma() const;
  // Reads form entries from an analysis line's entries: stems with paradigm
  // numbers or stored forms with their own "*tag*"; at most kMaxForms, none
  // below priority 1000 once the word has forms. The priority falls by one
  // per entry.
  void AddForms(std::string_view entries, int priority, std::string_view tag, std::string_view lemma,
                std::string_view tagMode);
  // Replaces agreement by one verb value built from a, b and c.
  void SetVerbAgreement(uint32_t a, uint32_t b, uint32_t c);

  // Chooses the paradigm (the word's own, or a model word) and reads the
  // candidate forms, ownFeatures and phraseFeatures; once per word.
  void Analyze(const CFeatureSet& phraseSet);
  // The same, taking a kept analysis of the same inputs from memo, or
  // keeping the one made there (memo may be null). The one above uses the
  // owner's sentence memo.
  void Analyze(const CFeatureSet& phraseSet, WordAnalysisMemo* memo);
  // Makes output for the required features (analysing first when needed).
  void Inflect(const CFeatureSet& required, const CFeatureSet& phraseSet);
  // Carries the ending generated on a model word over to the word itself.
  void TransferEnding();
  // Puts the auxiliary verb and "ne" in front of output.
  void AddAuxiliaries(const CFeatureSet& required, const CFeatureSet& formFeatures);
  // 0 when baseText begins with "žádn" (and is 5 or more characters), else 1.
  int IsNotZadny() const;

 private:
  // The model word the word's classes name (a deverbal noun, a paradigm
  // tag, a pronoun letter); empty for none. Asked before the word's own
  // analysis, which such a model makes needless.
  std::string ModelOfClasses() const;
  // The model word the analysis declines the word by when its classes name
  // none; empty for none. pluralOnly is set for a word the number list
  // keeps in the plural.
  std::string ChooseModel(bool unknownToLexicon, bool& pluralOnly);
  // Analyze without a memo; true when the analysis set phraseFeatures
  // itself instead of taking phraseSet.
  bool AnalyzeAfresh(const CFeatureSet& phraseSet);
  // Appends the paradigm stems of lemma's analysis below the word's forms.
  void AddLemmaParadigm(const std::string& lemma);
};

// True for the characters split off the end of a translation word.
bool IsTrailingPunctuation(unsigned char c);
