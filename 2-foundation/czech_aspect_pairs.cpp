/*
 * Finds the aspect partner of a Czech verb by looking it up in a fixed list of pairs, imperfective
 * in column 0 and perfective in column 1. The list is written in UTF-8 and converted to code page
 * 1250 into two maps, one for each direction, each built when first needed and then kept. Both
 * public functions pass their map to the same lookup, which sets a reflexive "se" or "si" aside
 * and puts it back on the partner. Verbs must come in code page 1250, spelled as in the list,
 * since keys are compared byte for byte and a capital letter finds nothing. An empty result means
 * that the list holds no partner.
 */
#include "2-foundation/czech_aspect_pairs.h"

#include <map>
#include <string>

#include "2-foundation/code_page.h"

namespace {

// Frequent imperfectives with the perfective that says one finished act;
// the computing sense where a verb has several ("psát" -> "zapsat": to
// write into a file).
const char* const kAspectPairs[][2] = {
    {"číst", "přečíst"},
    {"psát", "zapsat"},
    {"dělat", "udělat"},
    {"načítat", "načíst"},
    {"ukládat", "uložit"},
    {"vytvářet", "vytvořit"},
    {"měnit", "změnit"},
    {"mazat", "smazat"},
    {"kopírovat", "zkopírovat"},
    {"instalovat", "nainstalovat"},
    {"stahovat", "stáhnout"},
    {"spouštět", "spustit"},
    {"otevírat", "otevřít"},
    {"zavírat", "zavřít"},
    {"odstraňovat", "odstranit"},
    {"připojovat", "připojit"},
    {"odpojovat", "odpojit"},
    {"ověřovat", "ověřit"},
    {"posílat", "poslat"},
    {"odesílat", "odeslat"},
    {"přijímat", "přijmout"},
    {"nastavovat", "nastavit"},
    {"zpracovávat", "zpracovat"},
    {"určovat", "určit"},
    {"vracet", "vrátit"},
    {"dávat", "dát"},
    {"brát", "vzít"},
    {"používat", "použít"},
    {"volat", "zavolat"},
    {"tisknout", "vytisknout"},
    {"opravovat", "opravit"},
    {"přesouvat", "přesunout"},
    {"přidávat", "přidat"},
    {"odebírat", "odebrat"},
    {"zjišťovat", "zjistit"},
    {"provádět", "provést"},
    {"získávat", "získat"},
    {"nacházet", "najít"},
    {"hledat", "vyhledat"},
    {"obnovovat", "obnovit"},
    {"zobrazovat", "zobrazit"},
    {"vkládat", "vložit"},
    {"překládat", "přeložit"},
    {"vypínat", "vypnout"},
    {"zapínat", "zapnout"},
    {"rušit", "zrušit"},
    {"zastavovat", "zastavit"},
    {"vybírat", "vybrat"},
    {"přepisovat", "přepsat"},
    {"zapisovat", "zapsat"},
    {"rozbalovat", "rozbalit"},
    {"balit", "zabalit"},
    {"šifrovat", "zašifrovat"},
    {"dešifrovat", "rozšifrovat"},
    {"podepisovat", "podepsat"},
    {"přejmenovávat", "přejmenovat"},
    {"vyprazdňovat", "vyprázdnit"},
    {"plnit", "naplnit"},
    {"ukončovat", "ukončit"},
    {"končit", "skončit"},
    {"začínat", "začít"},
    {"chápat", "pochopit"},
    {"učit", "naučit"},
    {"platit", "zaplatit"},
    {"kupovat", "koupit"},
    {"prodávat", "prodat"},
    {"jíst", "sníst"},
    {"pít", "vypít"},
    {"vařit", "uvařit"},
    {"říkat", "říct"},
    {"ukazovat", "ukázat"},
    {"připravovat", "připravit"},
    {"zkoušet", "zkusit"},
    {"ztrácet", "ztratit"},
    {"posouvat", "posunout"},
    {"vyřizovat", "vyřídit"},
    {"řešit", "vyřešit"},
    {"hodnotit", "vyhodnotit"},
    {"počítat", "spočítat"},
    {"kreslit", "nakreslit"},
    {"třídit", "setřídit"},
    {"řadit", "seřadit"},
    {"přistupovat", "přistoupit"},
    {"zamykat", "zamknout"},
    {"odemykat", "odemknout"},
    {"pouštět", "pustit"},
    {"nechávat", "nechat"},
    {"vyměňovat", "vyměnit"},
    {"porovnávat", "porovnat"},
    {"převádět", "převést"},
    {"generovat", "vygenerovat"},
    {"kompilovat", "zkompilovat"},
    {"exportovat", "vyexportovat"},
    {"importovat", "naimportovat"},
    {"formátovat", "naformátovat"},
    {"umožňovat", "umožnit"},
    {"povolovat", "povolit"},
    {"označovat", "označit"},
    {"upravovat", "upravit"},
    {"potvrzovat", "potvrdit"},
    {"zadávat", "zadat"},
    {"předávat", "předat"},
    {"dostávat", "dostat"},
};

// The list in code page 1250 as a map from the verb in column `from` to its
// partner; where two verbs share a partner, the later one wins ("zapsat":
// zapisovat, not psát).
std::map<std::string, std::string> AspectMapFrom(int from) {
  // `from` must be 0 or 1, because 1 - from picks the other column of the pair.
  std::map<std::string, std::string> map;
  // The order of the list matters here: assignment overwrites an earlier entry with the same key,
  // where emplace would keep the first. The two directions are therefore no exact inverses: "psát"
  // gives "zapsat", but "zapsat" gives "zapisovat".
  for (const auto& pair : kAspectPairs)
    map[Utf8ToCodePage(pair[from], "CP1250")] = Utf8ToCodePage(pair[1 - from], "CP1250");
  return map;
}

const std::map<std::string, std::string>& PairsInCodePage() {
  // Initialised once, even when several threads make the first call together; later calls return
  // the same map without converting again.
  static const std::map<std::string, std::string> pairs = AspectMapFrom(0);
  return pairs;
}

const std::map<std::string, std::string>& ImperfectivesInCodePage() {
  static const std::map<std::string, std::string> pairs = AspectMapFrom(1);
  return pairs;
}

// `infinitive` looked up in `pairs` without its reflexive, which the
// partner found gets back.
std::string AspectPartnerIn(const std::map<std::string, std::string>& pairs, std::string_view infinitive) {
  std::string verb(infinitive);
  std::string reflexive;
  // The size test is strict, so a text that is nothing but " se" is not cut down to an empty verb.
  // The leading space keeps a verb that merely ends in these letters whole.
  for (std::string_view own : {" se", " si"}) {
    if (verb.size() > own.size() && verb.ends_with(own)) {
      reflexive = own;
      verb.resize(verb.size() - own.size());
    }
  }
  const auto found = pairs.find(verb);
  // An empty partner counts as none, or a reflexive verb would come back as a bare " se".
  if (found == pairs.end() || found->second.empty()) return {};
  // "vracet se" is looked up as "vracet", finds "vrátit" and returns "vrátit se".
  return found->second + reflexive;
}

}  // namespace

std::string CzechPerfectivePartner(std::string_view infinitive) {
  return AspectPartnerIn(PairsInCodePage(), infinitive);
}

// Keys here are the perfectives: "uložit" gives "ukládat", while "ukládat" itself gives an empty
// string.
std::string CzechImperfectivePartner(std::string_view infinitive) {
  return AspectPartnerIn(ImperfectivesInCodePage(), infinitive);
}
