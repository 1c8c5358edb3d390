/*
 * Judges by byte comparison whether the entry a look-up stopped at answers the typed word.
 * ComparableHeadword strips the headword for the exact and base-form tests, and CleanBaseForm
 * prepares the form that BaseFormStands then compares. The last two functions just cut a text at
 * its brackets.
 */
#include "5-models/dictwin_model/dic_lookup_rules.h"

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

bool RuleStartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string Lowered(std::string text) {
  MakeLowerCase(text);
  return text;
}

// The first n characters, or nothing when the text is not longer than n.
std::string_view PrefixOrEmpty(std::string_view text, size_t n) {
  return text.size() > n ? text.substr(0, n) : std::string_view();
}

}  // namespace

std::string ComparableHeadword(std::string_view headword) {
  std::string text(headword);
  TrimRight(text);
  return GetTextBeforeParenthesis(text);
}

bool IsExactLookup(std::string_view headword, std::string_view typed) {
  const std::string h = ComparableHeadword(headword);
  const std::string t(typed);
  // The added space keeps this match to whole words: typed "go" accepts "go on" but not "gold".
  return h == t || RuleStartsWith(h, t + ' ') || RuleStartsWith(t + ' ', h);
}

BaseForm CleanBaseForm(std::string_view corText) {
  BaseForm base;
  base.text = std::string(corText);
  TrimLeft(base.text);
  TrimRight(base.text);
  const size_t star = base.text.find('*');
  if (star != std::string::npos) {
    base.text.erase(star);
    base.starCut = true;
  }
  // Searched in what the star left over, so a slash behind a star has no effect; "set/put" becomes
  // "set".
  const size_t slash = base.text.find('/');
  if (slash != std::string::npos) base.text.erase(slash);
  return base;
}

bool BaseFormStands(std::string_view headword, const BaseForm& base) {
  const std::string h = ComparableHeadword(headword);
  return h == base.text || (!base.starCut && RuleStartsWith(h, base.text + ' '));
}

bool ShouldShowWordNotFound(std::string_view typed, std::string_view nearestHeadword) {
  std::string l(typed);
  TrimRight(l);
  l = Lowered(l);
  std::string s(nearestHeadword);
  TrimLeft(s);
  TrimRight(s);
  s = Lowered(s);
  const std::string p = GetTextBeforeParenthesis(s);
  // Prefixes count only when the headword is longer than the typed text, as equal lengths are
  // covered by the whole comparisons. Empty typed text counts as a match, so it never brings up
  // the dialog.
  return s != l && p != l && PrefixOrEmpty(s, l.size()) != l && PrefixOrEmpty(p, l.size()) != l;
}

bool HeadwordBeginsWithTyped(std::string_view headword, std::string_view typed, bool lowerInitials,
                             int languageIndex, bool forward) {
  std::string h(headword.substr(0, std::min(headword.size(), typed.size())));
  std::string t(typed);
  if (lowerInitials) {
    LowerLangInitial(languageIndex, h, forward);
    LowerLangInitial(languageIndex, t, forward);
  }
  return h == t;
}

std::string WordForPronunciation(std::string_view text) {
  // npos is the largest value, so a missing bracket loses to a present one, and without either the
  // whole text stays.
  return std::string(text.substr(0, std::min(text.find('['), text.find('('))));
}

std::string ChosenTranslation(std::string_view translation) {
  std::string text(translation.substr(0, translation.find('(')));
  TrimRight(text);
  return text;
}
