// The opening verb of a help or menu line said in the third person.
#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The tags the synthesis reads as the present's third person singular.
constexpr const char kDescribingVerbTags[] = "= V PRES SG3";

std::string LowerCode(const CPhrase& phrase) {
  std::string code = english::TrimBoth(phrase.codes[0]);
  MakeLowerCase(code);
  return code;
}

// The line ends without a stop, an exclamation or a question mark (a
// title's opening verb took the infinitive's mark) and asks nothing of the
// reader: "please" makes it a request.
bool IsDescriptionLine(const CPhraseArray& phrases) {
  if (english::OpeningVerbMark(phrases) != '~') return false;
  for (int k = phrases.GetSize() - 1; k >= 0; --k) {
    const std::string code = english::TrimBoth(phrases.GetAt(k).codes[0]);
    if (code.empty() || code.find_first_not_of("\"')]\x94") == std::string::npos) continue;
    if (code[0] == '?') return false;
    break;
  }
  for (int k = 0; k < phrases.GetSize(); ++k)
    if (LowerCode(phrases.GetAt(k)) == "please") return false;
  return true;
}

// A verb's sense: the class says so, or a sense without a class reads as
// a Czech infinitive ("\xE8\xEDst"); none that another form's mark has.
bool IsPlainVerbSense(const english::Variant& v) {
  const std::string classes = english::RemoveChars(v.classes, "~ ");
  if (classes.find_first_of("'#;:\xFD\xEC\xED") != std::string::npos) return false;
  if (english::Contains(classes, "C")) return true;
  const std::string shown = english::CutTrim(v.text);
  return classes.empty() && !shown.empty() &&
         IsCzechInfinitive(std::string_view(shown).substr(0, shown.find(' ')));
}

bool IsVerbAt(const CPhraseArray& phrases, int i, bool withInfinitiveMark) {
  if (i >= phrases.GetSize() || !english::HasVariants(phrases, i)) return false;
  const english::Variant v = phrases.GetAt(i).ReadVariant(0);
  return IsPlainVerbSense(v) && (!withInfinitiveMark || english::Contains(v.classes, "~"));
}

// Adverbs that open a description before its verb ("Always use ...").
bool IsOpeningAdverb(const CPhrase& phrase) {
  // Ascending, as the list look-up wants.
  static const char* const kOpeningAdverbs[] = {"again", "also", "always",   "automatically", "first",
                                                "just",  "only", "silently", "then",          nullptr};
  return phrase.IsCodeInList(kOpeningAdverbs, 0, 0);
}

void DescribeWith(CPhraseArray& phrases, int i) {
  english::Variant v = phrases.GetAt(i).ReadVariant(0);
  v.classes = english::RemoveChars(v.classes, "~");
  const size_t eq = v.marks.find('=');
  if (eq != std::string::npos) v.marks.erase(eq);
  v.marks += kDescribingVerbTags;
  english::WriteBack(phrases, i, v);
}

}  // namespace

int DescribeOpeningVerbs(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || IsReverseDirection() || g_bSlovakTarget || phrases.GetSize() < 2) return 0;
  // The verb opens the line, after an adverb at most ("Always use ...").
  const int first = IsOpeningAdverb(phrases.GetAt(0)) ? 1 : 0;
  if (!IsVerbAt(phrases, first, first == 0) || !IsDescriptionLine(phrases)) return 0;
  DescribeWith(phrases, first);
  // A verb joined to it by "and" or "or" describes too ("Read a name and
  // select it").
  for (int k = first + 2; k < phrases.GetSize(); ++k) {
    const std::string joiner = LowerCode(phrases.GetAt(k - 1));
    if ((joiner == "and" || joiner == "or") && IsVerbAt(phrases, k, false)) DescribeWith(phrases, k);
  }
  return 1;
}
