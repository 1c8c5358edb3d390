// The form-list reader of a target word.
#include <algorithm>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/target_word.h"

namespace {

// Every letter of the alphabet has a rank above 0; the zero byte has none.
bool InLexiconAlphabet(unsigned char c) { return LexiconRank(c) != 0; }

}  // namespace

void CWrd::AddForms(std::string_view entries, int priority, std::string_view tag, std::string_view lemma,
                    std::string_view tagMode) {
  // A weak line serves only a word without forms. The test is made once per call, so a line
  // admitted at 1000 still adds its later entries at 999, 998 and so on.
  if (formCount > 0 && priority < 1000) return;
  constexpr size_t kFormLength = 19;
  constexpr size_t kLemmaLength = 29;
  std::string_view lemmaText = lemma.substr(0, lemma.find(','));
  lemmaText = lemmaText.substr(0, kLemmaLength);
  // The line's tag is read once; its entries take copies.
  CFeatureSet lineFeatures;
  bool lineParsed = false;
  size_t pos = 0;
  while (pos < entries.size() && formCount < kMaxForms) {
    // Growing may move the slots, so the reference is taken afterwards. A slot can be a used one,
    // hence each field is written anew below.
    if (forms.size() <= static_cast<size_t>(formCount)) forms.resize(formCount + 1);
    s_WrdForm& entry = forms[formCount];
    if (!lineParsed) {
      ParseGramTag(tag, lineFeatures, tagMode);
      lineParsed = true;
    }
    entry.features = lineFeatures;
    entry.text.assign(lemmaText);
    const size_t start = pos;
    while (pos < entries.size() && entries[pos] == '-') ++pos;
    const size_t stemStart = pos;
    while (pos < entries.size() && InLexiconAlphabet(static_cast<unsigned char>(entries[pos]))) ++pos;
    // Only the stored form is cut to 19 characters; pos has passed the whole run, so the number or
    // tag is still found.
    entry.form.assign(entries.substr(stemStart, std::min(pos - stemStart, kFormLength)));
    entry.paradigm = -1;
    entry.marks = 0;
    if (pos < entries.size() && entries[pos] == '*') {
      const size_t tagStart = pos + 1;
      size_t tagEnd = entries.find('*', tagStart);
      if (tagEnd == std::string_view::npos) tagEnd = entries.size();
      // The entry's own tag replaces the line's: "pes*S1s*psi*S1p" gives "pes" with S1s and "psi"
      // with S1p, both with paradigm -1.
      entry.features.RemoveAll();
      ParseGramTag(entries.substr(tagStart, tagEnd - tagStart), entry.features, tagMode);
      pos = tagEnd;
    } else {
      int paradigm = 0;
      // The bound prevents overflow: the value ends at 999999 at most. Without digits the paradigm
      // is 0, not -1.
      while (pos < entries.size() && entries[pos] >= '0' && entries[pos] <= '9' && paradigm < 100000) {
        paradigm = paradigm * 10 + (entries[pos] - '0');
        ++pos;
      }
      entry.paradigm = paradigm;
    }
    entry.priority = priority;
    const size_t star = entries.find('*', pos);
    const size_t next = star == std::string_view::npos ? entries.size() : star + 1;
    // The mark counts anywhere from the entry's leading hyphens to its closing "*".
    if (entries.substr(start, next - start).find('^') != std::string_view::npos) {
      entry.marks = static_cast<int>(0x80000000u);
    }
    pos = next;
    ++formCount;
    --priority;
  }
}
