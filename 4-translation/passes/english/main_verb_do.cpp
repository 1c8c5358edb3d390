// "do" with no other verb after it in its clause is the verb "dělat" itself
// ("What did I do?", "I do my work"), not the auxiliary the dictionary lists
// first, whose translation is blank.
#include <array>
#include <string>
#include <string_view>

#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr std::array<std::string_view, 4> kDoForms = {"do", "does", "did", "done"};

// Marks that end a clause.
constexpr std::string_view kDoClauseMarks = ".?!,;:";

bool IsDoForm(const std::string& word) {
  for (std::string_view form : kDoForms) {
    if (word == form) return true;
  }
  return false;
}

bool ClosesDoClause(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return code.size() == 1 && kDoClauseMarks.find(code[0]) != std::string_view::npos;
}

// Question words after which a do-form and its subject are inverted
// ("What did I do?").
constexpr std::array<std::string_view, 7> kQuestionWords = {"how", "what", "when", "where", "which", "who", "why"};

// The do-form at i opens a question, before its subject ("Did you read
// it?", "What did I do?"): the auxiliary, whatever the verb after it reads
// as.
bool OpensQuestion(const CPhraseArray& phrases, int i) {
  if (i > 0) {
    const std::string before = english::Word(phrases.GetAt(i - 1));
    bool questionWord = false;
    for (std::string_view word : kQuestionWords) questionWord = questionWord || before == word;
    if (!questionWord) return false;
  }
  return i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).codes[0].size() > 0 &&
         !english::Contains(".?!,;:", phrases.GetAt(i + 1).codes[0].substr(0, 1));
}

// A later phrase of the clause carries a verb ("Do you know it?", "I did
// not see it"), which the auxiliary serves.
bool VerbFollowsInClause(const CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (ClosesDoClause(phrase)) return false;
    const std::string word = english::Word(phrase);
    if (word == "not" || word == "n't") return true;
    if (english::HasVariants(phrases, k) && english::Contains(phrase.ReadVariant(0).classes, "C")) return true;
  }
  return false;
}

// The variant of the verb's own sense, in whatever form the synthesis gave
// it ("dělat", "dělám"); the perfective "udělat" for a past. -1 when there
// is none.
int MainVerbVariant(const CPhrase& phrase, bool past) {
  int imperfective = -1;
  int perfective = -1;
  for (int j = 0; j < phrase.GetVariantCount(); ++j) {
    const std::string text = english::CutTrim(phrase.ReadVariant(j).text);
    if (english::StartsWith(text, "d\xECl") && imperfective < 0) imperfective = j;
    if (english::StartsWith(text, "ud\xECl") && perfective < 0) perfective = j;
  }
  if (past && perfective >= 0) return perfective;
  return imperfective >= 0 ? imperfective : perfective;
}

// "What can I do?": a modal and its subject stand before the do-form, which
// is then the modal's infinitive.
bool FollowsInvertedModal(const CPhraseArray& phrases, int i) {
  if (i < 2) return false;
  const std::string subject = english::Word(phrases.GetAt(i - 1));
  bool pronoun = false;
  for (const char* const* p = english::kSubjectPronouns; *p != nullptr; ++p)
    pronoun = pronoun || subject == *p;
  const std::string modal = english::Word(phrases.GetAt(i - 2));
  return pronoun && english::IsModalVerb(phrases.GetAt(i - 2)) && modal != "will" && modal != "would" &&
         modal != "should" && modal != "shall";
}

}  // namespace

int ChooseMainVerbDo(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  bool pastSeen = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = english::Word(phrase);
    if (word == "did" || word == "done") pastSeen = true;
    if (!IsDoForm(word) || !english::HasVariants(phrases, i)) continue;
    if (!english::TrimBoth(phrase.ReadVariant(0).text).empty() || OpensQuestion(phrases, i) ||
        VerbFollowsInClause(phrases, i))
      continue;
    const int j = MainVerbVariant(phrase, pastSeen);
    if (j <= 0) continue;
    if (phrases.owner != nullptr) ChoosePhraseVariant(phrases.owner, j + 1, i);
    english::Variant chosen = phrase.ReadVariant(j);
    if (FollowsInvertedModal(phrases, i) && !english::Contains(chosen.classes, "~")) {
      chosen.classes = english::TrimRightCopy(chosen.classes);
      if (!english::Contains(chosen.classes, "C")) chosen.classes += "C";
      chosen.classes += "~";
      english::Refresh(phrases, i, chosen.record, chosen.text);
    }
    english::WriteBack(phrases, i, chosen);
    changed = 1;
  }
  return changed;
}
