// French, Spanish and Italian verbs of an undoing or repeating prefix take
// the Czech of their base verb: another Czech prefix where Czech knows the
// verb so made, "znovu" before a repeated one.
#include "6-cli/starter/romance_prefixed_verbs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

constexpr RomanceLanguage kPrefixEs = RomanceLanguage::kSpanish;
constexpr RomanceLanguage kPrefixFr = RomanceLanguage::kFrench;
constexpr RomanceLanguage kPrefixIt = RomanceLanguage::kItalian;

TEST(RomancePrefixedVerbsTest, BaseVerbsGiveTheCzech) {
  const std::map<std::string, std::string> senses = {
      {"conectar", "připojit"},  {"activar", "aktivovat"},     {"instalar", "instalovat"},
      {"connecter", "připojit"}, {"activer", "aktivovat"},     {"installer", "instalovat"},
      {"attivare", "aktivovat"}, {"installare", "instalovat"}, {"caricare", "načíst"},
      {"empaquetar", "zabalit"}, {"nombrar", "pojmenovat"},    {"mostrar", "ukázat se"},
      {"habilitar", "povolit"},
  };
  const std::set<std::string> czech = {"odpojit", "deaktivovat", "odinstalovat", "rozbalit", "odvolit"};
  const CzechWordCheck knows = [&](const std::string& word, char wordClass) {
    return wordClass == 'C' && czech.count(word) != 0;
  };
  struct Case {
    RomanceLanguage language;
    const char* verb;
    const char* wanted;  // "" for none
  };
  const Case cases[] = {
      // The Czech prefix gives way to the undoing one, "od-" before "de-".
      {kPrefixEs, "desconectar", "odpojit"},
      {kPrefixEs, "desactivar", "deaktivovat"},
      {kPrefixEs, "desinstalar", "odinstalovat"},
      {kPrefixEs, "desempaquetar", "rozbalit"},
      {kPrefixFr, "déconnecter", "odpojit"},
      {kPrefixFr, "désactiver", "deaktivovat"},
      {kPrefixFr, "désinstaller", "odinstalovat"},
      {kPrefixIt, "disattivare", "deaktivovat"},
      {kPrefixIt, "disinstallare", "odinstalovat"},
      // A repeating prefix says "znovu".
      {kPrefixEs, "reinstalar", "znovu instalovat"},
      {kPrefixFr, "réinstaller", "znovu instalovat"},
      {kPrefixIt, "ricaricare", "znovu načíst"},
      {kPrefixIt, "reinstallare", "znovu instalovat"},
      // No verb Czech knows, a base of several words, no translated base,
      // no prefix, another language's prefix: nothing.
      {kPrefixEs, "desnombrar", ""},
      // Only a prefix of attaching or closing gives way: "povolit" is no
      // "odvolit".
      {kPrefixEs, "deshabilitar", ""},
      {kPrefixEs, "desmostrar", ""},
      {kPrefixEs, "descantar", ""},
      {kPrefixEs, "conectar", ""},
      {kPrefixEs, "disactivar", ""},
      {kPrefixFr, "desconnecter", ""},
      {kPrefixEs, "re", ""},
      {kPrefixEs, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CzechOfPrefixedRomanceVerb(c.language, c.verb, senses, knows), c.wanted) << c.verb;
}

}  // namespace
