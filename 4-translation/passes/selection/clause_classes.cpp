#include <set>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

const char* const kArticles[] = {"a", "an", "the", nullptr};
const char* const kPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
const char* const kFunctionWords[] = {"a", "an", "at", "for", "from", "in", "of", "on", "that", "the", "to", "with",
                                      nullptr};
// Words that open a noun phrase, and words that may follow a verb: an
// object's determiner or pronoun, or a preposition.
const char* const kDeterminers[] = {"a",    "an",   "any",  "each", "every", "her",   "his",  "its",  "my",
                                    "no",   "our",  "some", "that", "the",   "their", "this", "your", nullptr};
// Determiners after which a word is not a verb ("that" and "her" also stand
// before one: "files that print", "let her print"), in ascending order.
const char* const kNounPhraseOpeners[] = {"a",  "an",   "any", "each",  "every", "his",  "its",
                                          "my", "no",   "our", "some",  "the",   "their", "this",
                                          "your", nullptr};
const char* const kAfterVerb[] = {"a",    "about", "after", "an",   "any",  "at",    "before", "by",    "each",
                                  "every", "for",  "from",  "her",  "him",  "his",   "in",     "into",  "it",
                                  "its",  "me",    "my",    "no",   "on",   "our",   "over",   "some",  "that",
                                  "the",  "their", "them",  "this", "to",   "under", "us",     "with",  "your",
                                  nullptr};
constexpr std::string_view kEndSet = ".?!:;_\x85\x97\x95\"";
// Heads that name a measure of the thing before them: Czech says that thing
// in the genitive after the head, not as its adjective ("server version":
// verze serveru, "disk size": velikost disku), in ascending order.
const char* const kMeasureHeads[] = {"height", "length",  "lengths",  "size",  "sizes", "speed",
                                     "speeds", "version", "versions", "width", nullptr};

bool Has(const std::string& text, char c) { return text.find(c) != std::string::npos; }

class Clauses {
 public:
  Clauses(CPhraseArray& phrases, SelectionRun& run)
      : p_(phrases), run_(run), n_(phrases.GetSize()), english_(IsSourceLanguage("EN")),
        readings_(HasParserReadings(phrases) != 0) {}

  void Run() {
    RepeatedNounsAfterBy();
    int s = 0;
    while (s < n_) {
      const int e = ClauseEnd(s);
      done_.clear();
      run_.UseClauseSet(&done_);
      const int last = e < n_ ? e : n_ - 1;
      SubjectVerbs(s, last);
      PhaseOne(s, last, e);
      PhaseTwo(s, last);
      PhaseThree(s, e);
      run_.UseClauseSet(nullptr);
      s = e + 1;
    }
  }

 private:
  bool Variants(int i) const { return i >= 0 && i < n_ && p_.GetAt(i).GetVariantCount() > 0; }
  PhraseVariant First(int i) const { return p_.GetAt(i).ReadVariant(0); }
  // Variant 0 of phrase i read in place, for a test that reads it at once;
  // an empty item when the phrase has none, as First gives.
  const CTextItem& FirstItem(int i) const {
    static const CTextItem kNone;
    const CPhrase& phrase = p_.GetAt(i);
    return phrase.GetVariantCount() > 0 ? phrase.items.GetAt(1) : kNone;
  }
  bool Article(int i) const { return english_ && p_.GetAt(i).IsCodeInList(kArticles, 0, 0); }
  bool Pronoun(int i) const { return english_ && p_.GetAt(i).IsCodeInList(kPronouns, 0, 0); }
  std::string Trim(const std::string& c) const { return TrimRightBlanks(c); }

  bool Conjunction(int i) const {
    std::string text = FirstItem(i).text;
    MakeLowerCase(text);
    const size_t a = text.find_first_not_of(' ');
    const size_t b = text.find_last_not_of(' ');
    text = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    return text == "," || text == "a" || text == "i" || text == "ani" || text == "nebo";
  }

  // Ends a clause even as its first phrase.
  bool HardEnd(int i) const {
    const std::string& first = FirstItem(i).text;
    if (!first.empty() && kEndSet.find(first[0]) != std::string_view::npos) return true;
    std::string code = p_.GetAt(i).codes[0];
    const size_t a = code.find_first_not_of(' ');
    const size_t b = code.find_last_not_of(' ');
    code = a == std::string::npos ? std::string() : code.substr(a, b - a + 1);
    if (code == ",") return true;
    return english_ && p_.GetAt(i).IsCodeInList(kFunctionWords, 0, 0);
  }

  int ClauseEnd(int s) const {
    for (int i = s; i < n_; ++i) {
      if (!Variants(i)) continue;
      if (i > s && (HasAnyOf(FirstItem(i).classes, "JX09") || Article(i))) return i;
      if (HardEnd(i)) return i;
    }
    return n_;
  }

  void PhaseOne(int s, int last, int e) {
    for (int p = s; p <= last; ++p) {
      if (!Variants(p)) continue;
      // Only the classes are read; a copy, as phrase p - 1 may be rewritten first.
      const std::string f = FirstItem(p).classes;
      SelectOptions trimmed;
      trimmed.trimVariants = trimmed.trimEntries = true;
      // Rule A: a clause mark after a verb makes the verb an adjective.
      if (english_ && Has(f, '8') && p > s && Variants(p - 1) && Has(FirstItem(p - 1).classes, 'C')) {
        SelectOptions o = trimmed;
        o.rewriteFromVariant = true;
        const SelectOutcome out = run_.Select(p - 1, [](const std::string& c) { return Has(c, 'B'); }, o);
        if (out.found == SelectFound::kEntry) continue;
      }
      if (!readings_ && HasAnyOf(f, "0123456789")) {
        RuleB(p, last, e);
      } else if (!readings_ && (HasAnyOf(f, "!>)QYHOITZ") || Pronoun(p))) {
        RuleC(p, last, f);
      } else if (Has(f, '\\')) {
        RuleDE(p, s, 'A', true);
      } else if (Has(f, '<')) {
        RuleDE(p, s, 'C', false);
      }
    }
  }

  bool Candidate(int q, const std::string& classes) const {
    return !HasAnyOf(classes, "09CJKP") || Article(q);
  }

  // After a number: the first following word of the clause that is no
  // verb, number or particle; an adjective only before a conjunction.
  void RuleB(int p, int last, int e) {
    for (int q = p + 1; q <= last; ++q)
      if (Variants(q) && Has(FirstItem(q).classes, 'A')) return;
    for (int q = p + 1; q <= last; ++q) {
      if (!Variants(q) || (e < n_ && q == e - 1)) continue;
      const bool conjunctionAfter = q + 1 <= last && Variants(q + 1) && Conjunction(q + 1);
      auto take = [&](const std::string& c) {
        if (!Candidate(q, c)) return false;
        return !Has(c, 'B') || conjunctionAfter;
      };
      SelectOptions o;
      o.trimVariants = o.trimEntries = true;
      if (run_.Select(q, take, o).found != SelectFound::kNothing) return;
    }
  }

  void RuleC(int p, int last, const std::string& classes) {
    for (int q = p + 1; q <= last; ++q) {
      if (!Variants(q)) continue;
      PhraseVariant verb = First(q);
      if (Has(verb.classes, 'C')) {
        char mark = ' ';
        bool change = false;
        const size_t bang = classes.find('!');
        if (bang != std::string::npos) {
          const char after = bang + 1 < classes.size() ? classes[bang + 1] : '\0';
          if (after == '\0' || std::string_view("act").find(after) == std::string_view::npos) {
            mark = '~';
            change = true;
          }
        } else if (Has(classes, '>')) {
          mark = ';';
          change = true;
        } else if (Has(classes, ')')) {
          mark = '\'';
          change = true;
        }
        const size_t at = verb.classes.find_first_of("~;':");
        if (at != std::string::npos)
          verb.classes[at] = mark;
        else
          verb.classes += mark;
        if (!run_.MayChange(q)) return;
        // Only a verb form rewrites the target; the blank mark stays in the
        // phrase's own classes and asks no regeneration.
        if (change) {
          run_.MarkChanged();
          run_.RewriteFirst(q, verb);
        } else {
          CPhrase& phrase = p_.GetAt(q);
          std::string note;
          phrase.GetCaseNote(1, note);
          phrase.SetItem(1, verb.text, verb.score, verb.record, verb.marks, verb.classes);
        }
        return;
      }
      if (HasAll(verb.classes, "ABPJ")) continue;
      break;
    }
    // No verb in the clause: the first later word with a verb reading.
    for (int q = p + 1; q <= last; ++q) {
      if (!Variants(q)) continue;
      SelectOptions o;
      o.trimVariants = o.trimEntries = true;
      o.maxVariants = 4;
      o.maxEntries = 4;
      const SelectOutcome out = run_.Select(q, [](const std::string& c) { return Has(c, 'C'); }, o);
      if (out.found != SelectFound::kNothing) return;
    }
  }

  void RuleDE(int p, int s, char letter, bool rewrite) {
    int q = p - 1;
    while (q >= s && !Variants(q)) --q;
    if (q < s) return;
    SelectOptions o;
    o.trimVariants = o.trimEntries = true;
    o.rewriteFromVariant = rewrite;
    run_.Select(q, [letter](const std::string& c) { return !Has(c, letter); }, o);
  }

  // Words before a noun are its modifiers.
  void PhaseTwo(int s, int last) {
    const int flag = SourceLetterFlag();
    for (int r = last; r >= s; --r) {
      if (!Variants(r) || r < 1) continue;
      if (!Has(FirstItem(r).classes, 'A') && !(english_ && english::IsPluralNounHeadword(p_, r))) continue;
      int right = r;
      bool passedConjunction = false;
      int x = r - 1;
      for (; x >= s; --x) {
        const std::string& rightCode = p_.GetAt(right).codes[0];
        const std::string& code = p_.GetAt(x).codes[0];
        if (!rightCode.empty() && IsUpperLetter(static_cast<unsigned char>(rightCode[0]), flag) &&
            (code.empty() || !IsUpperLetter(static_cast<unsigned char>(code[0]), flag)))
          break;
        bool modifier = false;
        if (Variants(x)) {
          CPhrase& phrase = p_.GetAt(x);
          // A copy of the classes: the phrase may be rewritten before they are read again.
          const std::string f = FirstItem(x).classes;
          // The noun right before a measure stays a noun, for the genitive.
          const bool beforeMeasure = english_ && x == r - 1 && p_.GetAt(r).IsCodeInList(kMeasureHeads, 0, 0);
          if (phrase.GetVariantCount() >= 2 && !passedConjunction && !beforeMeasure &&
              (Has(f, 'A') || (Has(f, 'C') && OpensNounPhrase(x - 1, s)))) {
            SelectOptions o;
            o.trimVariants = o.trimEntries = true;
            o.entryWalk = true;
            const bool untouched = phrase.parseInfo.text1.empty() && phrase.parseInfo.text2.empty() &&
                                   phrase.parseInfo.text3.empty() && phrase.parseInfo.tags.empty();
            if (untouched) {
              const SelectOutcome out = run_.Select(x, [](const std::string& c) { return Has(c, 'B'); }, o);
              modifier = out.found != SelectFound::kNothing;
            }
          }
          if (!modifier) modifier = Has(f, 'B');
          if (!modifier && Conjunction(x)) {
            passedConjunction = true;
            right = x;
            continue;
          }
        }
        if (!modifier) break;
        passedConjunction = false;
        right = x;
        const std::string lower = code;
        if ((lower.size() > 2 && lower.compare(lower.size() - 2, 2, "ed") == 0) ||
            (lower.size() >= 3 && lower.compare(lower.size() - 3, 3, "ing") == 0)) {
          --x;
          break;
        }
      }
      r = x + 1;
    }
  }

  // A noun repeated after "by" ("line by line", "step by step") is "po"
  // with the locative: řádek po řádku.
  void RepeatedNounsAfterBy() {
    if (!english_) return;
    for (int i = 0; i + 2 < n_; ++i) {
      if (!Variants(i) || !Variants(i + 1) || !Variants(i + 2) || !Has(FirstItem(i).classes, 'A')) continue;
      if (Trim(p_.GetAt(i + 1).codes[0]) != "by") continue;
      if (CompareWordsNoCase(Trim(p_.GetAt(i).codes[0]), Trim(p_.GetAt(i + 2).codes[0]), -1, 0) != 0) continue;
      SelectOptions o;
      o.trimVariants = o.trimEntries = true;
      run_.Select(i + 1, [](const std::string& c) { return Has(c, '6'); }, o);
    }
  }

  // A word that only opens a noun phrase: an article, a possessive or a
  // quantifier, or an adjective. A verb-first word between it and a noun
  // modifies the noun ("the print job": tisková úloha).
  bool OpensNounPhrase(int i, int s) const {
    if (i < s || !Variants(i)) return false;
    if (p_.GetAt(i).IsCodeInList(kNounPhraseOpeners, 0, 0)) return true;
    const std::string classes = FirstItem(i).classes;
    return Has(classes, 'B') && !Has(classes, 'C') && !p_.GetAt(i).IsCodeInList(kDeterminers, 0, 0);
  }

  // Without the analysis: after a determiner and its noun (and the
  // adjectives between), a third-person -s form that goes on to an object or
  // a preposition is the subject's verb ("the program
  // uses the file", "my brother works in Prague"), not a plural noun. When
  // no sense of the form itself is a verb, the base form's entries give one.
  void SubjectVerbs(int s, int last) {
    if (readings_ || !english_) return;
    for (int p = s; p < last; ++p) {
      const int v = p + 1;
      // The noun: after its determiner, any word not read as a verb.
      if (!Variants(p) || !Variants(v) || Has(FirstItem(p).classes, 'C')) continue;
      if (Has(FirstItem(v).classes, 'C') || !english::IsThirdPersonForm(p_.GetAt(v))) continue;
      if (!Has(FirstItem(v).classes, 'A') && !SenseOfOwnHeadword(v)) continue;
      // After a pronoun only a noun's sense is replaced ("práce"); a verb's
      // without a class ("stává se") stays.
      const bool pronoun = IndefiniteSubject(p) && (Has(FirstItem(v).classes, 'A') || ChosenReadsAsNoun(v));
      if (!(pronoun || Determined(p)) || !(TakesVerb(v + 1) || (pronoun && EndsClauseAt(v + 1))) ||
          p_.GetAt(v).fixed != 0)
        continue;
      SelectOptions o;
      o.trimVariants = true;
      o.entryWalk = false;
      if (Has(FirstItem(v).classes, 'A') &&
          run_.Select(v, [](const std::string& c) { return Has(c, 'C'); }, o).found != SelectFound::kNothing)
        continue;
      std::string base = TrimRightBlanks(p_.GetAt(v).codes[0]);
      MakeLowerCase(base);
      base.pop_back();
      RewriteFromVerbEntry(v, base);
    }
  }

  // The first entry of the base form that is a verb by its class. One that
  // is a verb only by its Czech infinitive ("jít", "péci", "smát se") comes
  // first in the dictionary's order, so no later sense replaces it.
  void RewriteFromVerbEntry(int v, const std::string& base) {
    WordServices* services = GetWordServices(p_.owner);
    if (services == nullptr) return;
    s_EntryLookup entry;
    services->LookupFirstEntry(base, entry);
    for (int examined = 0; examined < 32; ++examined) {
      if (entry.source.empty() || CompareWordsNoCase(base, entry.source, -1, 0) != 0) return;
      const std::string classes = TrimRightBlanks(entry.clen);
      std::string verb = TrimRightBlanks(entry.target);
      if (verb.size() > 3 && (verb.ends_with(" se") || verb.ends_with(" si"))) verb.resize(verb.size() - 3);
      if (Has(classes, 'C')) {
        if (run_.MayChange(v)) {
          run_.MarkChanged();
          run_.RewriteFirst(v, PhraseVariant{entry.target, 0, entry.record, entry.type, entry.clen});
        }
        return;
      }
      if (classes.empty() && (verb.ends_with("t") || verb.ends_with("ci"))) return;
      services->LookupNextEntry(entry);
    }
  }

  // The first sense is one of the form's own headword (a plural noun such
  // as "works"), not a sense of the verb it is a form of.
  bool SenseOfOwnHeadword(int i) const {
    WordServices* services = GetWordServices(p_.owner);
    if (services == nullptr) return false;
    const std::string word = TrimRightBlanks(p_.GetAt(i).codes[0]);
    const int record = FirstItem(i).record;
    s_EntryLookup entry;
    services->LookupFirstEntry(word, entry);
    for (int examined = 0; examined < 32; ++examined) {
      if (entry.source.empty() || CompareWordsNoCase(word, entry.source, -1, 0) != 0) return false;
      if (entry.record == record) return true;
      services->LookupNextEntry(entry);
    }
    return false;
  }

  // A noun with a determiner before it, past at most two adjectives, that
  // opens its clause: no verb or subject pronoun stands before it since the
  // last comma (in "you will obtain the installation files for..." the noun
  // is an object).
  bool Determined(int noun) const {
    for (int i = noun - 1; i >= 0 && i >= noun - 3; --i) {
      if (p_.GetAt(i).IsCodeInList(kDeterminers, 0, 0)) return OpensClause(i);
      if (!Variants(i) || !Has(FirstItem(i).classes, 'B')) return false;
    }
    return false;
  }

  bool OpensClause(int i) const {
    for (int k = i - 1; k >= 0; --k) {
      const std::string& code = p_.GetAt(k).codes[0];
      if (!code.empty() && (code[0] == ',' || code[0] == ';' || code[0] == ':')) return true;
      if (Pronoun(k) || (Variants(k) && Has(FirstItem(k).classes, 'C'))) return false;
    }
    return true;
  }

  // An indefinite pronoun opening its clause is a subject ("everything
  // works", "nothing helps"): the -s form after it is its verb even at the
  // clause's end.
  bool IndefiniteSubject(int i) const {
    static const char* const kIndefinites[] = {"anybody",  "anyone",     "anything",  "everybody",
                                               "everyone", "everything", "nobody",    "nothing",
                                               "somebody", "someone",    "something", nullptr};
    return p_.GetAt(i).IsCodeInList(kIndefinites, 0, 0) && OpensClause(i);
  }

  bool ChosenReadsAsNoun(int i) const {
    std::string word;
    GetNthWord(FirstItem(i).text, 1, word);
    return !word.empty() && ReadsAsCzechNoun(word);
  }

  // The end of the sentence or of its clause: a stop or a comma, or no
  // phrase at all.
  bool EndsClauseAt(int i) const {
    if (i >= n_) return true;
    const std::string& code = p_.GetAt(i).codes[0];
    return !code.empty() && std::string_view(".,;:!?").find(code[0]) != std::string_view::npos;
  }

  // What may follow a finite verb and not a plural noun: an object's first
  // word or a preposition (at the sentence's end "the manual pages" is as
  // likely a noun). A unit such as "at home" counts by its first word.
  bool TakesVerb(int i) const {
    if (i >= n_) return false;
    const std::string& code = p_.GetAt(i).codes[0];
    return IsInSortedList(std::string_view(code).substr(0, code.find(' ')), kAfterVerb) != 0;
  }

  void PhaseThree(int s, int e) {
    if (readings_) return;
    const int stop = e < n_ ? e : n_ - 1;
    for (int p = s; p < stop; ++p) {
      if (!Variants(p) || !Variants(p + 1)) continue;
      const std::string classes = FirstItem(p).classes;
      CPhrase& next = p_.GetAt(p + 1);
      SelectOptions o;
      o.trimVariants = o.trimEntries = true;
      if (HasAnyOf(classes, "QYHOITZ") || Pronoun(p)) {
        if (next.GetVariantCount() > 1 && Has(FirstItem(p + 1).classes, 'A'))
          run_.Select(p + 1, [](const std::string& c) { return !Has(c, 'A'); }, o);
      } else if (Has(classes, 'B')) {
        if (next.GetVariantCount() > 1 && Has(FirstItem(p + 1).classes, 'C'))
          run_.Select(p + 1, [](const std::string& c) { return !Has(c, 'C'); }, o);
      }
    }
  }

  CPhraseArray& p_;
  SelectionRun& run_;
  int n_;
  bool english_;
  bool readings_;
  std::set<int> done_;
};

}  // namespace

int SelectWordClasses(CPhraseArray& phrases, int) {
  if (g_bReverseDirection != 0) return 0;
  SelectionRun run(phrases);
  Clauses(phrases, run).Run();
  return run.Changed();
}
