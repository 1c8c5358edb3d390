/*
 * Splits a German infinitive with "zu" inside it into two phrases, "zu" and the plain infinitive.
 * The pass walks the phrase array and hands each word to the string function, which tries the
 * particles in table order and accepts a cut only if the lexicon knows the joined rest. An empty
 * result means the word stays whole. The pass does nothing in the reverse direction, for another
 * source language or without a look-up function in the active pass table.
 */
#include "4-translation/passes/german/german_zu_infinitives.h"

#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The separable particles a verb can open with; the longer of two that
// share a start comes first ("herunter" before "her").
constexpr std::string_view kParticles[] = {
    "herunter", "herauf",  "heraus", "herein", "herbei", "hervor", "herum",   "heran", "herab",   "her",
    "hinunter", "hinauf",  "hinaus", "hinein", "hinzu",  "hinab",  "hin",     "zusammen", "zur\xFC\x63k",
    "zurecht",  "voraus",  "voran",  "vorbei", "vor",    "weiter", "wieder",  "fort",  "fest",    "frei",
    "bereit",   "dazu",    "dar",    "durch",  "nach",   "statt",  "teil",    "los",   "mit",     "weg",
    "hoch",     "auf",     "aus",    "ab",     "an",     "bei",    "ein",     "um",    "zu",      "da"};

// The shortest verb after "zu": "zutun", "zu" + "tun".
constexpr size_t kShortestVerb = 3;

// One byte gives one byte, so offsets found in the lowered copy also fit the original word.
std::string Lowered(const std::string& word) {
  std::string lower = word;
  for (char& c : lower) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return lower;
}

}  // namespace

std::span<const std::string_view> GermanSeparableParticles() { return kParticles; }

std::string GermanZuInfinitive(const std::string& word, const std::function<bool(const std::string&)>& isWord) {
  const std::string lower = Lowered(word);
  // Only an infinitive: the word ends as one.
  if (!lower.ends_with("en") && !lower.ends_with("ern") && !lower.ends_with("eln")) return {};
  // A word known whole is never cut: "hinzufügen" would otherwise match "hin" + "zu" and be tried
  // as "hinfügen".
  if (isWord(word) || isWord(lower)) return {};
  for (std::string_view particle : kParticles) {
    const size_t n = particle.size();
    if (lower.size() < n + 2 + kShortestVerb || lower.compare(0, n, particle) != 0 ||
        lower.compare(n, 2, "zu") != 0) {
      continue;
    }
    // "herunterzuladen": n is 8, "zu" stands at 8 and 9, and the join gives "herunterladen".
    const std::string infinitive = word.substr(0, n) + word.substr(n + 2);
    if (isWord(Lowered(infinitive))) return infinitive;
  }
  return {};
}

void SplitGermanZuInfinitives(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("GR")) return;
  const auto& find = ActivePassTable().FindEntryOfInflectedForm;
  if (!find) return;
  const auto isWord = [&](const std::string& w) { return find(phrases, w) != 0; };
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string infinitive = GermanZuInfinitive(phrases.GetAt(i).codes[0], isWord);
    if (infinitive.empty()) continue;
    phrases.InsertPhrase(i + 1);
    // References are taken after the insertion, which may move the array's elements.
    CPhrase& zu = phrases.GetAt(i);
    CPhrase& verb = phrases.GetAt(i + 1);
    // The verb keeps capitals only where the whole word had them.
    const std::string& word = zu.codes[0];
    // Both flags must be read before codes[0] is overwritten, since word refers to it:
    // "FORTZUFAHREN" gives "ZU" "FORTFAHREN", "Fortzufahren" gives "Zu" "fortfahren".
    const bool capitals = word.size() > 1 && IsUpperLetter(static_cast<unsigned char>(word[1]), 0);
    const bool initial = IsUpperLetter(static_cast<unsigned char>(word[0]), 0);
    verb.codes[0] = capitals ? infinitive : Lowered(infinitive);
    verb.run = zu.run;
    verb.piece = 1;
    verb.spaceBefore = " ";
    verb.spaceAfter = std::move(zu.spaceAfter);
    zu.spaceAfter.clear();
    zu.codes[0] = capitals ? "ZU" : initial ? "Zu" : "zu";
    zu.piece = 1;
    // Steps over the verb just inserted, which needs no test.
    ++i;
  }
}
