/*
 * Holds the text state of one target word: rebuilds it from a variant's translation, splits its
 * source text, and picks the text to show or to take as the lemma. Reset leaves the word
 * unanalysed, with formCount and analysed at 0; analysis and inflection fill in forms, savedText
 * and output, and the getters read what they left. Freeze and Clear switch a word between keeping
 * its shown text and being analysed again.
 */
#include "4-translation/phrase/synthesis/target_word.h"

namespace {

// A reused word most often takes the texts it had (a regeneration builds
// the sentence's variants again): an equal text is not copied.
void SetTargetWordText(std::string& to, std::string_view text) {
  if (std::string_view(to) != text) to.assign(text);
}

}  // namespace

bool IsTrailingPunctuation(unsigned char c) {
  switch (c) {
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '?':
    case '_':
    case 0x85:  // ellipsis
    case 0x97:  // em dash
    case 0x95:  // bullet
    case 0x22:  // double quote
      return true;
    default:
      return false;
  }
}

CWrd::CWrd(CTrnEngine* ownerEngine, std::string_view text, int fixedFlag, std::string_view sourceText,
           std::string_view classString, int recordValue, std::string_view word, int16_t kindCode,
           const s_LinkG& wordLink) {
  Reset(ownerEngine, text, fixedFlag, sourceText, classString, recordValue, word, kindCode, wordLink);
}

// A reused word passes through here, so a field added to CWrd must be reset here too, or it
// carries over the last sentence's value. The views must not point into this word's own texts,
// which are overwritten while later arguments are still unread.
void CWrd::Reset(CTrnEngine* ownerEngine, std::string_view text, int fixedFlag, std::string_view sourceText,
                 std::string_view classString, int recordValue, std::string_view word, int16_t kindCode,
                 const s_LinkG& wordLink) {
  flags = 0;
  SetTargetWordText(classes, classString);
  SetTargetWordText(sourceWord, word);
  value = recordValue;
  kind = kindCode;
  SetTargetWordText(origText, text);
  SetTargetWordText(baseText, text);
  savedText.clear();
  modelText.clear();
  output.clear();
  // Only the count goes to 0; the slots in forms stay, so whatever lies at or past formCount is
  // stale.
  formCount = 0;
  analysed = 0;
  beforeSe = false;
  opensSeveral = false;
  beforeCaseNote = false;
  afterPreposition = false;
  fixed = fixedFlag;
  ownFeatures.RemoveAll();
  phraseFeatures.RemoveAll();
  agreement.RemoveAll();
  owner = ownerEngine;
  SetTargetWordText(link.word, wordLink.word);
  SetTargetWordText(link.tag, wordLink.tag);
  link.node = wordLink.node;
  link.parent = wordLink.parent;
  link.index = wordLink.index;
  SetSourceText(sourceText);
  // origText already has the full text, so only baseText loses the mark. "ano," (4 characters)
  // becomes "ano", "no," (3) stays whole, and "tak?!" loses just the "!".
  if (fixed == 0 && baseText.size() > 3 &&
      IsTrailingPunctuation(static_cast<unsigned char>(baseText.back()))) {
    baseText.pop_back();
  }
}

void CWrd::SetSourceText(std::string_view text) {
  // Only the first "=" counts: "a=b=c" gives "a" and "b=c", while "=a=b" stays whole in
  // sourceForm.
  const size_t equals = text.find('=');
  if (equals != std::string_view::npos && equals > 0) {
    SetTargetWordText(sourceForm, text.substr(0, equals));
    SetTargetWordText(sourceTags, text.substr(equals + 1));
  } else {
    SetTargetWordText(sourceForm, text);
    sourceTags.clear();
  }
}

void CWrd::Clear() {
  formCount = 0;
  analysed = 0;
  fixed = 0;
  output.clear();
  savedText.clear();
  modelText.clear();
}

void CWrd::Freeze() {
  fixed = 1;
  // Inflect leaves a word with fixed 1 before clearing output, so the shown form lasts. An empty
  // output must not wipe baseText.
  if (!output.empty()) baseText = output;
}

const std::string& CWrd::GetDisplayText(int wordFlag) const {
  if (!output.empty() && wordFlag == 0) return output;
  return savedText.empty() ? baseText : savedText;
}

// A word the dictionary marks as a verb reads as its verb form when it has
// one ("je" is "být", not the pronoun).
const std::string& CWrd::GetLemma() const {
  if (formCount == 0) return baseText;
  if (classes.find('C') != std::string::npos) {
    for (int k = 0; k < formCount; ++k) {
      if (forms[k].features.HasBits(feature::kVerb)) return forms[k].text;
    }
  }
  // Also the answer for a C word none of whose forms is a verb.
  return forms[0].text;
}

void CWrd::SetVerbAgreement(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t form = 0;
  bool formFound = false;
  uint32_t negation = 0;
  for (int i = 0; i < agreement.GetCount(); ++i) {
    const uint32_t v = agreement.GetAt(i);
    if ((v & feature::kVerb) == 0) continue;
    // The first verb value decides the form even when its form bits are 0, which then gives
    // kFinite; negation may come from any verb value.
    if (!formFound) {
      form = v & feature::kVerbFormMask;
      formFound = true;
    }
    if (v & 0x100) negation = 0x100;
  }
  if (form == 0) form = feature::kFinite;  // present tense
  // The old values must be read before this. The arguments a, b and c are joined in unmasked, so
  // stray bits would reach the agreement.
  agreement.RemoveAll();
  agreement.Add(form | negation | a | b | c | feature::kVerb);
}
