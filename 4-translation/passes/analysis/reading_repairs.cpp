/*
 * Rewrites the readings the parser gave each phrase, judging them by the words around it.
 * RepairReadings runs the sweeps in turn over one Sentence, and each changes the phrases' tags in
 * place, so a sweep sees what earlier sweeps, and its own earlier steps, have left. A reading list
 * can be empty or hold one empty string; the sweeps treat the two differently. The stage only
 * matters to SweepFive, which at a nonzero stage may also add a name as a variant, with
 * HasCaseDigitBefore as one of its tests.
 */
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "4-translation/passes/analysis/analysis_text.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

const char* const kArticles[] = {"a", "an", "the", nullptr};

// Read access to the neighbours of a phrase; a neighbour that does not
// exist fails every test on it.
class Sentence {
 public:
  // The count is taken once, so no phrase may be added or removed while a Sentence is in use.
  explicit Sentence(CPhraseArray& phrases) : phrases_(phrases), n_(phrases.GetSize()) {}

  int Count() const { return n_; }
  bool Exists(int i) const { return i >= 0 && i < n_; }
  // No range check here or in Code, Base, WordForms and At: callers test the index first. The
  // reference is to the phrase's own tags, so writing through it changes the phrase.
  std::vector<std::string>& R(int i) { return phrases_.GetAt(i).parseInfo.tags; }
  bool HasReading(int i) { return Exists(i) && !R(i).empty(); }
  // The first reading of i holds the tag (false without a reading).
  bool FirstHas(int i, const char* tag) { return HasReading(i) && Contains(R(i)[0], tag); }
  bool AnyHas(int i, const char* tag) {
    if (!Exists(i)) return false;
    for (const std::string& r : R(i))
      if (Contains(r, tag)) return true;
    return false;
  }
  const std::string& Code(int i) { return phrases_.GetAt(i).codes[0]; }
  std::string LowerCode(int i) {
    std::string code = Code(i);
    MakeLowerCase(code);
    return code;
  }
  const std::string& Base(int i) { return phrases_.GetAt(i).parseInfo.text2; }
  bool BaseIsBeOrNot(int i) { return Exists(i) && (Base(i) == "be" || Base(i) == "not"); }
  std::string& WordForms(int i) { return phrases_.GetAt(i).parseInfo.text1; }
  CPhrase& At(int i) { return phrases_.GetAt(i); }
  bool IsArticle(int i) { return Exists(i) && IsSourceLanguage("EN") && At(i).IsCodeInList(kArticles, 0, 0); }

 private:
  CPhraseArray& phrases_;
  int n_;
};

// The reading comes in by value, so Set(r, r[0]) has its copy before the list is overwritten.
void Set(std::vector<std::string>& r, std::string reading) { r.assign(1, std::move(reading)); }

bool Upper(unsigned char ch, int pair) { return IsUpperLetter(ch, pair); }

bool StartsUpper(const std::string& text, int pair) {
  return !text.empty() && Upper(static_cast<unsigned char>(text[0]), pair);
}

bool StartsLower(const std::string& text) {
  return !text.empty() && IsLowerLetter(static_cast<unsigned char>(text[0]), 0);
}

// Code 0 ends in "ing" where that "ing" first occurs, four letters or more.
bool IngWord(const std::string& code) { return code.size() >= 4 && code.find("ing") == code.size() - 3; }

// The word has a translation: a non-blank first variant, or more than one.
bool Translated(CPhrase& phrase) {
  const int count = phrase.GetVariantCount();
  if (count == 0) return false;
  return count > 1 || !RightTrimmed(phrase.items.GetAt(1).text).empty();
}

void SweepOne(Sentence& s) {
  for (int i = 0; i < s.Count(); ++i) {
    std::vector<std::string>& r = s.R(i);
    auto premodifierOrAdjective = [](const std::string& t) { return Contains(t, ">N") || Contains(t, "NH A"); };
    // Two readings that are both premodifier or adjective say much the same, so the first stands
    // for both. This leaves one reading, and the tests for two or more below no longer apply.
    if (r.size() == 2 && premodifierOrAdjective(r[0]) && premodifierOrAdjective(r[1])) Set(r, r[0]);
    if (r.size() >= 2) {
      if (s.AnyHas(i, ">N N") && s.AnyHas(i, "VA V"))
        Set(r, "!a");
      else if (s.AnyHas(i, ">N N") && s.AnyHas(i, "NH N"))
        Set(r, "!c");
    }
    if (i == 0 && r.size() >= 2) {
      // A first word that is still ambiguous but has no verb reading is marked as not a verb.
      if (!s.AnyHas(i, " V ") && !s.AnyHas(i, "VA ")) Set(r, "!c");
      continue;
    }
    // An imperative at the start of a sentence that begins in lower case becomes a plain verb;
    // without "VA V" it loses its readings.
    if (i == 0 && !r.empty() && Contains(r[0], "IMP") && StartsLower(s.Code(i))) {
      if (Contains(r[0], "VA V"))
        Set(r, "&VA V");
      else
        r.clear();
    }
  }
}

void SweepTwo(Sentence& s) {
  bool verbSeen = false;
  for (int i = 0; i < s.Count(); ++i) {
    std::vector<std::string>& r = s.R(i);
    if (r.size() >= 2) {
      if (!Contains(r[0], "VA V") && !Contains(r[1], "VA V")) {
        if (Contains(r[0], " EN") || Contains(r[1], " EN")) Set(r, "&VP EN");
      } else if (!verbSeen) {
        // The first word ambiguous with a verb becomes the verb only when no later word is
        // ambiguous in the same way. Either way verbSeen is set, so later ambiguous words are left
        // as they are.
        bool laterVerb = false;
        for (int k = i + 1; k < s.Count() && !laterVerb; ++k) {
          const std::vector<std::string>& other = s.R(k);
          laterVerb = other.size() >= 2 && (Contains(other[0], "VA V") || Contains(other[1], "VA V"));
        }
        if (!laterVerb) Set(r, "&VA V");
        verbSeen = true;
      }
    }
    // Not an else of the block above: a word just reduced to one reading is judged here as well.
    if (r.size() == 1 && Contains(r[0], "NH A ")) {
      if (Contains(r[0], "&NH A ABS"))
        Set(r, s.BaseIsBeOrNot(i - 1) || s.BaseIsBeOrNot(i - 2) ? "&>N N" : "&AH ADV >N N NH N");
      else
        Set(r, "&>N N NH N");
    } else if (r.size() == 1) {
      const std::string t = r[0];
      bool isVerb = Contains(t, "VA V");
      // In "does not open" the ending stands on "does", so the main verb takes over the third
      // person singular. Both words before it must have a translation.
      if (Contains(t, "VA V") && !Contains(t, "VA V PRES SG3") && i >= 2 && s.Base(i - 1) == "not" &&
          Translated(s.At(i - 1)) && s.LowerCode(i - 2) == "does" && Translated(s.At(i - 2))) {
        Set(r, "&VA V PRES SG3");
      } else if (Contains(t, "NH ING")) {
        Set(r, "&NH N ");
      } else if (Contains(t, "VA ING") && i > 0) {
        // The word after decides first: a noun leaves the reading as it is, a pronoun behind an
        // adverb or preposition makes it a gerund. Only then is the word before asked, where "by"
        // or a verb gives a noun.
        bool done = false;
        if (s.HasReading(i + 1)) {
          if (s.FirstHas(i + 1, " N ")) {
            done = true;
          } else if (s.FirstHas(i + 1, "NH PRON") && (s.FirstHas(i - 1, "AH") || s.FirstHas(i - 1, "PREP"))) {
            Set(r, "NH ING");
            done = true;
          }
        }
        if (!done) {
          if (s.LowerCode(i - 1) == "by") {
            Set(r, "&NH N ");
            done = true;
          } else if (s.BaseIsBeOrNot(i - 1) || s.FirstHas(i - 1, "ADV")) {
            // An empty string, not an empty list: SweepThree looks for this mark and gives the
            // word a new reading.
            Set(r, "");
            done = true;
            if (s.FirstHas(i + 1, "VA ING")) Set(s.R(i + 1), "NH ING");
          } else if (s.FirstHas(i - 1, " V ")) {
            Set(r, "&NH N ");
            done = true;
          }
        }
        // The test for the last word comes first and keeps Code(i + 1) in range.
        if (!done && (i == s.Count() - 1 || (s.Code(i + 1) != "?" && !s.HasReading(i + 1)))) Set(r, "");
      } else if (Contains(t, "VA ING")) {
        if (StartsUpper(s.Code(i), 0)) Set(r, t + " &NH ING");
      } else if (Contains(t, ">N") && s.Exists(i + 1) && !s.Code(i + 1).empty() &&
                 s.Code(i + 1)[0] >= '0' && s.Code(i + 1)[0] <= '9' && StartsUpper(s.Code(i), 0)) {
        // A capitalised premodifier before a figure, as in "Chapter 5", loses its reading.
        r.clear();
      }
      // A single reading that holds both participle and past tense is settled as participle, and
      // the word no longer counts as the sentence's verb.
      if (!r.empty() && s.AnyHas(i, "VP EN") && s.AnyHas(i, "VA V PAST")) {
        isVerb = false;
        Set(r, "VP EN");
      }
      if (isVerb) verbSeen = true;
    }
  }
}

void SweepThree(Sentence& s) {
  for (int i = 0; i < s.Count(); ++i) {
    std::vector<std::string>& r = s.R(i);
    if (!r.empty() && Contains(r[0], "VA EN") && i >= 1) {
      // Looks back for an auxiliary. In "has never seen" the adverb widens the window to 3, so
      // "has" at distance 2 is still reached; a word without readings is passed over but does not
      // widen it.
      int window = 2;
      for (int j = i - 1; j >= 0 && i - j < window; --j) {
        if (!s.HasReading(j)) continue;
        if (Contains(s.R(j)[0], "AUX")) {
          Set(r, "VA V PAST");
          break;
        }
        if (!Contains(s.R(j)[0], "AH ")) break;
        ++window;  // an adverb between: look one further back
      }
    }
    const std::string& code = s.Code(i);
    if ((r.empty() || r[0].empty()) && code.size() >= 4 && EndsWith(code, "ing")) {
      for (int j : {i - 1, i - 2}) {
        if (j < 0 || !s.HasReading(j)) continue;
        std::string base = s.Base(j);
        MakeLowerCase(base);
        if (base == "be" || base == "not") {
          Set(r, "&VA V");
          break;
        }
      }
    }
    bool go = false;
    // IngWord wants the first "ing" at the end, so "singing" fails here, although it passes the
    // EndsWith test above.
    if (!r.empty() && r[0].empty() && IngWord(code)) {
      go = true;
      if (s.FirstHas(i + 1, "DET")) {
        Set(r, "&NH N ");
        go = false;
      }
    }
    if (r.empty()) go = true;
    // A word without a usable reading becomes a premodifier when a noun or an -ing word with a
    // reading follows, unless "be" or "not" stands one or two words before it.
    if (go && !s.BaseIsBeOrNot(i - 1) && !s.BaseIsBeOrNot(i - 2) && s.HasReading(i + 1)) {
      if (Contains(s.R(i + 1)[0], "NH N") || IngWord(s.Code(i + 1))) Set(r, "&>N N ");
    }
  }
}

void SweepFive(Sentence& s, CPhraseArray& phrases, int stage) {
  WordServices* services = GetWordServices(phrases.owner);
  // Without word services no name is known, and the sweep goes on as if the look-up had failed.
  auto findName = [&](const std::string& word, std::string& name) {
    std::string grammar;
    return services != nullptr && services->LookupName(word, name, grammar) != 0;
  };
  for (int i = 0; i < s.Count(); ++i) {
    std::vector<std::string>& r = s.R(i);
    if (r.size() >= 2) {
      bool someNotVerb = false;
      // Readings that all contain a verb tag stay apart. Otherwise they are joined into one text,
      // so that later tests on the first reading see the tags of all of them.
      for (const std::string& reading : r) someNotVerb = someNotVerb || !Contains(reading, " V ");
      if (someNotVerb) {
        std::string joined;
        for (const std::string& reading : r) joined += (joined.empty() ? "" : " ") + reading;
        Set(r, joined);
      }
    }
    const std::string& forms = s.WordForms(i);
    if (r.size() == 1 && Contains(r[0], ">N") && forms.size() >= 2 && !EndsWith(forms, "'s") &&
        Upper(static_cast<unsigned char>(forms[0]), 0) && !Upper(static_cast<unsigned char>(forms[1]), 0) &&
        s.Exists(i + 1) && !s.WordForms(i + 1).empty()) {
      // The parser lower-cased a capitalised word after a capitalised
      // premodifier; a word the dictionary does not know keeps its capital.
      const std::string& c = s.Code(i);
      std::string& next = s.WordForms(i + 1);
      std::string name;
      if (c.size() >= 2 && Upper(static_cast<unsigned char>(c[0]), 1) && !Upper(static_cast<unsigned char>(c[1]), 1) &&
          next.size() >= 2 && !Upper(static_cast<unsigned char>(next[0]), 1) && !findName(c, name)) {
        CPhrase& after = s.At(i + 1);
        // Only the word form gets its capital back; the code keeps its spelling.
        if (after.GetVariantCount() == 0 || after.items.GetAt(1).record < 1)
          next[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(next[0]), 1));
      }
    }
    if (stage == 0 || r.empty()) continue;
    // Clearing the list also ends the work on this word through the next test.
    if (Contains(r[0], ">N") && s.FirstHas(i + 1, "NUM") && StartsUpper(s.Code(i), 0)) r.clear();
    if (r.empty() || !Contains(r[0], ">N") || !s.Exists(i + 1)) continue;
    const std::string w = s.Code(i);
    std::string name;
    // The last letter must not be a capital, which keeps words written wholly in capitals out of
    // the name look-up.
    if (w.empty() || !Upper(static_cast<unsigned char>(w[0]), 1) || Upper(static_cast<unsigned char>(w.back()), 1) ||
        !findName(w, name))
      continue;
    int resolved = 0;
    if (StartsUpper(s.Code(i + 1), 1)) {
      const std::string& next = s.WordForms(i + 1);
      // A following word with a capital in its code but not in its word form settles the matter;
      // otherwise HasCaseDigitBefore decides below.
      resolved = next.size() >= 2 && !Upper(static_cast<unsigned char>(next[0]), 1) ? 1 : 0;
      if (!s.FirstHas(i + 1, ">N") && !s.FirstHas(i + 1, "&NH")) Set(r, "&NH N");
    }
    name = std::string(RightTrimmed(name));
    if (resolved == 0) resolved = HasCaseDigitBefore(phrases, i);
    if (!name.empty() && resolved == 1) s.At(i).AddVariant(name, 21000, -154, "", "B");
  }
}

void SweepSix(Sentence& s) {
  const int n = s.Count();
  if (n == 0) return;
  const std::string& last = s.Code(n - 1);
  // Only a sentence without a closing mark goes on. There a past tense that is the sole verb and
  // the last word, as in "door opened", is read as a participle.
  if (last.empty() || std::string_view(".,!?:;").find(last.back()) != std::string_view::npos) return;
  int verbs = 0;
  int verb = -1;
  for (int i = 0; i < n; ++i) {
    if (s.FirstHas(i, " V ")) {
      ++verbs;
      verb = i;
    }
  }
  if (verbs == 1 && verb == n - 1 && s.FirstHas(verb, "VA V PAST")) Set(s.R(verb), "&VP EN");
}

void SweepSeven(Sentence& s) {
  for (int i = 0; i < s.Count(); ++i) {
    std::vector<std::string>& r = s.R(i);
    if (r.empty()) continue;
    const std::string& code = s.Code(i);
    if (!EndsWith(code, "ing")) {
      // The requirement is put in front and the old tags are kept. MapParseTagsToClasses lets "!c"
      // override the ordinary tags beside it.
      if (Contains(r[0], "AH PREP") && !Contains(code, " ")) Set(r, "!c " + r[0]);
    } else if (s.AnyHas(i, "NH ING") && s.AnyHas(i, "VA ING")) {
      // SweepTwo leaves both forms on a capitalised first word; such a word ends up without a
      // reading.
      r.clear();
      continue;
    }
    const std::string first = r[0];
    if (Contains(first, "VA ING")) {
      // 0 keeps the reading, 1 makes the word a gerund head, 2 a premodifier. A first word is a
      // premodifier before a noun and a head otherwise; later words need a fitting word before
      // them, and an article or, behind an adverb tag, a word with a reading after them.
      int v = 0;
      if (i == 0) {
        v = s.FirstHas(1, "NH N") ? 2 : 1;
      } else if (s.HasReading(i - 1)) {
        const std::string p = s.R(i - 1)[0];
        const bool nounOrAdverb = Contains(p, "NH") || Contains(p, "AH");
        if (nounOrAdverb && s.Exists(i + 1)) {
          if (s.IsArticle(i + 1))
            v = 1;
          else if (s.HasReading(i + 1) && Contains(p, "AH"))
            v = 1;
        } else if (Contains(p, "PREP") && s.IsArticle(i + 1)) {
          v = 1;
        }
      }
      if (v == 1) Set(r, "&NH ING");
      if (v == 2) Set(r, "&>N ING");
    } else if (Contains(first, "N< PREP") || (Contains(first, "CS CS") && s.Base(i) == "like")) {
      Set(r, "!c " + first);
    }
    if (!r.empty() && Contains(r[0], "NH A") && Contains(r[0], "AH ADV")) Set(r, "!c " + r[0]);
  }
}

}  // namespace

int HasCaseDigitBefore(const CPhraseArray& phrases, int i) {
  // Phrase i itself is not looked at, and min keeps the start in range when i lies beyond the end.
  // The search runs back to the nearest comma or the start, and one first variant with a digit
  // from 2 to 7 in its classes is enough.
  for (int j = std::min(i, phrases.GetSize()) - 1; j >= 0; --j) {
    const CPhrase& phrase = phrases.GetAt(j);
    if (phrase.codes[0] == ",") return 0;
    if (phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.find_first_of("234567") != std::string::npos)
      return 1;
  }
  return 0;
}

void RepairReadings(CPhraseArray& phrases, int stage) {
  // The order matters: SweepThree works on the empty readings SweepTwo leaves, and SweepSeven
  // tests the texts SweepFive has joined.
  Sentence s(phrases);
  SweepOne(s);
  SweepTwo(s);
  SweepThree(s);
  // A fourth sweep (a noun reading for the word before a single verb
  // reading) is left out: its condition can never hold.
  SweepFive(s, phrases, stage);
  SweepSix(s);
  SweepSeven(s);
}
