#include "4-translation/passes/wordrules/german_compound_modifiers.h"

#include <string>

#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/word_helpers.h"

namespace {

struct CompoundModifier {
  const char* german;  // the first part as the dictionary knows it, in small letters
  const char* czech;   // the relational adjective, masculine singular
};

// First parts of compounds that Czech says as an adjective of kind before
// the head ("Standardausgabe": "standardní výstup", "Systemdatei":
// "systémový soubor"); the others take the genitive after it ("Dateiname":
// "název souboru"). In ascending order.
const CompoundModifier kCompoundModifiers[] = {
    {"anfang", "po\xE8\xE1te\xE8n\xED"},        // počáteční
    {"arbeit", "pracovn\xED"},                  // pracovní
    {"ausgabe", "v\xFDstupn\xED"},              // výstupní
    {"befehl", "p\xF8\xEDkazov\xFD"},           // příkazový
    {"benutzer", "u\x9Eivatelsk\xFD"},          // uživatelský
    {"daten", "datov\xFD"},                     // datový
    {"druck", "tiskov\xFD"},                    // tiskový
    {"eingabe", "vstupn\xED"},                  // vstupní
    {"fehler", "chybov\xFD"},                   // chybový
    {"grund", "z\xE1kladn\xED"},                // základní
    {"haupt", "hlavn\xED"},                     // hlavní
    {"heim", "domovsk\xFD"},                    // domovský
    {"installation", "instala\xE8n\xED"},       // instalační
    {"kern", "jadern\xFD"},                     // jaderný
    {"kommando", "p\xF8\xEDkazov\xFD"},         // příkazový
    {"konfiguration", "konfigura\xE8n\xED"},    // konfigurační
    {"maschine", "strojov\xFD"},                // strojový
    {"neben", "vedlej\x9A\xED"},                // vedlejší
    {"netz", "s\xED\x9Dov\xFD"},                // síťový
    {"netzwerk", "s\xED\x9Dov\xFD"},            // síťový
    {"original", "p\xF9vodn\xED"},              // původní
    {"pflicht", "povinn\xFD"},                  // povinný
    {"programm", "programov\xFD"},              // programový
    {"sicherheit", "bezpe\xE8nostn\xED"},       // bezpečnostní
    {"sicherung", "z\xE1lo\x9En\xED"},          // záložní
    {"speicher", "pam\xEC\x9Dov\xFD"},          // paměťový
    {"sprache", "jazykov\xFD"},                 // jazykový
    {"standard", "standardn\xED"},              // standardní
    {"system", "syst\xE9mov\xFD"},              // systémový
    {"test", "testovac\xED"},                   // testovací
    {"text", "textov\xFD"},                     // textový
    {"verschl\xFCsselung", "\x9Aifrovac\xED"},  // šifrovací
    {"web", "webov\xFD"},                       // webový
    {"wurzel",
     "ko\xF8"
     "enov\xFD"},               // kořenový
    {"zeichen", "znakov\xFD"},  // znakový
    {"zeit",
     "\xE8"
     "asov\xFD"},                        // časový
    {"ziel", "c\xEDlov\xFD"},            // cílový
    {"zugriff", "p\xF8\xEDstupov\xFD"},  // přístupový
    {"zusatz", "dopl\xF2kov\xFD"},       // doplňkový
};

constexpr unsigned char kHardMasculine = 0xFD;  // "ý"
constexpr char kHardFeminine = '\xE1';          // "á"
constexpr char kHardNeuter = '\xE9';            // "é"

}  // namespace

std::string GermanCompoundModifier(const std::string& firstPart, const std::string& head) {
  const std::string lowered = word_rules::Lowered(firstPart);
  const char* adjective = nullptr;
  for (const CompoundModifier& modifier : kCompoundModifiers)
    if (lowered == modifier.german) adjective = modifier.czech;
  if (adjective == nullptr) return {};
  return AdjectiveAgreeingWithHead(adjective, head);
}

std::string AdjectiveAgreeingWithHead(const std::string& adjective, const std::string& head) {
  if (adjective.empty() || head.empty() || adjective.find_first_of(" (") != std::string::npos) return {};
  std::string text = adjective;
  if (static_cast<unsigned char>(text.back()) != kHardMasculine) return text;
  // A hard adjective takes the gender of the noun that opens the head.
  CzechGender gender = CzechGender::kInanimate;
  if (!CzechNounGender(head.substr(0, head.find(' ')), gender)) return {};
  if (gender == CzechGender::kFeminine) text.back() = kHardFeminine;
  if (gender == CzechGender::kNeuter) text.back() = kHardNeuter;
  return text;
}
