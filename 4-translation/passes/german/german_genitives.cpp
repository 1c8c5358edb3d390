#include "4-translation/passes/german/german_genitives.h"

#include <algorithm>
#include <string>

#include "2-foundation/letters.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kGenitiveScore = 21000;
constexpr uint32_t kAdjectiveBit = 0x2;

// A noun of the sentence: capitalised and read as a noun by the lexicon,
// or found through an ending the lexicon does not list ("Tests").
bool IsCapitalisedNoun(const CPhrase& phrase) {
  return german::StartsCapitalised(phrase) &&
         (phrase.features.HasBits(german::kNounBit) != 0 || phrase.features.GetCount() == 0);
}

// The noun that ends the noun phrase from `from`, over at most three
// adjectives in small letters ("der neuen Datei"); -1 where none does.
int GenitiveNounAfter(CPhraseArray& phrases, int from) {
  for (int k = from; k < phrases.GetSize() && k < from + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsCapitalisedNoun(phrase)) return k;
    if (german::StartsCapitalised(phrase) || phrase.features.HasBits(kAdjectiveBit) == 0) return -1;
  }
  return -1;
}

// A capitalised word the lexicon reads as a noun but translated as a
// preposition, which names its case ("Wegen des Fehlers": "kvůli (3.p.)").
bool ReadAsPreposition(const CPhrase& phrase) {
  const CTextItem* first = phrase.VariantAt(0);
  return first != nullptr && first->classes.find_first_of("1234567") != std::string::npos;
}

// The articles that after a noun can only be genitives: "des", "eines" and
// "einer" (masculine and neuter, or feminine), and "der" (feminine or
// plural; its dative would need a preposition or a verb before it).
bool IsGenitiveArticle(const std::string& word) {
  return word == "des" || word == "der" || word == "eines" || word == "einer";
}

// The determiners that may open the noun phrase after "von" (dative) or
// "durch" (accusative): "von dem", "von einer", "durch das".
bool IsDeterminerAfterVon(const std::string& word) {
  static const char* const kDeterminers[] = {
      "das",    "die",    "ein",    "eine",  "einen",  "diese",  "dieses",  "dem",   "den",    "der",
      "diesem", "dieser", "diesen", "einem", "einer",  "ihrem",  "ihrer",   "ihren", "seinem", "seiner",
      "seinen", "jedem",  "jeder",  "allen", "keinem", "keiner", "anderen", nullptr};
  for (const char* const* d = kDeterminers; *d != nullptr; ++d) {
    if (word == *d) return true;
  }
  return false;
}

// The noun that ends the noun phrase after "von", over a determiner, "nicht"
// and adjectives ("von nicht vertrauenswürdigen Paketen"); -1 where none
// does.
int VonNounAfter(CPhraseArray& phrases, int from) {
  int k = from;
  if (k < phrases.GetSize() && IsDeterminerAfterVon(german::LowerCode(phrases.GetAt(k)))) ++k;
  for (int end = k + 4; k < phrases.GetSize() && k < end; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsCapitalisedNoun(phrase)) return k;
    if (german::StartsCapitalised(phrase)) return -1;
    if (phrase.codes[0] != "nicht" && phrase.features.HasBits(kAdjectiveBit) == 0) return -1;
  }
  return -1;
}

// "von X nach Y", "von 1 bis 10": "von" says where from, not whose.
bool StartsVonRange(CPhraseArray& phrases, int after) {
  if (after >= phrases.GetSize()) return false;
  const std::string word = german::LowerCode(phrases.GetAt(after));
  return word == "nach" || word == "bis" || word == "zu" || word == "zum" || word == "zur";
}

// A verb of the clause around `at` takes a source ("Benutzer vom System
// löschen", "Daten von Servern laden"): "von" says where from, not whose.
// The verb may stand anywhere by now: a modal has its infinitive beside it.
bool VerbOfSourceInClause(CPhraseArray& phrases, int at) {
  static const char* const kVerbsOfSource[] = {
      "abrufen",     "bekommen",      "empfangen", "entfernen",        "entpacken", "erhalten",
      "extrahieren", "herunterladen", "holen",     "importieren",      "kopieren",  "laden",
      "lesen",       "l\xF6schen",    "trennen",   "wiederherstellen", nullptr};
  int from = at;
  while (from > 0 && !german::IsClauseMark(phrases.GetAt(from - 1).codes[0])) --from;
  for (int k = from; k < phrases.GetSize() && !german::IsClauseMark(phrases.GetAt(k).codes[0]); ++k) {
    const CPhrase& verb = phrases.GetAt(k);
    if (verb.features.HasBits(german::kVerbBit) == 0) continue;
    std::string lemma = verb.codes[1].empty() ? german::LowerCode(verb) : verb.codes[1];
    lemma.resize(std::min(lemma.size(), lemma.find(' ')));
    for (const char* const* v = kVerbsOfSource; *v != nullptr; ++v) {
      if (lemma == *v) return true;
    }
  }
  return false;
}

// A form of "werden" before the agent's preposition, over "nicht" and the
// participle the passive put beside it: "wurde von X erstellt", "wird
// nicht durch X unterstützt", "wird unterstützt durch X".
bool FollowsPassiveAuxiliary(CPhraseArray& phrases, int j) {
  for (int k = j - 1; k >= 0 && k >= j - 3; --k) {
    const CPhrase& before = phrases.GetAt(k);
    // The verb may have its participle joined to it already.
    std::string word = german::LowerCode(before);
    word.resize(std::min(word.size(), word.find(' ')));
    if (word == "wurde" || word == "wurden" || word == "wird" || word == "werden" || word == "worden" ||
        word == "wirst" || word == "werde") {
      return true;
    }
    if (word != "nicht" && before.features.HasBits(german::kVerbBit) == 0) return false;
  }
  return false;
}

// "die Liste von Dateien": after a noun, "von" says the Czech genitive
// ("seznam souborů"); "wurde von X erstellt", "wird durch X unterstützt":
// after a form of "werden" it names the agent, which Czech says in the
// instrumental ("byl vytvořen uživatelem").
void SayGermanVonPhrases(CPhraseArray& phrases) {
  for (int j = 1; j + 1 < phrases.GetSize(); ++j) {
    CPhrase& preposition = phrases.GetAt(j);
    const std::string word = german::LowerCode(preposition);
    if (preposition.fixed != 0 || (word != "von" && word != "vom" && word != "durch")) continue;
    // "die von Ihnen gewählte Farbe": a pronoun after "von" opens a
    // participle's phrase before its noun.
    const std::string next = german::LowerCode(phrases.GetAt(j + 1));
    if (next == "ihnen" || next == "ihm" || next == "ihr" || next == "uns" || next == "euch" ||
        next == "mir" || next == "dir") {
      continue;
    }
    const int noun = VonNounAfter(phrases, j + 1);
    if (noun < 0 || StartsVonRange(phrases, noun + 1)) continue;
    const bool determiner = noun > j + 1 && IsDeterminerAfterVon(german::LowerCode(phrases.GetAt(j + 1)));
    if (FollowsPassiveAuxiliary(phrases, j)) {
      preposition.SettleOn("(7.p.)", kGenitiveScore, "7");
      // The participle closing the clause goes before its agent, beside
      // "být", where Czech says it: "byl vymazán uživatelem".
      const int participle = noun + 1;
      if (participle < phrases.GetSize() &&
          phrases.GetAt(participle).features.HasBits(german::kVerbBit) != 0 &&
          (participle + 1 == phrases.GetSize() || phrases.GetAt(participle + 1).IsPunctuation() != 0)) {
        phrases.MovePhrase(participle, j);
        ++j;
      }
    } else if (word != "durch" && (word == "vom" || !determiner) && !VerbOfSourceInClause(phrases, j) &&
               phrases.GetAt(j - 1).features.HasBits(german::kNounBit) != 0 &&
               !ReadAsPreposition(phrases.GetAt(j - 1))) {
      // With an article "von" mostly says where from ("Daten von der
      // Festplatte"); without one it stands for the genitive.
      preposition.SettleOn("(2.p.)", kGenitiveScore, "2");
    } else {
      continue;
    }
    if (determiner && phrases.GetAt(j + 1).fixed == 0) {
      const std::string article = german::LowerCode(phrases.GetAt(j + 1));
      // Only the articles are silent; "diesem", "seinem" keep their word.
      if (article == "dem" || article == "den" || article == "der" || article == "das" || article == "die" ||
          article.starts_with("ein")) {
        phrases.GetAt(j + 1).SettleOn(" ", kGenitiveScore, " ");
      }
    }
  }
}

}  // namespace

void SayGermanGenitives(CPhraseArray& phrases) {
  for (int j = 0; j + 1 < phrases.GetSize(); ++j) {
    CPhrase& article = phrases.GetAt(j);
    const std::string word = german::LowerCode(article);
    if (article.fixed != 0 || !IsGenitiveArticle(word) || GenitiveNounAfter(phrases, j + 1) < 0) continue;
    if (j > 0 && IsCapitalisedNoun(phrases.GetAt(j - 1)) && !ReadAsPreposition(phrases.GetAt(j - 1))) {
      // The note is no word of its own; the noun phrase takes its case.
      article.SettleOn("(2.p.)", kGenitiveScore, "2");
    } else if (word == "einer" || word == "eines" || word == "des") {
      // After a preposition or a verb: the case comes from there.
      article.SettleOn(" ", kGenitiveScore, " ");
    }
  }
  SayGermanVonPhrases(phrases);
}
