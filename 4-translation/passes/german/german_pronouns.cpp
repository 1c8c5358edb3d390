/*
 * Gives German pronouns their Czech or Slovak form from the verbs, nouns and subjects around them.
 * ResolveGermanPronouns starts one walk from the last phrase to the first; the verbs it passes are
 * kept as indexes until punctuation ends the clause, so a pronoun can consult what stands to its
 * right. A "du" or "Sie" with a fitting verb goes silent and leaves its person in the verb's
 * target features; the other listed pronouns are resolved by a scan to their left and get a new
 * variant. A marked question subject moves only after the walk, because a move shifts the stored
 * indexes.
 */
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Endings that make a verb look like an infinitive or a plural, as in "lesen" or "sein". The order
// is not alphabetical, so this list must not go to IsInSortedList.
const char* const kInfinitiveEndings[] = {"in", "en", "ln", "rn", nullptr};
// This list and the three after it are searched with IsInSortedList: keep them sorted, in small
// letters (the words are lowered first) and closed by nullptr.
const char* const kHabenSein[] = {"bin",    "bist",    "habe",   "haben", "habt", "hast", "hat",  "hatte",
                                  "hatten", "hattest", "hattet", "ist",   "seid", "sind", nullptr};
const char* const kHaette[] = {"h\xE4tte", "h\xE4tten", "h\xE4ttest", "h\xE4ttet", nullptr};
const char* const kQuestionSubjects[] = {"du", "er", "ich", "wir", nullptr};
const char* const kGermanPronounsSubjectPronouns[] = {"du", "er", "es", "ich", "ihr", "sie", "wer", "wir", nullptr};

// The values index kPronouns, so both must change together. The order matters too: everything from
// kMich on is treated as a reflexive.
enum Pronoun { kNone = 0, kIhr, kSie, kSein, kMich, kMir, kDir, kDich, kSich, kUns, kEuch };
const char* const kPronouns[] = {"",    "ihr",  "sie",  "sein", "mich", "mir",
                                 "dir", "dich", "sich", "uns",  "euch"};

constexpr uint32_t kNounBit = 1;
// The search for the noun after "ihr" skips phrases with this bit; the first phrase without it
// decides.
constexpr uint32_t kPassedOverBit = 2;
constexpr uint32_t kQuestionSubjectBit = 4;
constexpr uint32_t kGermanPronounsVerbBit = 16;
// The present, the past, the future and the conditional: a finite form.
constexpr uint32_t kFiniteForm = 0x8000000 | 0x10000000 | 0x4000000 | 0x2000000;
// First, second and third person. PoliteSubject clears all three before it sets the second.
constexpr uint32_t kPersonBits = 0x8000 | 0x10000 | 0x20000;

struct Form {
  const char* czech;
  const char* slovak;
  const char* marks;
  bool capital;
};

// Forms by number; 14 is the pair "Vy", "Oni".
const Form* FormOf(int form) {
  // Row = form - 2, so form 9 reads row 7, "se" or "sa [si]". The empty rows 7 and 14 hold their
  // places, and the bounds 2 and 15 in the check below must follow the table's length.
  static const Form kForms[] = {
      {"vy", "vy", " ", true},                // 2
      {"ona", "ona", " ", true},              // 3
      {"v\xE1\x9A", "v\xE1\x9A", " ", true},  // 4
      {"b\xFDt", "by\x9D", " ", true},        // 5
      {"jej\xED", "jej", " ", false},         // 6
      {nullptr, nullptr, nullptr, false},     // 7
      {"j\xED", "jej", "&", false},           // 8
      {"se", "sa [si]", " ", false},          // 9
      {"si", "si", " ", false},               // 10
      {"oni", "oni", " ", true},              // 11
      {"jim", "jim", " ", true},              // 12
      {"ji", "ju", " ", true},                // 13
      {nullptr, nullptr, nullptr, false},     // 14
      {"v\xE1s", "v\xE1s", " ", true},        // 15
  };
  if (form < 2 || form > 15 || kForms[form - 2].czech == nullptr) return nullptr;
  return &kForms[form - 2];
}

// A pronoun that gets its form only when one of the subjects stands before it in the clause.
// Unused places in the array are null and have to be skipped.
struct Reflexive {
  Pronoun pronoun;
  const char* subjects[3];
  int form;
};
const Reflexive kReflexives[] = {
    {kMich, {"ich"}, 9},
    {kMir, {"ich"}, 10},
    {kDir, {"du"}, 10},
    {kDich, {"du"}, 9},
    {kSich, {"er", "sie", "es"}, 9},
    {kUns, {"wir"}, 9},
    {kEuch, {"sie", "ihr"}, 9},
};

// One walk over one sentence. The index members are -1 when unset and refer to the phrase order
// before any move, so an instance serves a single Run.
class PronounWalk {
 public:
  explicit PronounWalk(CPhraseArray& phrases) : phrases_(phrases) {}
  void Run();

 private:
  CPhrase& At(int i) { return phrases_.GetAt(i); }
  std::string Word(int i) { return word_rules::Lowered(At(i).codes[0]); }
  bool IsPunctuation(int i) { return At(i).IsPunctuation() != 0; }
  // A verb counts in its clause unless it is a capitalised word inside it.
  bool IsClauseVerb(int i) {
    // German writes nouns with a capital, so a capitalised word with a verb reading inside the
    // clause ("das Lesen") is not counted; the first word has its capital anyway. clauseStart_ has
    // to be set before this is asked.
    return At(i).features.HasBits(kGermanPronounsVerbBit) != 0 && (!word_rules::BeginsUpper(At(i).codes[0], 0) || i == clauseStart_);
  }
  int FindClauseStart(int d) {
    for (int j = d - 1; j >= 0; --j)
      if (IsPunctuation(j)) return j + 1;
    return 0;
  }
  void ResolvePronoun(int d, Pronoun pronoun, int fixedForm);
  void AddForm(int d, int form, bool capitalised);
  void MoveQuestionSubject();
  bool PoliteImperative(int d);
  bool PoliteSubject(int d);
  bool SubjectAfterVerb(int d);
  int VerbLastAfter(int d);

  CPhraseArray& phrases_;
  // True only while the walk is in the clause that the final "?" closes; earlier punctuation
  // clears it.
  bool question_ = false;
  int questionSubject_ = -1;
  int questionClauseStart_ = -1;
  int clauseStart_ = -1;
  // The first verb met from the right. If none stood to the right of a pronoun, ResolvePronoun
  // sets it to the nearest verb on the left.
  int lastVerb_ = -1;
  // Overwritten as the walk goes left, like auxiliaryVerb_: it holds the nearest such verb to the
  // right of the current phrase.
  int finiteVerb_ = -1;
  int auxiliaryVerb_ = -1;
  // A modal was met that makes "sein" the infinitive "to be" and not the possessive. Run sets it
  // for a modal to the right, ResolvePronoun for one to the left.
  bool seinAfterModal_ = false;
  int nounAfterIhr_ = -1;
};

// Adds the form beside the variants already there. The score 21000 is how PronounPerson in
// german_purpose.cpp recognises a form from here; with another score it would fall back to the
// German word.
void PronounWalk::AddForm(int d, int form, bool capitalised) {
  CPhrase& phrase = At(d);
  // This form has no row in the table: "Sie lesen" at the start of a clause can mean "you" or
  // "they", so both are offered.
  if (form == 14) {
    phrase.AddVariant("Vy", 21000, 0, " ", " ");
    phrase.AddVariant("Oni", 21000, 0, " ", " ");
    return;
  }
  const Form* f = FormOf(form);
  if (f == nullptr) return;
  std::string text = g_bSlovakTarget ? f->slovak : f->czech;
  if (f->capital && capitalised) text = word_rules::WithInitial(text, true, 0);
  phrase.AddVariant(text, 21000, 0, f->marks, " ");
}

// Looks left for a subject or a governing verb, picks the verb that decides number and person,
// then maps pronoun, capital and position to a form. A form of 0 leaves the phrase as it was, for
// example "mich" with no "ich" before it.
void PronounWalk::ResolvePronoun(int d, Pronoun pronoun, int fixedForm) {
  const int last = phrases_.GetSize() - 1;
  if (pronoun == kIhr) {
    for (int k = d + 1; k <= d + 5 && k <= last; ++k) {
      if (At(k).features.HasBits(kPassedOverBit) != 0) continue;
      if (At(k).features.HasBits(kNounBit) != 0 && word_rules::BeginsUpper(At(k).codes[0], 0)) nounAfterIhr_ = k;
      break;
    }
  }
  int governing = -1;
  int firstNonVerb = -1;
  bool noNoun = true;
  int loose = -1;
  int form = 0;
  // At most ten phrases back and never past punctuation, so a subject or verb of another clause
  // has no say.
  for (int j = d - 1; j >= 0 && j >= d - 10; --j) {
    if (IsPunctuation(j)) break;
    const std::string w = Word(j);
    if (pronoun >= kMich) {
      bool found = false;
      for (const Reflexive& r : kReflexives) {
        if (r.pronoun != pronoun) continue;
        for (const char* subject : r.subjects)
          if (subject != nullptr && w == subject) found = true;
        if (found) form = r.form;
      }
      if (found) break;
    }
    if (IsClauseVerb(j)) {
      if (pronoun == kSein && !seinAfterModal_ && IsInSortedList(w, kGermanModalVerbs) != 0) {
        seinAfterModal_ = true;
        break;
      }
      if (lastVerb_ == -1) lastVerb_ = j;
      // While firstNonVerb is unset, each verb further left replaces governing. Once a verb stands
      // directly before the pronoun, firstNonVerb stays -1, so the leftmost verb within reach
      // wins.
      if (firstNonVerb == -1) {
        governing = j;
      } else if (governing == -1) {
        noNoun = false;
      }
      continue;
    }
    // Recorded only while no governing verb is known; it then marks that the pronoun does not
    // directly follow a verb.
    if (governing == -1) firstNonVerb = j;
    if (At(j).features.HasBits(kNounBit) != 0 || IsInSortedList(w, kGermanPronounsSubjectPronouns) != 0) {
      loose = -1;
      if (governing != -1) noNoun = false;
    } else if (At(j).features.GetCount() == 0 && noNoun) {
      // A word without any features might be a subject the lexicon lacks, so it is remembered; a
      // known noun or subject pronoun further left clears it again.
      loose = j;
    }
  }

  // The verb right after the pronoun comes first ("sie liest"), then the one on its left, then
  // those the walk has already met to the right.
  int verb = -1;
  if (noNoun && governing == -1 && d + 1 <= last && IsClauseVerb(d + 1)) {
    verb = d + 1;
  } else if (governing != -1) {
    verb = governing;
  } else if (auxiliaryVerb_ != -1) {
    verb = auxiliaryVerb_;
  } else if (finiteVerb_ != -1) {
    verb = finiteVerb_;
  } else {
    verb = lastVerb_;
  }

  const bool capital = word_rules::BeginsUpper(At(d).codes[0], 0);
  const bool atStart = d == clauseStart_;
  const bool nounFollows = nounAfterIhr_ != -1;
  // "sein" depends on the modal alone: "Er kann krank sein" finds "kann"
  // on the way back without a governing verb.
  if (pronoun == kSein && seinAfterModal_) form = 5;
  if (verb != -1 && (pronoun == kIhr || pronoun == kSie)) {
    const std::string v = Word(verb);
    const std::string e1 = v.size() < 2 ? "" : v.substr(v.size() - 1);
    const std::string e2 = v.size() < 2 ? "" : v.substr(v.size() - 2);
    if (pronoun == kIhr) {
      if (atStart) {
        form = nounFollows ? (capital ? 4 : 6) : 2;
      } else if (capital) {
        form = nounFollows ? 4 : 2;
      } else if (nounFollows) {
        form = 6;
      } else if (v != "seid" && e1 != "t") {
        form = 8;
      } else {
        form = noNoun && loose == -1 ? 2 : 8;
      }
    } else if (pronoun == kSie) {
      // "liest" ends in "st" and counts as singular, "lesen" in "en" as plural; "sind" and "seid"
      // lack the listed endings and are excluded by name.
      const bool singular = FindInList(e2, kInfinitiveEndings) < 0 && v != "sind" && v != "seid";
      if (singular) {
        form = capital ? (atStart ? 3 : (loose != -1 ? 15 : 2)) : (noNoun || firstNonVerb == -1 ? 3 : 8);
      } else {
        // "Sie lesen" at the clause start gives 14, a capital further inside gives 2, and a small
        // "sie" is the subject "oni" when no noun interferes, else an object form.
        form = capital ? (atStart ? 14 : 2) : (noNoun ? 11 : (firstNonVerb == -1 ? 13 : 12));
      }
    }
  }
  if (fixedForm != 0) form = fixedForm;
  if (form != 0) {
    AddForm(d, form, capital);
    seinAfterModal_ = false;
  }
  nounAfterIhr_ = -1;
}

// "Geben Sie ... an", "Bitte versuchen Sie es": a clause opened by a verb in
// -en with "Sie" right after it, not a question, is the polite imperative.
// Czech says it with the verb alone ("Zadejte", "Zkuste"): the verb takes
// the imperative of the second person plural and "Sie" goes silent.
bool PronounWalk::PoliteImperative(int d) {
  constexpr uint32_t kImperative = 0x1000000;
  constexpr uint32_t kSecondPersonPlural = 0x10000 | 0x400;
  // All tests run before anything is changed, so on false the caller can still try PoliteSubject
  // on the same phrase.
  if (question_ || d < 1 || At(d).codes[0] != "Sie") return false;
  const int verb = d - 1;
  const bool opens = verb == clauseStart_ || (verb == clauseStart_ + 1 && Word(clauseStart_) == "bitte");
  const std::string v = Word(verb);
  if (!opens || At(verb).features.HasBits(kGermanPronounsVerbBit) == 0 || EndsWithAnyNoCase(v, kInfinitiveEndings) == 0 ||
      IsInSortedList(v, kHabenSein) != 0 || IsInSortedList(v, kGermanWerdenForms) != 0 ||
      IsInSortedList(v, kGermanModalVerbs) != 0) {
    return false;
  }
  At(verb).targetFeatures.RemoveAll();
  At(verb).targetFeatures.Add(kImperative | kSecondPersonPlural | kGermanPronounsVerbBit);
  At(d).SettleOn(" ", 21000, " ");
  // Its object "es" is the demonstrative "to" ("Zkuste to").
  if (d + 1 < phrases_.GetSize() && At(d + 1).codes[0] == "es") At(d + 1).SettleOn("to", 21000, "I");
  return true;
}

// "können Sie", "Haben Sie": the capitalised "Sie" after a finite verb
// of the third person plural inside its clause is the polite "you". Czech
// says it with the verb's second person plural alone ("můžete", "Máte"),
// in a question as well. A perfect has handed its tense to the participle
// beside the silent auxiliary ("Haben gespeichert Sie"): the participle
// takes the person.
// The finite verb that ends the subordinate clause "Sie" opens after its
// conjunction ("wenn Sie die Datei speichern"); a silent auxiliary handed
// its tense to the participle before it. -1 after any other word.
int PronounWalk::VerbLastAfter(int d) {
  static const char* const kSubordinators[] = {"als",   "bevor", "bis",    "da",     "damit",   "dass", "falls",
                                               "nachdem", "ob",  "obwohl", "sobald", "w\xE4hrend", "weil", "wenn", nullptr};
  // Reads the phrase before d, so the caller must have ruled out d = 0.
  if (FindInList(Word(d - 1), kSubordinators) < 0) return -1;
  // The last match wins: in "wenn Sie die Datei speichern" it is phrase 4. Phrases already fixed,
  // such as a silent auxiliary, are passed over.
  int last = -1;
  for (int k = d + 1; k < phrases_.GetSize() && !IsPunctuation(k); ++k)
    if (At(k).features.HasBits(kGermanPronounsVerbBit) != 0 && At(k).fixed == 0) last = k;
  return last;
}

bool PronounWalk::PoliteSubject(int d) {
  constexpr uint32_t kThirdPlural = 0x20000 | 0x400;
  constexpr uint32_t kSecondPerson = 0x10000;
  constexpr uint32_t kPlural = 0x400;
  if (d < 1 || At(d).codes[0] != "Sie" || d == clauseStart_) return false;
  const int v = IsClauseVerb(d - 1) ? d - 1 : VerbLastAfter(d);
  if (v < 0) return false;
  CPhrase& verb = At(v);
  const bool handed = verb.targetFeatures.GetCount() > 0;
  // Target features left by an earlier pass take precedence over the dictionary's readings. For
  // them the plural is enough, while a dictionary reading must also be third person.
  const CFeatureSet& forms = handed ? verb.targetFeatures : verb.features;
  // Collected in a set of its own because forms may refer to the very targetFeatures that are
  // emptied below. A reading with 0x20410 becomes 0x10410, its tense bits untouched.
  CFeatureSet polite;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n);
    const uint32_t wanted = handed ? kPlural : kThirdPlural;
    if ((value & kGermanPronounsVerbBit) != 0 && (value & kFiniteForm) != 0 && (value & wanted) == wanted)
      polite.Add((value & ~kPersonBits) | kSecondPerson);
  }
  if (polite.GetCount() == 0) return false;
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.AddSet(polite);
  At(d).SettleOn(" ", 21000, " ");
  return true;
}

// "Willst du", "Kannst du": "du" right after its finite verb. Czech leaves
// the pronoun out and says the person with the verb ("Chceš", "Můžeš"). A
// question subject the analysis marked moves before its verb instead.
bool PronounWalk::SubjectAfterVerb(int d) {
  constexpr uint32_t kSecondSingular = 0x10000 | feature::kSingular;
  if (d < 1 || Word(d) != "du" || !IsClauseVerb(d - 1)) return false;
  // Silencing this pronoun would leave MoveQuestionSubject an empty phrase to put before the verb.
  if (question_ && At(d).features.HasBits(kQuestionSubjectBit) != 0) return false;
  CPhrase& verb = At(d - 1);
  const CFeatureSet& forms = verb.features;
  CFeatureSet agreeing;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n);
    if ((value & kGermanPronounsVerbBit) != 0 && (value & kFiniteForm) != 0 &&
        (value & kSecondSingular) == kSecondSingular)
      agreeing.Add(value);
  }
  if (agreeing.GetCount() == 0) return false;
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.AddSet(agreeing);
  At(d).SettleOn(" ", 21000, " ");
  return true;
}

// For each phrase the clause start is settled first, then verbs are recorded, then pronouns
// resolved; the verb tests depend on that order.
void PronounWalk::Run() {
  const int count = phrases_.GetSize();
  if (count == 0) return;
  question_ = At(count - 1).codes[0] == "?";
  for (int d = count - 1; d >= 0; --d) {
    if (IsPunctuation(d)) {
      // Indexes from the clause to the right must not decide a pronoun in the next one to the
      // left.
      clauseStart_ = lastVerb_ = auxiliaryVerb_ = finiteVerb_ = nounAfterIhr_ = -1;
      if (d != count - 1) question_ = false;
      continue;
    }
    if (clauseStart_ == -1) clauseStart_ = FindClauseStart(d);
    const std::string w = Word(d);
    if (IsClauseVerb(d)) {
      if (EndsWithAnyNoCase(w, kInfinitiveEndings) == 0) {
        finiteVerb_ = d;
      } else if (IsInSortedList(w, kHabenSein) != 0 || IsInSortedList(w, kGermanWerdenForms) != 0 ||
                 IsInSortedList(w, kGermanWuerdeForms) != 0 || IsInSortedList(w, kHaette) != 0) {
        auxiliaryVerb_ = d;
      }
      // Any other verb between "sein" and the modal cuts the link between them.
      if (w != "sein") seinAfterModal_ = false;
      if (IsInSortedList(w, kGermanModalVerbs) != 0) seinAfterModal_ = true;
      if (lastVerb_ == -1) lastVerb_ = d;
      // Verbs are done here, except "sein" with a modal to its right ("krank sein kann"), which
      // goes on to receive form 5.
      if (!(w == "sein" && seinAfterModal_)) continue;
    } else if (question_ && questionSubject_ == -1 && At(d).features.HasBits(kQuestionSubjectBit) != 0 &&
               IsInSortedList(w, kQuestionSubjects) != 0) {
      questionSubject_ = d;
      questionClauseStart_ = clauseStart_;
    }
    if (SubjectAfterVerb(d)) continue;
    Pronoun pronoun = kNone;
    for (int n = kIhr; n <= kEuch; ++n)
      if (w == kPronouns[n]) pronoun = static_cast<Pronoun>(n);
    if (pronoun == kNone) continue;
    // The imperative is tried first: "Geben Sie" also has a third person plural reading, and
    // PoliteSubject would turn the command into a statement.
    if (pronoun == kSie && (PoliteImperative(d) || PoliteSubject(d))) continue;
    int fixedForm = 0;
    // "Sie hat" as the first two words is "she", even when the lexicon does not know the second
    // word as a verb.
    if (pronoun == kSie && d == 0 && count > 1) {
      const std::string& next = At(1).codes[0];
      if (!next.empty() && next.back() == 't') fixedForm = 3;
    }
    ResolvePronoun(d, pronoun, fixedForm);
  }
  if (question_ && questionSubject_ != -1) MoveQuestionSubject();
}

// "Hast du Zeit?" is translated in the order of "Du hast Zeit?".
void PronounWalk::MoveQuestionSubject() {
  const int subject = questionSubject_;
  int position = questionClauseStart_;
  // By this point the sentence has no inner punctuation, so the position is normally 0; the check
  // keeps an index outside the array from reaching MovePhrase.
  if (position < 0 || position > phrases_.GetSize() - 1) position = 0;
  // The phrase that will follow the subject, counted before it is taken out.
  const int follower = position < subject ? position : position + 1;
  CPhrase& moved = At(subject);
  if (follower < phrases_.GetSize()) {
    CPhrase& next = At(follower);
    if (next.spaceBefore.empty()) next.spaceBefore = " ";
    if (position == 0) {
      const std::string& code = next.codes[0];
      // A second character that is not a small letter suggests an abbreviation, which keeps its
      // capitals; "Hast" becomes "hast".
      const bool keepCase = code.size() > 1 && !IsLowerLetter(static_cast<unsigned char>(code[1]), 0);
      if (!keepCase) {
        next.codes[0] = word_rules::Lowered(code);
        if (next.GetItemCount() > 0) next.SetSourceText(word_rules::Lowered(next.items.GetAt(0).text));
      }
    }
  }
  if (position == 0) {
    moved.spaceBefore.clear();
    moved.codes[0] = word_rules::WithInitial(moved.codes[0], true, 0);
    if (moved.GetItemCount() > 0) moved.SetSourceText(moved.codes[0]);
  }
  // Comes last, since the references and indexes above belong to the old order. For "Hast du
  // Zeit?" it moves phrase 1 to 0.
  phrases_.MovePhrase(subject, position);
}

}  // namespace

// Does nothing unless the source is German and the direction is not reversed. The result is 0
// either way and tells nothing about changes.
int ResolveGermanPronouns(CPhraseArray& phrases) {
  if (!IsSourceLanguage("GR") || IsReverseDirection()) return 0;
  PronounWalk(phrases).Run();
  return 0;
}
