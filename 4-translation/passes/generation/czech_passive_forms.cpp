#include "4-translation/passes/generation/czech_passive_forms.h"

#include <array>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/generation/czech_word_readings.h"

namespace {

// An ending of the infinitive or its stem and the participle's ending in
// its place; the longer first.
struct EndChange {
  std::string_view stem;
  std::string_view participle;
};
constexpr std::array<EndChange, 8> kEndChanges = {{
    {"zd", "\x9E\x64\xECn"},  // "zhyzdit" -> "zhyžděn"
    {"st", "\x9At\xECn"},     // "pustit" -> "puštěn"
    {"t", "cen"},             // "vrátit" -> "vrácen"
    {"d", "zen"},             // "nahradit" -> "nahrazen"
    {"s", "\x9A\x65n"},       // "prosit" -> "prošen"
    {"n", "n\xECn"},          // "odstranit" -> "odstraněn"
    {"z", "zen"},             // "zobrazit" -> "zobrazen"
    {"", "en"},               // "povolit" -> "povolen", "nastavit" -> "nastaven"
}};

// Verbs whose participle has a stem of its own, by the infinitive's end
// (prefixed verbs share it: "načíst", "přečíst").
constexpr std::array<EndChange, 21> kIrregularPassives = {{
    {"vid\xECt", "vid\xECn"},    // "vidět" -> "viděn"; most "-ět" verbs have no passive
    {"naj\xEDt", "nalezen"},     // "najít": "nalezen"
    {"\xE8\xEDst", "\xE8ten"},   // "načíst" -> "načten"
    {"v\xE9st", "veden"},        // "zavést" -> "zaveden"
    {"n\xE9st", "nesen"},        // "přinést" -> "přinesen"
    {"v\xE9zt", "vezen"},        // "přivézt" -> "přivezen"
    {"vz\xEDt", "vzat"},         // "vzít" -> "vzat"
    {"\xE8\xEDt", "\xE8\x61t"},  // "začít" -> "začat"
    {"jmout", "jat"},            // "přijmout" -> "přijat"
    {"b\xEDt", "bit"},           // "zabít" -> "zabit"
    {"p\xEDt", "pit"},           // "vypít" -> "vypit"
    {"\x9A\xEDt", "\x9Ait"},     // "ušít" -> "ušit"
    {"kr\xFDt", "kryt"},         // "skrýt" -> "skryt"
    {"m\xFDt", "myt"},           // "umýt" -> "umyt"
    {"\x9E\xEDt", "\x9Eit"},     // "použít" -> "použit"
    {"v\xF8\xEDt", "v\xF8\x65n"},  // "otevřít", "zavřít" -> "otevřen", "zavřen"
    // "-hnout", "-knout": the stem's consonant changes as in the verb's
    // other forms ("táhnu" -> "tažen", "zamknu" -> "zamčen").
    {"t\xE1hnout", "ta\x9E\x65n"},  // "stáhnout" -> "stažen"
    {"s\xE1hnout", "sa\x9E\x65n"},  // "dosáhnout" -> "dosažen"
    {"stisknout", "stisknut"},     // before "tisknout": "stisknut" is the usual form
    {"tisknout", "ti\x9At\xECn"},  // "vytisknout" -> "vytištěn"
    {"mknout", "m\xE8\x65n"},      // "zamknout" -> "zamčen"
}};

// The consonants that keep their shape before the plain "-en".
constexpr std::string_view kPlainItConsonants = "lr\xF8\x9E\x9A\xE8jbpvmf";
// What may stand before "-nout" for "-nut" ("zapnout", "přesunout",
// "zahrnout", "kliknout", "rozhodnout", "zvednout", "ohnout"); "tisknout"
// or "zamknout" change their stem instead (above).
constexpr std::string_view kBeforeNout = "aeiouy\xE1\xE9\xED\xF3\xFA\xF9\xFDpbmrlkdhstv";

std::string WithoutLast(std::string_view word, size_t count) {
  return std::string(word.substr(0, word.size() - count));
}

// A stem shaped like a short participle ("odstran\xECn", "naps\xE1n", "pou\x9Eit",
// "zapnut"): the lexicon lacks the short forms of some verbs.
bool LooksLikePassiveParticiple(std::string_view stem) {
  constexpr std::array<std::string_view, 6> kStems = {"en", "\xECn", "\xE1n", "it", "ut", "yt"};
  for (std::string_view end : kStems) {
    if (stem.ends_with(end)) return true;
  }
  return false;
}

}  // namespace

std::string ShortPassiveFromLongForm(const std::string& word) {
  if (word.size() < 3) return {};
  // "-an\xFD" shortens with a long vowel: "nainstalovan\xFD" -> "nainstalov\xE1n".
  std::string stem = word.substr(0, word.size() - 1);
  if (stem.ends_with("an")) stem.replace(stem.size() - 2, 1, "\xE1");
  if (!IsLowerLetter(static_cast<unsigned char>(stem.back()), 0)) return {};
  if (!ReadsAsCzechPassiveParticiple(stem) && !LooksLikePassiveParticiple(stem)) return {};
  return stem;
}

std::string ShortPassiveFromInfinitive(const std::string& infinitive) {
  const std::string_view word = infinitive;
  if (word.size() < 4) return {};
  for (const EndChange& verb : kIrregularPassives) {
    if (word.ends_with(verb.stem)) return WithoutLast(word, verb.stem.size()) + std::string(verb.participle);
  }
  if (word.ends_with("ovat")) return WithoutLast(word, 2) + "\xE1n";
  if (word.ends_with("nout")) {
    if (word.size() < 5) return {};
    const char before = word[word.size() - 5];
    if (before == 'z') return WithoutLast(word, 4) + "en";  // "naleznout" -> "nalezen"
    if (kBeforeNout.find(before) == std::string_view::npos) return {};
    return WithoutLast(word, 3) + "ut";
  }
  if (word.ends_with("at") || word.ends_with("\xE1t")) return WithoutLast(word, 2) + "\xE1n";
  if (!word.ends_with("it")) return {};
  const std::string_view stem = word.substr(0, word.size() - 2);
  for (const EndChange& change : kEndChanges) {
    if (!stem.ends_with(change.stem)) continue;
    if (change.stem.empty() && kPlainItConsonants.find(stem.back()) == std::string_view::npos) return {};
    return WithoutLast(stem, change.stem.size()) + std::string(change.participle);
  }
  return {};
}
