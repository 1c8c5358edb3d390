// The target generation steps: vocalised prepositions, auxiliaries of German
// sources, corrected forms, adjective order and position marks.
#include "4-translation/passes/generation/generation_steps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/rules/phrase_rule_results.h"
#include "tests/passes/passes_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;

class GenerationStepsTest : public PassesTest {
 protected:
  // Phrases with one variant each; "-" makes a phrase without variants.
  void MakeFirsts(const Texts& texts) {
    std::vector<PhraseDesc> descs;
    for (size_t k = 0; k < texts.size(); ++k) {
      PhraseDesc desc{"w" + std::to_string(k), {}};
      if (texts[k] != "-") desc.variants.push_back({texts[k], "", ""});
      descs.push_back(desc);
    }
    MakePhrases(descs);
  }
  // A table whose general correction table holds `corrections`.
  PassTable WithCorrections() {
    PassTable table = BuiltInPassTable();
    table.IsCorrectLoaded = [](CTrnEngine*) { return 1; };
    table.LookupCorrect = [this](CTrnEngine*, const std::string& text, std::string& out, int place) {
      places_.push_back(place);
      auto found = corrections_.find(text);
      if (found == corrections_.end()) return 0;
      out = found->second;
      return 1;
    };
    return table;
  }
  const CTextItem& First(int i) { return Phrases()[i].items.GetAt(1); }

  std::map<std::string, std::string> corrections_;
  std::vector<int> places_;
};

TEST_F(GenerationStepsTest, VocalisedPrepositions) {
  struct Case {
    Texts in;
    Texts out;
  };
  const std::vector<Case> cases = {
      {{"v", CP1250("Vídni")}, {"ve", CP1250("Vídni")}},
      {{"V", CP1250("Vídni")}, {"Ve", CP1250("Vídni")}},
      {{"v", "Praze"}, {"v", "Praze"}},
      {{"ve", "Praze"}, {"v", "Praze"}},
      {{"ke", "Praze"}, {"ku", "Praze"}},
      {{"ke", CP1250("městu")}, {"k", CP1250("městu")}},
      {{"k", "k"}, {"k", "k"}},
      {{"k", "kostelu"}, {"ke", "kostelu"}},
      {{"z", CP1250("školy")}, {"ze", CP1250("školy")}},
      {{"s", "sestrou"}, {"se", "sestrou"}},
      {{"s", "otcem"}, {"s", "otcem"}},
      {{"ze", "okna"}, {"z", "okna"}},
      {{"se", "mnou"}, {"se", "mnou"}},
      {{"ve"}, {"v"}},
      {{CP1250("byl v Vídni")}, {CP1250("byl ve Vídni")}},
      {{CP1250("  v  Vídni ")}, {CP1250("ve Vídni")}},
      {{"jsem ve", "Praze"}, {"jsem ve", "Praze"}},
      {{"v", "", "Vlasti"}, {"ve", "", "Vlasti"}},
      // A sibilant and a consonant after it take the vowel; a sibilant and
      // a vowel do not.
      {{"v", CP1250("staré")}, {"ve", CP1250("staré")}},
      {{"v", CP1250("škole")}, {"ve", CP1250("škole")}},
      {{"v", CP1250("čtvrtek")}, {"ve", CP1250("čtvrtek")}},
      {{"k", "stolu"}, {"ke", "stolu"}},
      {{"ve", CP1250("sobotu")}, {"v", CP1250("sobotu")}},
      {{"k", CP1250("sestře")}, {"k", CP1250("sestře")}},
      // "vš" is said as a sibilant cluster after "s" and "z"; another "v" is not.
      {{"s", CP1250("všemi")}, {"se", CP1250("všemi")}},
      {{"z", CP1250("všech")}, {"ze", CP1250("všech")}},
      {{"Z", CP1250("vším")}, {"Ze", CP1250("vším")}},
      {{"se", CP1250("všemi")}, {"se", CP1250("všemi")}},
      {{"s", "vodou"}, {"s", "vodou"}},
      {{"ze", "vody"}, {"z", "vody"}},
      // A cluster left by a stem's dropped "e" ("pes", "den") and the
      // customary "ke mně", "ke všemu" take it; another word in "ps" does not,
      // and "ke" before such a word is not the "ku" of "ku Praze".
      {{"k", CP1250("psům")}, {"ke", CP1250("psům")}},
      {{"K", "psovi"}, {"Ke", "psovi"}},
      {{"k", "dni"}, {"ke", "dni"}},
      {{"k", CP1250("mně")}, {"ke", CP1250("mně")}},
      {{"k", CP1250("všemu")}, {"ke", CP1250("všemu")}},
      {{"k", CP1250("psaní")}, {"k", CP1250("psaní")}},
      {{"ke", CP1250("psům")}, {"ke", CP1250("psům")}},
  };
  for (const Case& c : cases) {
    MakeFirsts(c.in);
    EXPECT_EQ(VocalizePrepositions(Phrases()), 1);
    EXPECT_EQ(FirstTexts(), c.out) << c.in[0];
  }
}

// A phrase without a translation keeps its source word, which the
// preposition before it then sees.
TEST_F(GenerationStepsTest, PhraseWithoutVariantsKeepsItsWord) {
  MakeFirsts({"v", "-"});
  Phrases()[1].codes[0] = "Wien";
  EXPECT_NO_THROW(VocalizePrepositions(Phrases()));
  EXPECT_EQ(FirstTexts(), (Texts{"ve", "-"}));
}

TEST_F(GenerationStepsTest, SlovakVocalisedPrepositions) {
  struct Case {
    Texts in;
    Texts out;
  };
  const std::vector<Case> cases = {
      {{"v", "svojej"}, {"vo", "svojej"}},
      {{"V", "vnútri"}, {"Vo", "vnútri"}},
      {{"v", CP1250("februári")}, {"vo", CP1250("februári")}},
      {{"v", CP1250("systéme")}, {"v", CP1250("systéme")}},
      {{"v", CP1250("škole")}, {"v", CP1250("škole")}},
      {{"vo", CP1250("súbore")}, {"v", CP1250("súbore")}},
      {{"z", CP1250("systému")}, {"zo", CP1250("systému")}},
      {{"z", CP1250("šablóny")}, {"zo", CP1250("šablóny")}},
      {{"z", CP1250("všetkých")}, {"zo", CP1250("všetkých")}},
      {{"z", CP1250("okna")}, {"z", CP1250("okna")}},
      {{"zo", CP1250("disku")}, {"z", CP1250("disku")}},
      {{"s", CP1250("ženou")}, {"so", CP1250("ženou")}},
      {{"s", "mnou"}, {"so", "mnou"}},
      {{"s", "psom"}, {"so", "psom"}},
      {{"s", "otcom"}, {"s", "otcom"}},
      {{"S", CP1250("Petrom")}, {"S", CP1250("Petrom")}},
      {{"S", CP1250("sestrou")}, {"So", CP1250("sestrou")}},
      {{"k", "koncu"}, {"ku", "koncu"}},
      {{"k", CP1250("gazdovi")}, {"ku", CP1250("gazdovi")}},
      {{"k", "stolu"}, {"k", "stolu"}},
      {{"k", "mne"}, {"ku", "mne"}},
      {{"K", "Mne"}, {"Ku", "Mne"}},
      {{"ku", CP1250("mnohým")}, {"k", CP1250("mnohým")}},
      {{"ku", CP1250("súboru")}, {"k", CP1250("súboru")}},
      {{"k", CP1250("ôsmej")}, {"k", CP1250("ôsmej")}},
      {{"je v", "svojej"}, {"je vo", "svojej"}},
  };
  SetPair("EN", 0, 1);
  for (const Case& c : cases) {
    MakeFirsts(c.in);
    EXPECT_EQ(VocalizePrepositions(Phrases()), 1);
    EXPECT_EQ(FirstTexts(), c.out) << c.in[0] << " " << c.in[1];
  }
}

TEST_F(GenerationStepsTest, VocalisationOnlyForTheForwardDirection) {
  for (auto [code, reverse, slovak] : {std::tuple{"EN", 1, 0}, {"SK", 0, 0}}) {
    SetPair(code, reverse, slovak);
    MakeFirsts({"v", CP1250("Vídni")});
    EXPECT_EQ(VocalizePrepositions(Phrases()), 0);
    EXPECT_EQ(FirstTexts(), (Texts{"v", CP1250("Vídni")}));
  }
  SetPair("EN");
  MakeFirsts({"v", CP1250("Vídni")});
  Phrases()[0].replaced = 1;
  EXPECT_EQ(VocalizePrepositions(Phrases()), 1);
  EXPECT_EQ(FirstTexts()[0], "v");
}

TEST_F(GenerationStepsTest, AuxiliaryMovesToTheGermanAuxiliary) {
  SetPair("GR");
  MakePhrases(
      {{"Ich", {{CP1250("já"), "", ""}}}, {"habe", {{"", "", ""}}}, {"gegessen", {{"jsem jedl", "", "C"}}}});
  GenerateAuxiliaryForms(Phrases());
  EXPECT_EQ(FirstTexts(), (Texts{CP1250("já"), "jsem ", "jedl"}));

  // Slovak: the last entry that opens the text wins ("by ", not "by som ").
  SetPair("GR", 0, 1);
  MakePhrases({{"Ich", {{"ja", "", ""}}},
               {CP1250("hätte"), {{" ", "", ""}}},
               {"gegessen", {{"by som jedol", "", ""}}}});
  GenerateAuxiliaryForms(Phrases());
  EXPECT_EQ(FirstTexts(), (Texts{"ja", "by ", "som jedol"}));

  // An auxiliary after the verb, reached by the forward search.
  SetPair("GR");
  MakePhrases({{"gegessen", {{"jsem jedl", "", ""}}}, {"habe", {{" ", "", ""}}}});
  GenerateAuxiliaryForms(Phrases());
  EXPECT_EQ(FirstTexts(), (Texts{"jedl", "jsem "}));

  // An auxiliary with a translation of its own is passed over.
  MakePhrases({{"habe", {{CP1250("mám"), "", ""}}}, {"gegessen", {{"jsem jedl", "", ""}}}});
  GenerateAuxiliaryForms(Phrases());
  EXPECT_EQ(FirstTexts(), (Texts{CP1250("mám"), "jsem jedl"}));
}

TEST_F(GenerationStepsTest, CaseDigitSelectsTheCorrectedForm) {
  MakePhrases({{"to", {{"k", "", "3"}}}, {"mother", {{"matka", "&", "A"}}}, {".", {{".", "", ""}}}});
  BuildTargetPhrases(Phrases());
  corrections_ = {{"3matka", "matce"}};
  PassTable table = WithCorrections();
  ScopedPassTable scope(table);
  ApplyCaseAndImperative(Phrases());
  EXPECT_EQ(First(1).text, "matce");
  EXPECT_EQ(First(1).sourceText, "&$");
  EXPECT_EQ(Phrases()[1].fixed, 1);
  EXPECT_EQ(places_, (std::vector<int>{1}));  // the last word before the stop
}

TEST_F(GenerationStepsTest, SlashMarkFallsBackToTheBaseText) {
  MakePhrases({{"to", {{"k", "", "3"}}}, {"mother", {{"matce", "/", "A"}}}});
  BuildTargetPhrases(Phrases());
  Phrases()[1].SetItem(1, "inflected", 1, 0, "/", "A");
  PassTable table = WithCorrections();
  ScopedPassTable scope(table);
  ApplyCaseAndImperative(Phrases());
  EXPECT_EQ(First(1).text, "matce");
  EXPECT_EQ(Phrases()[1].fixed, 1);
}

TEST_F(GenerationStepsTest, ImperativeTakesItsCorrectedForm) {
  MakePhrases({{"Go", {{CP1250("jít"), "", "C"}}}, {"home", {{CP1250("domů"), "", "P"}}}, {".", {{".", "", ""}}}});
  Phrases()[0].parseInfo.tags = {"VA V IMP"};
  BuildTargetPhrases(Phrases());
  corrections_ = {{CP1250("5jít"), "jdi"}};
  PassTable table = WithCorrections();
  ScopedPassTable scope(table);
  ApplyCaseAndImperative(Phrases());
  EXPECT_EQ(First(0).text, "jdi");
  EXPECT_EQ(First(0).sourceText, "$");
  EXPECT_EQ(places_.front(), 0);
}

TEST_F(GenerationStepsTest, ATitlesOpeningVerbKeepsItsDictionaryForm) {
  // "Go home" without a stop is a title: Czech words it with the infinitive.
  MakePhrases({{"Go", {{CP1250("jít"), "", "C"}}}, {"home", {{CP1250("domů"), "", "P"}}}});
  Phrases()[0].parseInfo.tags = {"VA V IMP"};
  BuildTargetPhrases(Phrases());
  corrections_ = {{CP1250("5jít"), "jdi"}};
  PassTable table = WithCorrections();
  ScopedPassTable scope(table);
  ApplyCaseAndImperative(Phrases());
  EXPECT_EQ(First(0).text, CP1250("jít"));
  EXPECT_EQ(Phrases()[0].fixed, 0);
}

TEST_F(GenerationStepsTest, MarkedVariantsAreCorrected) {
  MakePhrases({{"a", {{"x", "", ""}}}, {"b", {{CP1250("starý"), "*", "B"}, {CP1250("nový"), "&$", "B"}}}});
  BuildTargetPhrases(Phrases());
  corrections_ = {{CP1250("starý"), CP1250("staré")}, {CP1250("nový"), CP1250("nové")}};
  PassTable table = WithCorrections();
  ScopedPassTable scope(table);
  CorrectMarkedVariants(Phrases());
  EXPECT_EQ(First(1).text, CP1250("staré"));
  EXPECT_EQ(Phrases()[1].items.GetAt(2).text, CP1250("nový"));  // already corrected
  EXPECT_EQ(Phrases()[1].replaced, 1);
  EXPECT_EQ(places_, (std::vector<int>{1}));
}

TEST_F(GenerationStepsTest, RomanceAdjectiveGoesBeforeItsNoun) {
  SetPair("FR");
  const std::vector<PhraseDesc> phrases = {{"une", {{"jedno", "", "0"}}},
                                           {"voiture", {{"auto", "", "A"}}},
                                           {"rouge", {{CP1250("červené"), "", "B"}}}};
  MakePhrases(phrases);
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 1);
  EXPECT_EQ(Codes(), (Texts{"une", "rouge", "voiture"}));

  std::vector<PhraseDesc> withNoun = phrases;
  withNoun.push_back({"maison", {{CP1250("dům"), "", "A"}}});
  MakePhrases(withNoun);
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 0);
  EXPECT_EQ(Codes(), (Texts{"une", "voiture", "rouge", "maison"}));

  SetPair("EN");
  MakePhrases(phrases);
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 0);

  // A sense without class letters moves when the lexicon reads the word
  // only as an adjective; a noun or verb reading beside it keeps it.
  SetPair("SP");
  struct Case {
    std::vector<uint32_t> features;
    bool moves;
  } cases[] = {{{0x2}, true}, {{0x2, 0x10}, false}, {{0x401}, false}, {{}, false}};
  for (const auto& c : cases) {
    MakePhrases({{"ficheros", {{"soubory", "", "A"}}}, {"especiales", {{CP1250("zvláštní"), "", " "}}}});
    for (uint32_t value : c.features) Phrases()[1].features.Add(value);
    EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), c.moves ? 1 : 0) << c.features.size();
    EXPECT_EQ(Codes()[0], c.moves ? "especiales" : "ficheros") << c.features.size();
  }
}

TEST_F(GenerationStepsTest, RomanceAdjectiveRowsGoBeforeTheirNoun) {
  SetPair("SP");
  // Phrases by code: a noun ("A"), adjectives ("B"), a classless noun the
  // lexicon reads only as a noun (feature 0x11 on "color"), and "no" made
  // silent as the next adjective's "ne-".
  struct Case {
    Texts codes;
    Texts moved;
  } cases[] = {
      {{"color", "real"}, {"real", "color"}},
      {{"firma", "no", "valida"}, {"no", "valida", "firma"}},
      {{"politica", "economica", "europea"}, {"europea", "economica", "politica"}},
      {{"ficheros", "grandes", "y", "rojos"}, {"grandes", "y", "rojos", "ficheros"}},
      // "and" right after the noun joins nouns, not adjectives.
      {{"ficheros", "y", "rojos"}, {"ficheros", "y", "rojos"}},
      // A noun after the adjectives may be theirs: nothing moves.
      {{"ficheros", "grandes", "politica"}, {"ficheros", "grandes", "politica"}},
      // A classless noun takes only an adjective its classes name.
      {{"color", "bare"}, {"color", "bare"}},
      // A possessive after a noun is the next noun's.
      {{"ficheros", "su", "politica"}, {"ficheros", "su", "politica"}},
      {{"ficheros", "su"}, {"ficheros", "su"}},
      // A participle with its agent stays after its noun.
      {{"ficheros", "grandes", "por"}, {"ficheros", "grandes", "por"}},
      // "no" before a verb is no adjective's.
      {{"firma", "no", "lee"}, {"firma", "no", "lee"}},
  };
  const std::map<std::string, VariantDesc> senses = {
      {"color", {"barva", "", " "}},        {"real", {CP1250("skutečná"), "", "B"}},
      {"firma", {"podpis", "", "A"}},       {"no", {" ", "", " "}},
      {"valida", {CP1250("neplatný"), "", "B"}}, {"politica", {"politika", "", "A"}},
      {"economica", {CP1250("hospodářská"), "", "B"}}, {"europea", {CP1250("evropská"), "", "B"}},
      {"ficheros", {"soubory", "", "A"}},   {"grandes", {CP1250("velké"), "", "B"}},
      {"y", {"a", "", "0"}},                {"rojos", {CP1250("červené"), "", "B"}},
      {"lee", {CP1250("čte"), "", "C"}},    {"bare", {"jeho", "", " "}},
      {"por", {"(7.p.)", "", "7"}},          {"su", {"jeho", "", "B"}}};
  for (const Case& c : cases) {
    std::vector<PhraseDesc> descs;
    for (const std::string& code : c.codes) descs.push_back({code, {senses.at(code)}});
    MakePhrases(descs);
    for (int i = 0; i < Phrases().GetSize(); ++i)
      if (Phrases()[i].codes[0] == "color") Phrases()[i].features.Add(0x11);
      else if (Phrases()[i].codes[0] == "bare") Phrases()[i].features.Add(0x2);
    EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), c.codes == c.moved ? 0 : 1) << c.codes[0];
    EXPECT_EQ(Codes(), c.moved) << c.codes[0];
  }
}

TEST_F(GenerationStepsTest, RomanceAdjectiveAfterABareDeComplementIsTheHeads) {
  // Phrases by code: nouns ("A"), adjectives ("B"), "de"/"di"/"d'" (case 2)
  // and "no" made silent as the next adjective's "ne-". Source words are
  // written without accents; their endings are what counts.
  struct Case {
    const char* pair;
    Texts codes;
    Texts moved;
  } cases[] = {
      // A negated adjective, one that judges the thing and one whose ending
      // fits the head only go before the head, past a chain of complements.
      {"SP", {"formato", "de", "hora", "no", "valido"}, {"no", "valido", "formato", "de", "hora"}},
      {"SP",
       {"caracter", "de", "nombre", "de", "clase", "invalido"},
       {"invalido", "caracter", "de", "nombre", "de", "clase"}},
      {"SP", {"nombre", "de", "funcion", "vacio"}, {"vacio", "nombre", "de", "funcion"}},
      {"IT",
       {"aggiornamenti", "di", "sicurezza", "importanti"},
       {"importanti", "aggiornamenti", "di", "sicurezza"}},
      {"IT", {"token", "di", "autenticazione", "scaduto"}, {"scaduto", "token", "di", "autenticazione"}},
      {"FR", {"bloc", "de", "peripherique", "requis"}, {"requis", "bloc", "de", "peripherique"}},
      // An ending that fits the nearer noun only, a plain adjective and a
      // participle of the nearer noun's gender stay with the nearer noun.
      {"SP", {"lista", "de", "archivos", "modificados"}, {"lista", "de", "modificados", "archivos"}},
      {"SP", {"cantidad", "de", "luz", "azul"}, {"cantidad", "de", "azul", "luz"}},
      {"SP", {"total", "de", "memoria", "consumida"}, {"total", "de", "consumida", "memoria"}},
      {"FR", {"erreur", "d'", "analyse", "generique"}, {"erreur", "d'", "generique", "analyse"}},
      // With an article the complement is no compound: the nearer noun's.
      {"SP",
       {"formato", "de", "la", "hora", "no", "valido"},
       {"formato", "de", "la", "no", "valido", "hora"}},
      // Nothing after the complement: nothing moves.
      {"SP", {"nombre", "de", "archivo"}, {"nombre", "de", "archivo"}},
  };
  const std::map<std::string, VariantDesc> senses = {{"de", {"(2.p.)", "", "2"}},
                                                     {"di", {"(2.p.)", "", "2"}},
                                                     {"d'", {"(2.p.)", "", "2"}},
                                                     {"la", {"", "", "0"}},
                                                     {"no", {" ", "", " "}},
                                                     {"formato", {CP1250("formát"), "", "A"}},
                                                     {"hora", {"hodina", "", "A"}},
                                                     {"valido", {CP1250("neplatný"), "", "B"}},
                                                     {"caracter", {"znak", "", "A"}},
                                                     {"nombre", {CP1250("jméno"), "", "A"}},
                                                     {"clase", {CP1250("třída"), "", "A"}},
                                                     {"invalido", {CP1250("neplatný"), "", "B"}},
                                                     {"funcion", {"funkce", "", "A"}},
                                                     {"vacio", {CP1250("prázdný"), "", "B"}},
                                                     {"aggiornamenti", {"aktualizace", "", "A"}},
                                                     {"sicurezza", {CP1250("bezpečnost"), "", "A"}},
                                                     {"importanti", {CP1250("důležitý"), "", "B"}},
                                                     {"token", {"token", "", "A"}},
                                                     {"autenticazione", {CP1250("ověření"), "", "A"}},
                                                     {"scaduto", {CP1250("vypršený"), "", "B"}},
                                                     {"bloc", {"blok", "", "A"}},
                                                     {"peripherique", {CP1250("zařízení"), "", "A"}},
                                                     {"requis", {CP1250("vyžadovaný"), "", "B"}},
                                                     {"lista", {"seznam", "", "A"}},
                                                     {"archivos", {"soubory", "", "A"}},
                                                     {"modificados", {CP1250("změněný"), "", "B"}},
                                                     {"cantidad", {CP1250("množství"), "", "A"}},
                                                     {"luz", {CP1250("světlo"), "", "A"}},
                                                     {"azul", {CP1250("modrý"), "", "B"}},
                                                     {"total", {CP1250("součet"), "", "A"}},
                                                     {"memoria", {CP1250("paměť"), "", "A"}},
                                                     {"consumida", {CP1250("spotřebovaný"), "", "B"}},
                                                     {"erreur", {"chyba", "", "A"}},
                                                     {"analyse", {CP1250("analýza"), "", "A"}},
                                                     {"generique", {"obecný", "", "B"}},
                                                     {"archivo", {"soubor", "", "A"}}};
  for (const Case& c : cases) {
    SetPair(c.pair);
    std::vector<PhraseDesc> descs;
    for (const std::string& code : c.codes) descs.push_back({code, {senses.at(code)}});
    MakePhrases(descs);
    EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), c.codes == c.moved ? 0 : 1) << c.codes[0];
    EXPECT_EQ(Codes(), c.moved) << c.codes[0];
  }
}

TEST_F(GenerationStepsTest, PositionMarks) {
  // Middle phrase whose variants carry only the start mark: variant 0 stays.
  MakePhrases({{"a", {{"a", "", ""}}},
               {"b", {{"first", "\"", ""}, {"second", "\"", ""}}},
               {"c", {{"c", "", ""}}},
               {"d", {{"d", "", ""}}}});
  BuildTargetPhrases(Phrases());
  ApplyPositionMarks(Phrases());
  EXPECT_EQ(First(1).text, "first");

  // Last phrase: the variant for the start or the inside does not fit, the
  // plain one is chosen and the sentence regenerated.
  MakePhrases({{"a", {{"a", "", ""}}}, {"b", {{"inside", "\"@", ""}, {"plain", "", ""}}}});
  BuildTargetPhrases(Phrases());
  ApplyPositionMarks(Phrases());
  EXPECT_EQ(First(1).text, "plain");

  // A fitting end mark leaves the phrase alone.
  MakePhrases({{"a", {{"a", "", ""}}}, {"b", {{"inside", "@", ""}, {"end", ";", ""}}}});
  BuildTargetPhrases(Phrases());
  ApplyPositionMarks(Phrases());
  EXPECT_EQ(First(1).text, "inside");
}

TEST_F(GenerationStepsTest, RuleResultsBecomeCodeZero) {
  MakePhrases({{"gonna", {}}, {"go", {}}});
  Phrases()[0].codes[1] = "gon";
  Phrases()[0].headword = "gonna";
  Phrases()[0].pendingCode = "going to";
  ApplyPhraseRuleResults(Phrases());
  EXPECT_EQ(Codes(), (Texts{"going to", "go"}));
  EXPECT_EQ(Phrases()[0].codes[1], "");
  EXPECT_EQ(Phrases()[0].headword, "");
  EXPECT_EQ(Phrases()[0].pendingCode, "");
}

}  // namespace

namespace {

// A word whose start-or-end translation does not fit, before a variant that
// opens a clause with a comma: the clause stands after a noun only.
struct ClauseAfterWordCase {
  const char* name;
  std::vector<PhraseDesc> before;  // the words before "who"
  std::string reading;             // first reading of the word right before
  const char* expected;
};
TRN_PRINT_FIELDS(ClauseAfterWordCase, 4)

class ClauseAfterWordTest : public GenerationStepsTest,
                            public ::testing::WithParamInterface<ClauseAfterWordCase> {};

TEST_P(ClauseAfterWordTest, OpensTheClauseOnlyAfterANoun) {
  const ClauseAfterWordCase& c = GetParam();
  std::vector<PhraseDesc> descs = c.before;
  descs.push_back({"who", {{"kdo", "\";", ""}, {CP1250(", který"), "", ""}}});
  descs.push_back({"sleeps", {{CP1250("spí"), "", "C"}}});
  descs.push_back({".", {}});
  MakePhrases(descs);
  const int prev = static_cast<int>(c.before.size()) - 1;
  // A unit merged without the parser keeps one empty reading.
  Phrases()[prev].parseInfo.tags = {c.reading};
  BuildTargetPhrases(Phrases());
  ApplyPositionMarks(Phrases());
  EXPECT_EQ(First(prev + 1).text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClauseAfterWordTest,
    ::testing::Values(
        ClauseAfterWordCase{"NounClass",
                            {{"I", {{CP1250("já"), "", "O"}}}, {"woman", {{CP1250("žena"), "", "A"}}}},
                            "",
                            CP1250(", který")},
        ClauseAfterWordCase{
            "VerbClass", {{"he", {{"on", "", "O"}}}, {"asked", {{CP1250("žádal"), "", "C"}}}}, "", "kdo"},
        ClauseAfterWordCase{"PronounClass",
                            {{"tell", {{CP1250("řekni"), "", "C"}}}, {"me", {{CP1250("mě"), "", "Q"}}}},
                            "",
                            "kdo"},
        ClauseAfterWordCase{"NoClassAfterArticle",
                            {{"the", {{"ten", "", ""}}}, {"man", {{CP1250("muž"), "", ""}}}},
                            "",
                            CP1250(", který")},
        ClauseAfterWordCase{"NoClassAfterVerb",
                            {{"I", {{CP1250("já"), "", "O"}}}, {"know", {{CP1250("vím"), "", ""}}}},
                            "",
                            "kdo"},
        ClauseAfterWordCase{
            "NoClassUnitWithArticle", {{"the people", {{CP1250("lidé"), "", ""}}}}, "", CP1250(", který")},
        ClauseAfterWordCase{"NoClassUnitWithPronoun", {{"I know", {{CP1250("vím"), "", ""}}}}, "", "kdo"},
        ClauseAfterWordCase{"NounReading",
                            {{"I", {{CP1250("já"), "", "O"}}}, {"man", {{CP1250("muž"), "", ""}}}},
                            "NH N SG",
                            CP1250(", který")},
        ClauseAfterWordCase{"VerbReadingOverClass",
                            {{"I", {{CP1250("já"), "", "O"}}}, {"asked", {{CP1250("žádal"), "", "A"}}}},
                            "VA V PAST",
                            "kdo"}),
    [](const ::testing::TestParamInfo<ClauseAfterWordCase>& info) { return std::string(info.param.name); });

}  // namespace

// A noun that opens the sentence gives the adjective moved before it its
// place: no space before, and the capital ("Memoria agotada": "Vyčerpaná
// paměť"); a silent negation between them shares the capital.
TEST_F(GenerationStepsTest, RomanceAdjectiveTakesTheOpeningPlace) {
  SetPair("SP");
  MakePhrases({{"Memoria", {{CP1250("paměť"), "", "A"}}}, {"agotada", {{CP1250("vyčerpaný"), "", "B"}}}});
  Phrases()[1].spaceBefore = " ";
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 1);
  EXPECT_EQ(Codes(), (Texts{"agotada", "Memoria"}));
  EXPECT_EQ(Phrases()[0].spaceBefore, "");
  EXPECT_EQ(Phrases()[1].spaceBefore, " ");
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Agotada");

  MakePhrases({{"Operaci\xF3n", {{"operace", "", "A"}}},
               {"no", {{" ", "", " "}}},
               {"permitida", {{CP1250("povolený"), "", "B"}}}});
  Phrases()[1].spaceBefore = " ";
  Phrases()[2].spaceBefore = " ";
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 1);
  EXPECT_EQ(Codes(), (Texts{"no", "permitida", "Operaci\xF3n"}));
  EXPECT_EQ(Phrases()[0].spaceBefore, "");
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "No");
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "Permitida");

  // Inside the sentence the spaces stay as they were, without a capital.
  MakePhrases({{"una", {{"", "", "0"}}},
               {"memoria", {{CP1250("paměť"), "", "A"}}},
               {"agotada", {{CP1250("vyčerpaný"), "", "B"}}}});
  Phrases()[1].spaceBefore = " ";
  Phrases()[2].spaceBefore = " ";
  EXPECT_EQ(MoveAdjectivesBeforeNouns(Phrases()), 1);
  EXPECT_EQ(Phrases()[1].spaceBefore, " ");
  EXPECT_EQ(Phrases()[2].spaceBefore, " ");
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "agotada");
}
