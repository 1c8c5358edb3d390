// Acceptance of the German-Czech pair the build writes beside the starter
// pair: the German lexicon in the shared morphology container analyses
// verb, noun and adjective forms to their lemmas, and trntool translates
// German sentences into Czech a reader accepts, through the German passes
// and the German sentence assembly.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/morphology.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "tests/starter_pair/source_pair_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class GermanPair : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TRN_GERMAN_PAIR_ON == 0) GTEST_SKIP() << "the German pair is switched off (TRN_BUILD_GERMAN_PAIR)";
    TRN_REQUIRE_STARTER_PAIR();
    ASSERT_TRUE(fs::exists(StarterPairFolder() / "GRCZ.DBF")) << "the German pair was not built in " << StarterPairFolder();
  }
};

// trntool's German-Czech translation of each sentence, one line each.
std::vector<std::string> TranslateLines(const std::vector<std::string>& sources) {
  std::string input;
  for (const std::string& source : sources) input += source + "\n";
  TempDir temp;
  WriteFileBytes(temp.Path() / "in.txt", input);
  std::string out;
  const int status = RunCommand("TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + TRN_BINARY_DIR +
                                    "/bin/trntool' translate --pair DE-CZ < '" + (temp.Path() / "in.txt").string() + "'",
                                &out);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.resize(sources.size());
  return lines;
}

TEST_F(GermanPair, TheLexiconAnalysesFormsToTheirLemmas) {
  ASSERT_EQ(InitMorphology("GR", (StarterPairFolder() / "MORPH.DAT").string(), 0), 1) << MorphologyError();
  SetReverseDirection(0);
  SelectLexicon(2);
  const struct {
    const char* word;
    const char* tag;
    const char* lemma;
  } cases[] = {
      {"liest", "V3s", "lesen"},      {"gelesen", "Dp", "lesen"},         {"las", "D3s", "lesen"},
      {CP1250("fängt"), "V3s", "fangen"}, {"angefangen", "Dp", "anfangen"}, {"macht", "V3s", "machen"},
      {"gemacht", "Dp", "machen"},    {"bist", "V2s", "sein"},            {CP1250("hätte"), "K3s", "haben"},
      {"hauses", "S2ns", "haus"},     {"tische", "S1mp", "tisch"},        {CP1250("schöne"), "A1", CP1250("schön")},
      {"an", "F", "an"},
      // One ending, two tags: each reading is reported.
      {"setzt", "V3s", "setzen"},     {"setzt", "V2p", "setzen"},         {"stellt", "V2p", "stellen"},
      {"stellt", "V3s", "stellen"},
  };
  for (const auto& c : cases) {
    const std::string wanted = std::string("*") + c.tag + "*";
    bool found = false;
    const std::vector<std::string> lines = Analyses(c.word);
    for (const std::string& line : lines) {
      const size_t tag = line.find(wanted);
      if (tag == std::string::npos) continue;
      const std::string bases = "," + line.substr(line.rfind('*') + 1) + ",";
      found = found || bases.find(std::string(",") + c.lemma + ",") != std::string::npos;
    }
    std::string all;
    for (const std::string& line : lines) all += line + " | ";
    EXPECT_TRUE(found) << c.word << " " << c.tag << " " << c.lemma << ": " << all;
  }
  // A word of no German lexicon line: no analysis.
  EXPECT_TRUE(Analyses("xqzt").empty());
  FreeMorphology();
}

TEST_F(GermanPair, TranslatesSentencesIntoCzech) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Ich lese ein Buch.", "Čtu knihu."},
                                      {"Das Haus ist sehr schön.", "Dům je velmi krásný."},
                                      {"Du trinkst Wasser.", "Piješ vodu."},
                                      {"Ich habe einen Hund.", "Mám psa."},
                                      {"Der Tisch ist neu.", "Stůl je nový."},
                                      // The perfect: the auxiliary goes, the participle carries the past.
                                      {"Sie hat das Buch gelesen.", "Četla knihu."},
                                      // The demonstrative agrees with its noun.
                                      {"Er liest dieses Buch.", "Čte tuto knihu."},
                                      {"Das Buch liegt in diesem Haus.", "Kniha se nachází v tomto domě."},
                                      // The future: "wird" goes, the infinitive carries the tense.
                                      {"Er wird das Buch lesen.", "Bude číst knihu."},
                                      {"Es gibt keine Datei.", "Neexistuje žádný soubor."},
                                  });
}

// Words in capitals (placeholders of messages, headings) are looked up as
// the capitalised noun first, then in small letters, and keep their capitals;
// an abbreviation the dictionary lacks stays as written.
TEST_F(GermanPair, WordsInCapitalsAreTranslatedAndKeepTheirCapitals) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Ich lese ein BUCH.", "Čtu KNIHU."},
                                      {"Es gibt keine DATEI.", "Neexistuje žádný SOUBOR."},
                                      // "Wert" the noun, not "wert" the adjective.
                                      {"Er hat einen neuen WERT.", "Má novou HODNOTU."},
                                      // The dropped article's capital goes to no later word.
                                      {"Der TISCH ist neu.", "STŮL je nový."},
                                      {"DAS HAUS IST SEHR SCHÖN.", "DŮM JE VELMI KRÁSNÝ."},
                                      {"Der Hund liest SSL.", "Pes čte SSL."},
                                  });
}

// A capitalised word no source gives is most often a noun ("Disks",
// "Header"), not a person's name: it is no subject of the verb, and the
// words after it are looked up.
TEST_F(GermanPair, AnUnknownCapitalisedWordIsNoNameThatSwallowsTheNextWords) {
  const std::vector<std::string> sources = {"Ich lese die Disks Ihres Satzes.", "Metalink Modus wird verwendet."};
  const std::vector<std::string> lines = TranslateLines(sources);
  EXPECT_TRUE(lines[0].starts_with("Čtu DISKS ")) << lines[0];
  EXPECT_EQ(lines[0].find("Satzes"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("režim"), std::string::npos) << lines[1];
}

// A compound the dictionary lacks splits into known parts: the last part is
// the head, a noun before it follows in the genitive; a linking "s" is
// dropped ("Version|s|modus"). A first part that names the head's kind, or
// an adjective, is the Czech adjective before it, in the head's gender.
TEST_F(GermanPair, CompoundsSplitIntoHeadAndGenitive) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Der Dateideskriptor ist neu.", "Popisovač souboru je nový."},
                             {"Der Benutzermodus ist neu.", "Uživatelský režim je nový."},
                             {"Ich lese die Eingabezeile.", "Čtu vstupní řádek."},
                             {"Der Versionsmodus ist neu.", "Režim verze je nový."},
                             {"Ich schreibe in die Standardausgabe.", "Píšu do standardního výstupu."},
                             {"Die Systemdatei ist neu.", "Systémový soubor je nový."},
                             {"Die Systemeinstellung ist neu.", "Systémové nastavení je nové."},
                             {"Der Konfigurationsordner ist leer.", "Konfigurační složka je prázdná."},
                             // The link "en" after a consonant makes the first part a plural;
                             // "n" after "-e" joins a singular.
                             {"Die Dateienliste ist leer.", "Seznam souborů je prázdný."},
                             {"Die Zeilenlänge ist neu.", "Délka řádku je nová."},
                             // An adjective as the first part stays one, in the head's gender.
                             {"Die Schnellsuche ist neu.", "Rychlé hledání je nové."},
                             {"Die Leerzeile ist neu.", "Prázdný řádek je nový."},
                             // A loanword's plural in "-en" ("Konto": "Konten").
                             {"Die Benutzerkonten wurden gelöscht.", "Uživatelské účty byly vymazány."},
                         });
}

// A compound written with hyphens has its head last: Czech puts the head
// first, a noun the dictionary knows after it in the genitive, an
// abbreviation as written. A hyphen before a word in small letters (an
// adjective's first part) leaves the order alone.
TEST_F(GermanPair, HyphenatedCompoundsPutTheirHeadFirst) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die WARC-Datei ist neu.", "Soubor WARC je nový."},
                                      {"Ich öffne die Protokoll-Datei.", "Otevřu soubor protokolu."},
                                      // Three parts, the adjective before them agreeing with the head.
                                      {"Ich lese die temporäre WARC-Protokoll-Datei.",
                                       "Čtu dočasný soubor WARC protokolu."},
                                  });
  // The first part, translated or not ("systémový", "SYSTEM"), stays first.
  const std::string line = TranslateLines({"Das ist eine system-kritische Datei."})[0];
  std::string lowered = line;
  for (char& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_LT(lowered.find("syst"), lowered.find("soubor")) << line;
}

// Frequent verbs and nouns whose senses through English lead astray
// ("anzeigen" through "signal", "brauchen" through "want") take their
// everyday Czech sense; the polite "Ihr" is "váš" as "Sie" is "vy".
TEST_F(GermanPair, FrequentWordsTakeTheirEverydaySense) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Er zeigt die Datei an.", "Zobrazí soubor."},
                   {"Sie müssen das Passwort angeben.", "Musíte zadat heslo."},
                   {"Wir brauchen eine neue Version.", "Potřebujeme novou verzi."},
                   {"Die Datei enthält das Passwort.", "Soubor obsahuje heslo."},
                   {"Ich lese Ihre Datei.", "Čtu váš soubor."},
                   {"Das Programm ist alt.", "Program je starý."},
                   {"Jemand hat die Datei gelöscht.", "Někdo vymazal soubor."},
                   // Expiring, failing, origins and resources of program messages.
                   {"Das Passwort ist abgelaufen.", "Heslo vypršelo."},
                   {"Das Passwort läuft morgen ab.", "Heslo vyprší zítra."},
                   {"Die Verbindung ist fehlgeschlagen.", "Spojení selhalo."},
                   {"Die Software stammt aus einer vertrauenswürdigen Quelle.",
                    "Software pochází ze spolehlivého zdroje."},
                   {"Die Ressource konnte nicht geschlossen werden.", "Prostředek nebylo možné uzavřít."},
                   {"Er hat das Buch bekommen.", "Získal knihu."},
                   {"Anonymer Zugriff wird nicht unterstützt.", "Anonymní přístup se nepodporuje."},
               });
}

// An infinitive used as a noun whose own noun leads astray takes the noun
// a program's reader expects; the verb itself keeps its senses.
TEST_F(GermanPair, InfinitivesUsedAsNounsSayTheActionNotAnotherThing) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Fehler beim Schreiben der Datei.", "Chyba při zápisu souboru."},
                             {"Fehler beim Zurücksetzen der Datei.", "Chyba při obnovení souboru."},
                             {"Fehler beim Ermitteln der Datei.", "Chyba při zjištění souboru."},
                             {"Fehler beim Bearbeiten der Datei.", "Chyba při úpravě souboru."},
                             {"Fehler beim Konvertieren der Datei.", "Chyba při převedení souboru."},
                             {"Die Erstellung der Datei ist fehlgeschlagen.", "Vytvoření souboru selhalo."},
                             {"Er schreibt die Datei.", "Píše soubor."},
                             {"Er hat die Datei geschrieben.", "Psal soubor."},
                         });
}

// Separable particles beyond the short ones ("hinzu", "bereit", "sicher")
// join their verb at the end of a main clause.
TEST_F(GermanPair, MoreSeparableParticlesJoinTheirVerb) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Er fügt die Datei hinzu.", "Přidá soubor."},
                   {"Das System stellt die Datei bereit.", "Systém poskytne soubor."},
                   // An adjective as the particle, where the joined verb is known.
                   {"Stellen Sie sicher, dass die Datei existiert.", "Zajistěte, že soubor existuje."},
                   {"Legen Sie das Format fest.", "Určete formát."},
               });
}

// A verb form two persons share takes the person its subject gives it.
TEST_F(GermanPair, AFormTwoPersonsShareAgreesWithItsSubject) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Das Programm setzt den Wert.", "Program nastaví hodnotu."},
                                      {"Ihr setzt den Wert.", "Nastavíte hodnotu."},
                                  });
}

// "um ... zu" + infinitive is a purpose: "aby" with the main clause's
// person and the past participle, the verb right behind it.
TEST_F(GermanPair, APurposeClauseSaysAbyInTheMainClausesPerson) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Drücken Sie die Taste, um die Datei zu speichern.",
                                       "Stiskněte klávesu, abyste uložili soubor."},
                                      {"Wir brauchen Zeit, um das Buch zu lesen.", "Potřebujeme čas, abychom četli knihu."},
                                      {"Du brauchst Zeit, um das Buch zu lesen.", "Potřebuješ čas, abys četl knihu."},
                                      {"Sie brauchen ein Passwort, um die Datei zu öffnen.",
                                       "Potřebujete heslo, abyste otevřeli soubor."},
                                  });
  const std::vector<std::string> out = TranslateLines({
      // Opening the sentence, before its main clause.
      CP1250("Um das Buch zu lesen, brauche ich Zeit."),
      // No person in the main clause: the infinitive stays.
      CP1250("Die Taste drücken, um die Datei zu speichern."),
      // "um" before a time and "zu" before a place are prepositions.
      CP1250("Er kam um fünf Uhr zu Hause an."),
  });
  EXPECT_EQ(out[0].rfind("Abych " + std::string(CP1250("četl knihu,")), 0), 0u) << out[0];
  EXPECT_NE(out[1].find(CP1250(", aby uložit soubor.")), std::string::npos) << out[1];
  EXPECT_EQ(out[2].find("aby"), std::string::npos) << out[2];
}

// "können" with a passive, or opening a message with no subject, says what
// is possible: Czech says it impersonally with the infinitive.
TEST_F(GermanPair, WhatCanBeDoneIsSaidImpersonally) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Die Datei kann nicht gelesen werden.", "Soubor nelze číst."},
          {"Die Datei kann gelesen werden.", "Soubor lze číst."},
          {"Die Datei konnte nicht gelesen werden.", "Soubor nebylo možné číst."},
          // "nicht" away from the participle negates as well.
          {"Die Datei kann heute nicht gelesen werden.", "Soubor nelze dnes číst."},
          {"Kann die Datei nicht lesen.", "Nelze číst soubor."},
          // With a subject it is the person's ability.
          {"Er kann die Datei nicht lesen.", "Nemůže číst soubor."},
          // "muss" is no possibility.
          {"Die Datei muss gelesen werden.", "Soubor se musí číst."},
          // The passive's subject is the object of the Czech infinitive.
          {"Die Bibliothek konnte nicht initialisiert werden.", "Knihovnu nebylo možné inicializovat."},
          {"Die neue Option kann nicht verwendet werden.", "Novou volbu nelze použít."},
          {"Der Benutzer konnte nicht gefunden werden.", "Uživatele nebylo možné najít."},
          {"Eine Sitzung kann heute nicht geöffnet werden.", "Relaci nelze dnes otevřít."},
          {"Die Seite kann gelesen werden.", "Stranu lze číst."},
      });
}

// "sein" closing a clause after a modal is the infinitive "být", over a
// list of numbers with its commas; the possessive before a noun stays.
TEST_F(GermanPair, SeinAfterAModalIsTheInfinitive) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Die Position muss 16, 32 oder 64 sein.", "Pozice musí být 16, 32 nebo 64."},
                             {"Die Art kann nur 0, 1 oder 2 sein.", "Způsob může být jen 0, 1 nebo 2."},
                             {"Der Wert muss eine ganze Zahl sein.", "Hodnota musí být celé číslo."},
                         });
  const std::string line = TranslateLines({"Er liest sein Buch."})[0];
  EXPECT_NE(line.find("jeho"), std::string::npos) << line;
}

// The old spelling's "ß" after a short vowel reads as the current "ss".
TEST_F(GermanPair, OldSpellingReadsLikeTheCurrentOne) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Datei muß gelesen werden.", "Soubor se musí číst."},
                                      {"Er sagt, dass die Datei neu ist.", "Mluví, že soubor je nový."},
                                      {"Er sagt, daß die Datei neu ist.", "Mluví, že soubor je nový."},
                                  });
}

// An infinitive that is also a noun's plural ("anzeigen", "Anzeigen") ends a
// command like any other: the verb goes first, its object after it.
TEST_F(GermanPair, AnInfinitiveThatIsAlsoAPluralEndsACommand) {
  const std::vector<std::string> sources = {"Die Datei anzeigen.", "Die Datei zeigen."};
  const std::vector<std::string> lines = TranslateLines(sources);
  for (size_t k = 0; k < sources.size(); ++k)
    EXPECT_TRUE(lines[k].ends_with(" soubor.")) << sources[k] << " -> " << lines[k];
}

// A verb the English pair translates mostly by nouns ("input", "signal")
// still takes a Czech verb: a command opens with an infinitive.
TEST_F(GermanPair, AVerbTakesAVerbSenseWhereTheEnglishWordIsMostlyANoun) {
  const std::vector<std::string> sources = {"Das Passwort eingeben.", "Die Datei anzeigen."};
  const std::vector<std::string> lines = TranslateLines(sources);
  for (size_t k = 0; k < sources.size(); ++k) {
    const std::string verb = lines[k].substr(0, lines[k].find(' '));
    EXPECT_TRUE(verb.ends_with("t") || verb.ends_with("ci")) << sources[k] << " -> " << lines[k];
  }
  EXPECT_EQ(lines[0], "Zadat heslo.");
}

// A command's infinitive goes first; objects joined by "oder"/"und" stay
// with the one verb after them, commands joined so each put their own first.
TEST_F(GermanPair, CommandsJoinedByUndOderEachPutTheirVerbFirst) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Das Buch oder die Datei lesen.", "Číst knihu nebo soubor."},
                             {"Das Buch lesen und die Datei schreiben.", "Číst knihu a psát soubor."},
                             // Capitalised, "Schreiben" is a noun and ends no command.
                             {"Das Lesen und Schreiben erlauben.", "Povolit čtení a zápis."},
                         });
}

// The finite verb that ends a subordinate clause goes behind its subject
// (or behind the word that opens the clause), as Czech orders it.
TEST_F(GermanPair, AVerbLastClauseTakesTheCzechOrder) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Er sagt, dass die Datei neu ist.", "Mluví, že soubor je nový."},
                                      // The pronoun subject goes; the object stays behind the verb.
                                      {"Er sagt, dass er die Datei liest.", "Mluví, že čte soubor."},
                                      {"Ich lese, wenn die Datei neu ist.", "Čtu, když soubor je nový."},
                                  });
}

// A relative pronoun opening a clause whose verb stands last becomes
// "který" in the gender and number of the Czech noun before the comma (not
// the German one: "die Datei" is "soubor"), as the clause's subject in the
// nominative, beside another subject in the accusative, "dem" in the
// dative. An article after a comma stays an article.
TEST_F(GermanPair, RelativePronounsBecomeKteryAgreeingWithTheCzechNoun) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Datei, die er liest, ist neu.", "Soubor, který čte, je nový."},
                                      {"Ich lese das Buch, das er schreibt.", "Čtu knihu, kterou píše."},
                                      {"Der Schlüssel, der die Datei öffnet, ist neu.",
                                       "Klíč, který soubor otevře, je nový."},
                                      {"Der Benutzer, dem die Datei gehört, ist neu.",
                                       "Uživatel, kterému soubor patří, je nový."},
                                      {"Er sagt, die Datei ist neu.", "Mluví, soubor je nový."},
                                  });
  const std::string plural = TranslateLines({"Die Dateien, die er liest, sind neu."})[0];
  EXPECT_TRUE(plural.starts_with("Soubory, které čte, jsou")) << plural;
}

// An adjective that ends a clause after a form of "sein" agrees with the
// Czech noun of the subject, whatever the German noun's gender, and not
// with a noun in between.
TEST_F(GermanPair, APredicateAdjectiveAgreesWithTheCzechSubject) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Größe ist ungültig.", "Velikost je neplatná."},
                                      {"Das Buch ist neu.", "Kniha je nová."},
                                      {"Die Dateien sind neu.", "Soubory jsou nové."},
                                      {"Der Schlüssel ist auf diesem System nicht verfügbar.",
                                       "Klíč není na tomto systému dostupný."},
                                  });
}

// A separable particle or "nicht" that goes silent before a punctuation mark
// leaves no space before the mark.
TEST_F(GermanPair, ASilentWordLeavesNoSpaceBeforePunctuation) {
  const std::vector<std::string> sources = {"Bitte geben Sie das Passwort ein.", "Er gibt das Buch ein, und er liest.",
                                            "Er liest das Buch nicht."};
  const std::vector<std::string> lines = TranslateLines(sources);
  for (size_t k = 0; k < sources.size(); ++k) {
    EXPECT_FALSE(lines[k].empty()) << sources[k];
    EXPECT_EQ(lines[k].find(" ."), std::string::npos) << sources[k] << " -> " << lines[k];
    EXPECT_EQ(lines[k].find(" ,"), std::string::npos) << sources[k] << " -> " << lines[k];
  }
}

// "fortzufahren", "anzuzeigen": "zu" written inside the word after the
// separable particle is read as "zu" + the infinitive, so a purpose clause
// says "aby" and an infinitive clause opens with its verb.
TEST_F(GermanPair, AZuInfinitiveWrittenAsOneWordIsZuAndItsVerb) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Drücken Sie eine Taste, um fortzufahren.",
                                       "Stiskněte klávesu, abyste pokračovali."},
                                      {"Um die Datei anzuzeigen, drücken Sie die Taste.",
                                       "Abyste zobrazili soubor, stiskněte klávesu."},
                                  });
  const std::string clause = TranslateLines({CP1250("Sie haben vergessen, die Datei anzuzeigen.")})[0];
  EXPECT_NE(clause.find(CP1250(", zobrazit soubor.")), std::string::npos) << clause;
}

// "zu" + infinitive ending a clause with no verb or subject of its own:
// Czech opens the clause with the infinitive, a short object pronoun right
// behind it; in a purpose clause the pronoun stands between "aby" and the
// verb. "es", "sie", "ihn" there are objects, "sie" by the Czech noun it
// stands for.
TEST_F(GermanPair, AnInfinitiveClauseOpensWithItsVerbAndItsPronounIsAnObject) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Drücken Sie die Taste, um es zu speichern.",
                                       "Stiskněte klávesu, abyste to uložili."},
                                      {"Um sie zu speichern, drücken Sie die Taste.",
                                       "Abyste je uložili, stiskněte klávesu."},
                                  });
  const struct {
    const char* source;
    const char* part;
  } cases[] = {
      {CP1250("Versuchen Sie, es erneut zu öffnen."), CP1250(", otevřít to znovu.")},
      // "die Datei" -> "soubor": the masculine object "ho".
      {CP1250("Die Datei ist groß, versuchen Sie nicht, sie zu öffnen."), CP1250(", otevřít ho.")},
      {CP1250("Es ist nötig, das Programm zu starten."), ", spustit program."},
  };
  for (const auto& c : cases) {
    const std::string out = TranslateLines({c.source})[0];
    EXPECT_NE(out.find(c.part), std::string::npos) << c.source << " -> " << out;
  }
  // A clause with a subject of its own keeps its verb where it was.
  const std::string own = TranslateLines({CP1250("Ich glaube, er versucht zu lesen.")})[0];
  EXPECT_EQ(own.find(CP1250(", číst")), std::string::npos) << own;
}

// "sein" + the participle of a verb that takes "haben" says a state: Czech
// "být" + the short passive participle agreeing with the subject, "worden"
// its past; the verbs that take "sein" keep the perfect.
TEST_F(GermanPair, SeinWithAParticipleSaysAStateInTheCzechPassive) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Option ist nicht erlaubt.", "Volba není povolena."},
                   {"Die Dateien sind gespeichert.", "Soubory jsou uloženy."},
                   {"Das Programm ist installiert.", "Program je nainstalován."},
                   {"Der Schlüssel war gespeichert.", "Klíč byl uložen."},
                   {"Die Datei ist nicht geändert worden.", "Soubor nebyl změněn."},
                   // The noun after "nach" is no subject.
                   {"Nach dem Namen sind Optionen nicht erlaubt.", "Po jméně nejsou volby povoleny."},
                   {"Es ist nicht erlaubt.", "Není povoleno."},
                   // The past of the "werden" passive says the same.
                   {"Die Verbindung wurde abgebrochen.", "Spojení bylo zrušeno."},
                   {"Die Datei wurde nicht gefunden.", "Soubor nebyl nalezen."},
                   {"Wurde nicht gefunden.", "Nebylo nalezeno."},
                   // Perfects: "fehlschlagen" takes "sein", "speichern" "haben".
                   {"Der Vorgang ist fehlgeschlagen.", "Operace selhala."},
                   {"Ich habe die Datei gespeichert.", "Uložil jsem soubor."},
               });
  const std::vector<std::string> out = TranslateLines({CP1250("Ich glaube, dass die Datei nicht geändert worden ist."),
                                                       // A pronoun subject gives no gender to agree with.
                                                       "Er wurde gefunden."});
  EXPECT_NE(out[0].find(CP1250("že soubor nebyl změněn.")), std::string::npos) << out[0];
  EXPECT_EQ(out[1].find("nalezeno"), std::string::npos) << out[1];
}

// A compound of three nouns with no headword for its first two parts puts
// its head first and the other two after it in the genitive, the middle
// one first; a part the dictionary gives as a noun and its genitive is
// declined in its first word.
TEST_F(GermanPair, ThreePartCompoundsPutTheirHeadFirst) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Die Datenbankverbindungsdatei fehlt.", "Soubor spojení databáze chybí."},
                             {"Die Paketlistendatei fehlt.", "Soubor seznamu balíku chybí."},
                         });
  const std::string multiword = TranslateLines({CP1250("Die Dateisystemgröße ist falsch.")})[0];
  EXPECT_TRUE(multiword.starts_with(CP1250("Velikost systému souborů"))) << multiword;
}

// A conjunction that is also a preposition or an adverb, opening a clause
// whose verb stands last, takes the Czech conjunction; as a preposition it
// keeps its sense.
TEST_F(GermanPair, ConjunctionsThatAreAlsoPrepositionsOpenTheirClause) {
  const struct {
    const char* source;
    const char* part;
  } cases[] = {
      // trntool answers a line of plain ASCII in UTF-8, one in the code
      // page in the code page.
      {"Das Programm endet, nachdem die Datei fehlt.", ", poté, co soubor"},
      {CP1250("Das Programm endet, während die Datei fehlt."), CP1250(", zatímco soubor")},
      {"Das Programm endet, sobald die Datei fehlt.", ", jakmile soubor"},
      {"Das Programm endet, da die Datei fehlt.", ", protože soubor"},
      {"Da die Datei fehlt, endet das Programm.", "Protože soubor"},
  };
  for (const auto& c : cases) {
    const std::string out = TranslateLines({c.source})[0];
    EXPECT_NE(out.find(c.part), std::string::npos) << c.source << " -> " << out;
  }
  const std::string preposition = TranslateLines({CP1250("Während des Downloads ist ein Fehler aufgetreten.")})[0];
  EXPECT_EQ(preposition.find(CP1250("Zatímco")), std::string::npos) << preposition;
}

// The perfect's participle and the Czech past of a finite German past take
// the gender of a noun subject's Czech noun.
TEST_F(GermanPair, ThePerfectAgreesWithItsNounSubject) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Die Verbindung ist fehlgeschlagen.", "Spojení selhalo."},
                             {"Ein Fehler ist aufgetreten.", "Chyba nastala."},
                             {"Die Frau hat das Buch gelesen.", "Žena četla knihu."},
                             {"Die Verbindung scheiterte.", "Spojení selhalo."},
                             {"Das Öffnen der Datei schlug fehl.", "Otevření souboru selhalo."},
                             {"Die Seite war leer.", "Strana byla prázdná."},
                             {"Die Anwendung konnte die Datei nicht lesen.", "Aplikace nemohla číst soubor."},
                             {"Der Benutzer öffnete die Datei.", "Uživatel otevřel soubor."},
                         });
}

// A finite form right after the subject pronoun it agrees with is the verb,
// not its adjective homograph ("weiß": "bílý").
TEST_F(GermanPair, AFormAfterItsSubjectPronounIsTheVerb) {
  const struct {
    const char* source;
    const char* part;
  } cases[] = {
      {CP1250("Ich weiß das."), CP1250("Vím")},
      {CP1250("Er weiß, dass die Datei fehlt."), CP1250("Ví, že soubor")},
  };
  for (const auto& c : cases) {
    const std::string out = TranslateLines({c.source})[0];
    EXPECT_NE(out.find(c.part), std::string::npos) << c.source << " -> " << out;
    EXPECT_EQ(out.find(CP1250("bílý")), std::string::npos) << c.source << " -> " << out;
  }
}

// A masculine or neuter noun whose plural is spelled like its singular is
// plural where its determiner, a number or its verb says so, and singular
// where nothing does.
TEST_F(GermanPair, APluralSpelledLikeItsSingularFollowsItsDeterminerNumberOrVerb) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Fehler sind aufgetreten.", "Chyby nastaly."},
                                      {"Der Fehler ist aufgetreten.", "Chyba nastala."},
                                      {"Zwei Fehler wurden gefunden.", "Dvě chyby byly nalezeny."},
                                  });
  const struct {
    const char* source;
    const char* part;
  } cases[] = {
      // trntool answers a line of plain ASCII in UTF-8.
      {"3 Fehler wurden gefunden.", "3 chyby"},
      {"Die neuen Benutzer wurden angelegt.", "uživatelé"},
      {"Benutzer sind angemeldet.", "Uživatelé"},
      {"SSL wird ausgeschaltet, nachdem Fehler aufgetreten sind.", "chyby nastaly"},
  };
  for (const auto& c : cases) {
    const std::string out = TranslateLines({c.source})[0];
    EXPECT_NE(out.find(c.part), std::string::npos) << c.source << " -> " << out;
  }
}

// A participle takes its verb's senses: one whose own headword is an adverb
// ("ausgeschaltet": "off") and one of a verb the lexicon knows only as a
// noun ("herunterladen").
TEST_F(GermanPair, AParticipleTakesItsVerbsSenses) {
  ASSERT_EQ(InitMorphology("GR", (StarterPairFolder() / "MORPH.DAT").string(), 0), 1) << MorphologyError();
  SetReverseDirection(0);
  SelectLexicon(2);
  const struct {
    const char* word;
    const char* infinitive;
  } cases[] = {
      {"ausgeschaltet", "ausschalten"},
      {"heruntergeladen", "herunterladen"},
      {"Heruntergeladen", "herunterladen"},
      {"geladen", "laden"},
      // No participle: a noun, an infinitive, a particle before no "ge".
      {CP1250("Gerät"), ""},
      {"herunterladen", ""},
      {"herunterzuladen", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GermanParticipleInfinitive(c.word), c.infinitive) << c.word;
  FreeMorphology();
  ExpectPairTranslations("DE-CZ", {
                                      {"SSL wird ausgeschaltet.", "SSL se vypne."},
                                      {"Das Gerät ist ausgeschaltet.", "Zařízení je vypnuto."},
                                  });
  const std::string downloaded = TranslateLines({"Die Pakete wurden heruntergeladen."})[0];
  EXPECT_NE(downloaded.find("staženy"), std::string::npos) << downloaded;
}

// "Rechte" in program text are the rights of access, "právo"; after a
// plural determiner the form is the plural of "Recht", not the feminine
// "die Rechte" it also spells. A noun of its own that another noun's
// plural spells ("Liste") keeps the lexicon's reading.
TEST_F(GermanPair, RightsAreTheRightsOfAccess) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Sie haben keine Rechte.", "Nemáte žádná práva."},
                                      {"Die Rechte wurden geändert.", "Práva byla změněna."},
                                  });
  const std::string list = TranslateLines({"Die Liste der Dateien ist leer."})[0];
  EXPECT_EQ(list.rfind("Seznam ", 0), 0u) << list;
}

// "es" or "sie" after a verb whose subject stands before it is the verb's
// object: the verb keeps its subject's person ("Já nečte to" before).
TEST_F(GermanPair, APronounAfterAVerbWithItsSubjectIsItsObject) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Ich lese es nicht.", "Nečtu to."},
                                      {"Wir lesen es nicht.", "Nečteme to."},
                                      {"Ich sehe sie.", "Zobrazím ji."},
                                      {"Das Programm speichert es nicht.", "Program neuloží to."},
                                      // No subject before the verb: "er" after it is the subject.
                                      {"Er liest es.", "Čte to."},
                                  });
}

// A Czech short passive for the verbs in "-hnout", "-knout", "-žít" and
// "-vřít", whose stem changes or whose ending no rule covered before.
TEST_F(GermanPair, ThePassiveOfVerbsThatChangeTheirStem) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Dateien wurden heruntergeladen.", "Soubory byly staženy."},
                                      {"Das Dokument wurde gedruckt.", "Dokument byl vytištěn."},
                                      {"Die Datei ist heruntergeladen.", "Soubor je stažen."},
                                  });
}

// An article in the genitive after a noun makes the Czech genitive, over
// adjectives and through nouns in "-nis" ("des Verzeichnisses"); "einer"
// and "eines" as indefinite articles say nothing.
TEST_F(GermanPair, AGenitiveArticleAfterANounSaysTheCzechGenitive) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Größe der Datei ist falsch.", "Velikost souboru je chybná."},
                   {"Die Liste der Dateien ist leer.", "Seznam souborů je prázdný."},
                   {"Die Kopie des neuen Schlüssels.", "Kopie nového klíče."},
                   {"Der Inhalt eines Verzeichnisses ist leer.", "Obsah adresáře je prázdný."},
                   {"Der Name darf nicht mit einer Ziffer beginnen.", "Jméno nesmí začít s číslicí."},
               });
  // "der" after a verb is no genitive.
  const std::string out = TranslateLines({"Dann öffnet der Benutzer die Datei."})[0];
  EXPECT_EQ(out.find("uživatelů"), std::string::npos) << out;
}

// "von" after a noun, with no article, stands for the genitive; after a
// form of "werden" "von" and "durch" name the passive's agent, which Czech
// says in the instrumental after the participle. With an article, or
// opening a range, "von" keeps its sense of "from".
TEST_F(GermanPair, VonSaysTheGenitiveOrThePassivesAgent) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Liste von Dateien ist leer.", "Seznam souborů je prázdný."},
                   {"Die Größe von neuen Dateien ist falsch.", "Velikost nových souborů je chybná."},
                   {"Der Inhalt vom Verzeichnis ist leer.", "Obsah adresáře je prázdný."},
                   {"Die Datei wurde vom Benutzer gelöscht.", "Soubor byl vymazán uživatelem."},
                   {"Die Datei wurde von dem Programm erstellt.", "Soubor byl vytvořen programem."},
                   {"Die Option wird durch das System nicht unterstützt.", "Volba se nepodporuje systémem."},
               });
  // A verb of removing or getting takes the "von" phrase as its source.
  const std::vector<std::string> lines = TranslateLines({"Das Programm liest Daten von der Festplatte.",
                                                         "Er kopiert die Dateien von Montag bis Freitag.",
                                                         "Sie dürfen Dateien vom Server löschen."});
  EXPECT_EQ(lines[0].find("data pevného disku"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("od "), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2].find("soubory serveru"), std::string::npos) << lines[2];
}

// A participle with an adjective's ending before its noun is the Czech
// passive adjective of its verb, declined with the noun; an adjective the
// dictionary gives the form itself ("bekannt") is no participle.
TEST_F(GermanPair, AParticipleBeforeItsNounIsThePassiveAdjective) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Die geänderte Datei ist groß.", "Změněný soubor je velký."},
                             {"Die gespeicherten Dateien wurden gelöscht.", "Uložené soubory byly vymazány."},
                             {"Die Größe der heruntergeladenen Datei.", "Velikost staženého souboru."},
                             {"Die angegebene Datei existiert nicht.", "Zadaný soubor neexistuje."},
                         });
  const std::string known = TranslateLines({"Die bekannten Fehler sind behoben."})[0];
  EXPECT_EQ(known.find("přiznan"), std::string::npos) << known;
}

// "sollte", "sollten" say what is advisable: the Czech conditional of
// "mít", in the subject's person ("Měli jste" and "když" before).
TEST_F(GermanPair, TheSubjunctiveOfSollenIsTheConditionalOfMit) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Sie sollten die Datei speichern.", "Měli byste uložit soubor."},
                                      {"Er sollte das wissen.", "Měl by vědět ."},
                                      {"Ich sollte gehen.", "Měl bych jít."},
                                      {"Das Programm sollte nicht laufen.", "Program by neměl jít."},
                                  });
}

// "soll" is the modal "mít", not the dictionary's particle "prý". A clause
// that puts its verbs last says its modal and the infinitive (or the
// passive) near its front, as a main clause does: behind the subject, or
// the passive's "se" right behind the opening word; "können" of a passive
// is "lze", negated "nelze".
TEST_F(GermanPair, AModalEndingItsClauseComesFirstInCzech) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Das Programm soll die Datei lesen.", "Program má číst soubor."},
          {"Die Datei soll gelesen werden.", "Soubor se má číst."},
          {"Ich lese, wenn das Programm die Datei lesen kann.", "Čtu, když program může číst soubor."},
          {"Er sagt, dass er die Datei lesen muss.", "Mluví, že musí číst soubor."},
          {"Er liest das Buch, das er lesen soll.", "Čte knihu, kterou má číst."},
          {"Die Datei, die gelesen werden soll.", "Soubor, který se má číst."},
          {"Legt fest, ob die Datei gelöscht werden soll.", "Určí, zda se má vymazat soubor."},
          {"Das Symbol, das verwendet werden kann.", "Symbol, který lze použít."},
          {"Das Symbol, das nicht verwendet werden kann.", "Symbol, který nelze použít."},
          {"Ich weiß, dass die Datei nicht gelesen werden kann.", "Vím, že nelze číst soubor."},
      });
}

// A message without a finite verb whose noun subject a participle ends says
// what happened: "být" in the past and the short passive, agreeing with the
// subject and negated by "nicht" or by "kein" before the subject. A
// subordinate clause's finite verb spelled like a participle is left alone.
TEST_F(GermanPair, AMessageOfANounAndAParticipleSaysWhatHappened) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Dateiname nicht angegeben.", "Název souboru nebyl zadán."},
                                      {"Datei nicht gefunden.", "Soubor nebyl nalezen."},
                                      {"Datei gespeichert.", "Soubor byl uložen."},
                                      {"Keine Fehler gefunden.", "Žádné chyby nebyly nalezeny."},
                                  });
  const std::string out = TranslateLines({"Es ist nicht sicher, dass die Signatur dem Besitzer gehört."})[0];
  EXPECT_NE(out.find("patří"), std::string::npos) << out;
}

// "kein" negates the Czech verb as well: a plural verb spelled like the
// infinitive that the clause goes on after, and in a clause whose verbs
// stand last the auxiliary or modal that closes it.
TEST_F(GermanPair, KeinNegatesTheVerbThatEndsItsClause) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Keine Pakete benötigen eine Aktualisierung.", "Žádné balíky nepotřebují aktualizaci."},
          {"Wenn keine Datei gefunden wurde, ist es gut.", "Když žádný soubor nebyl nalezen, je to dobře."},
          {"Der Grund ist, dass keine Datei erzeugt werden konnte.",
           "Důvod je, že nebylo možné vytvořit soubor."},
          {"Ich weiß, dass er keine Zeit hat.", "Vím, že nemá žádný čas."},
      });
}

// A passive main clause after a clause before it opens with its verb and
// says "se" second ("Když ..., použije se vstup"), "nicht" negating it.
TEST_F(GermanPair, APassiveAfterAClauseOpensWithItsVerb) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Wenn die Datei fehlt, wird die Eingabe verwendet.",
                                       "Když soubor chybí, použije se vstup."},
                                      {"Wenn die Datei fehlt, wird die Eingabe nicht verwendet.",
                                       "Když soubor chybí, nepoužije se vstup."},
                                      // Without a clause before it "se" keeps the second place.
                                      {"Die Eingabe wird verwendet.", "Vstup se použije."},
                                  });
}

// "es" that opens a passive clause only holds the subject's place: Czech
// opens with the verb ("Ono se zkontroluje" before).
TEST_F(GermanPair, APlaceholderEsBeforeThePassiveSaysNothing) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Es wird geprüft, ob die Datei existiert.",
                                       "Zkontroluje se, zda soubor existuje."},
                                      {"Es wird nicht gelöscht.", "Nevymaže se."},
                                      {"Die Datei wird gelöscht.", "Soubor se vymaže."},
                                  });
}

// The capitalised "Sie" after its finite verb, or opening a clause after its
// conjunction with the verb last, is the polite "you": Czech says the verb's
// second person plural alone, the past and the conditional with their
// auxiliary second ("Uložili jste", never "Jste uložili").
TEST_F(GermanPair, ThePoliteSieGivesItsVerbTheSecondPersonPlural) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Hier finden Sie die Datei.", "Tady najdete soubor."},
                                      {"Jetzt können Sie die Datei kopieren.", "Teď můžete kopírovat soubor."},
                                      {"Können Sie die Datei öffnen?", "Můžete otevřít soubor?"},
                                      {"Haben Sie die Datei gespeichert?", "Uložili jste soubor?"},
                                      {"Möchten Sie die Datei speichern?", "Chtěli byste uložit soubor?"},
                                      {"Sie können die Datei lesen.", "Můžete číst soubor."},
                                  });
  const std::string out = TranslateLines({"Wenn Sie die Datei speichern, ist sie sicher."})[0];
  EXPECT_EQ(out.rfind("Když uložíte soubor,", 0), 0u) << out;
}

// "es" after a polite command is its object "to"; the command keeps its
// person ("Zkusit to" before).
TEST_F(GermanPair, APoliteCommandKeepsItsPersonBeforeEs) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Öffnen Sie es.", "Otevřete to."},
                                      {"Bitte versuchen Sie es später.", "Prosím zkuste to později."},
                                  });
}

// The present plural spelled like the infinitive is the finite verb after a
// plural subject that opens its clause with its determiner; without the
// determiner a clause that ends in the infinitive stays a command.
TEST_F(GermanPair, APluralSubjectMakesItsVerbFinite) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Benutzer lesen die Datei.", "Uživatelé čtou soubor."},
                                      {"Die neuen Dateien fehlen.", "Nové soubory chybějí."},
                                      {"Dateien kopieren.", "Kopírovat soubory."},
                                      {"Die Datei speichern.", "Uložit soubor."},
                                  });
}

// "in", "an", "auf", "unter" before an accusative say where to: "do" with
// the genitive, "na" and "pod" with the accusative. Before a dative they say
// where; "den" before a noun in -n is the dative plural.
TEST_F(GermanPair, APrepositionOfPlaceBeforeAnAccusativeSaysWhereTo) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Schreiben Sie den Wert in die Datei.", "Pište hodnotu do souboru."},
                                      {"Klicken Sie auf die Schaltfläche.", "Klikněte na tlačítko."},
                                      {"Er legt das Buch unter den Tisch.", "Položí knihu pod stůl."},
                                      {"Er geht ins Kino.", "Jde do kina."},
                                      {"Der Wert steht in der Datei.", "Hodnota je v souboru."},
                                      {"Er sucht in den Dateien.", "Hledá v souborech."},
                                  });
}

// A separable particle that the dictionary also reads as an adverb ("ab")
// joins its verb at the clause's end; frequent program verbs take the sense
// a reader of a program expects.
TEST_F(GermanPair, ParticlesThatAreAlsoAdverbsJoinTheirVerb) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Brechen Sie den Vorgang ab.", "Zrušte operaci."},
                                      {"Der Benutzer bricht den Vorgang ab.", "Uživatel zruší operaci."},
                                      {"Das Programm gibt den Wert aus.", "Program vypíše hodnotu."},
                                      {"Geben Sie das Passwort ein.", "Zadejte heslo."},
                                  });
}

// A compound the lexicon lacks is a noun subject as well: the passive
// agrees with its Czech head ("účet", masculine), not with nothing, also
// behind an adjective, the dictionary's own ("vyrovnávací paměť") or one a
// compound's first part gave.
TEST_F(GermanPair, ACompoundSubjectGivesThePassiveItsCzechGender) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Das Benutzerkonto wurde gelöscht.", "Uživatelský účet byl vymazán."},
                   {"Das Installationsverzeichnis wurde erstellt.", "Instalační adresář byl vytvořen."},
                   {"Die Konfigurationsdatei wurde erstellt.", "Konfigurační soubor byl vytvořen."},
                   {"Der Puffer wurde gelöscht.", "Vyrovnávací paměť byla vymazána."},
                   {"Der Rückgabewert wurde geändert.", "Návratová hodnota byla změněna."},
               });
}

// "zu" before an adjective, adverb or quantity is the degree "příliš"; an
// inflected adjective before its noun leaves "zu" the preposition.
TEST_F(GermanPair, ZuBeforeAnAdjectiveIsTheDegree) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Der Befehl ist zu lang.", "Příkaz je příliš dlouhý."},
                                      {"Das Passwort ist zu kurz.", "Heslo je příliš krátké."},
                                  });
  const std::vector<std::string> lines =
      TranslateLines({"Es gibt zu viele Fehler.", "Argumente zu langen Optionen sind neu."});
  EXPECT_NE(lines[0].find("příliš mnoho"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].find("příliš"), std::string::npos) << lines[1];
}

// "alle" before a plural is "všechny", "allen" after a preposition "všech".
TEST_F(GermanPair, AlleIsVsechny) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Löscht alle Dateien im Verzeichnis.", "Vymaže všechny soubory v adresáři."},
                                      {"Der Text steht in allen Dateien.", "Text je ve všech souborech."},
                                  });
}

// A masculine noun in -e takes -n in the accusative singular ("den Namen"),
// spelled like its plural: after "den" that no preposition governs it is
// the singular object; after a preposition the plural reading stays.
TEST_F(GermanPair, AWeakNounAfterDenIsTheAccusativeSingular) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Geben Sie den Namen ein.", "Zadejte jméno."},
                                      {"Mit den Namen der Dateien.", "S jmény souborů."},
                                      {"Geben Sie einen Namen ein.", "Zadejte jméno."},
                                  });
}

// "ein" after a word that counts ("mindestens", "nur") is the number one,
// agreeing with the Czech noun; elsewhere the article stays silent.
TEST_F(GermanPair, EinAfterAWordThatCountsIsTheNumberOne) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Mindestens eine Einstellung ist neu.", "Alespoň jedno nastavení je nové."},
                             {"Ich lese nur eine Datei.", "Čtu jen jeden soubor."},
                             {"Geben Sie nur einen Namen an.", "Uveďte jen jedno jméno."},
                             {"Er hat eine Datei gelesen.", "Četl soubor."},
                         });
}

// An option in German text passes as written, in brackets too.
TEST_F(GermanPair, OptionsPassAsWritten) {
  const std::vector<std::string> lines =
      TranslateLines({"Verwenden Sie --help.", "Die Option -v (--verbose) zeigt mehr."});
  EXPECT_NE(lines[0].find(" --help."), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" -v (--verbose) "), std::string::npos) << lines[1];
}

// A clause-opening form in -e with the object of a command after it is the
// command of "du"; "Bitte" before an infinitive stays the request.
TEST_F(GermanPair, AFormInEWithAnObjectIsTheCommandOfDu) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Speichere die Datei.", "Ulož soubor."},
                                      {"Öffne das Fenster.", "Otevři okno."},
                                      {"Lösche den Ordner nicht.", "Nevymaž složku."},
                                  });
  const std::string out = TranslateLines({"Bitte die Datei speichern."})[0];
  EXPECT_EQ(out.rfind("Prosím ", 0), 0u) << out;
}

// A verb that turns e into i has its command of "du" without an ending
// ("Gib", "Lies"); a dative pronoun after a command is the Czech clitic.
TEST_F(GermanPair, AChangedVowelCommandIsTheCommandOfDu) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Gib mir das Buch.", "Dej mi knihu."},
                                      {"Lies die Datei.", "Čti soubor."},
                                      {"Nimm ihm das Buch.", "Vezmi mu knihu."},
                                      {"Öffne mir die Datei.", "Otevři mi soubor."},
                                  });
}

// A plural the morphology leads to its noun's lemma ("Wörter": "wort")
// finds the noun, spelt with its capital, alone and as a compound's head.
TEST_F(GermanPair, APluralFindsItsNounThroughTheLemma) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Wörter sind leer.", "Slova jsou prázdná."},
                                      {"Die Bücher sind hier.", "Knihy jsou tady."},
                                  });
}

// "du" right after its finite verb goes silent and gives the verb its
// person ("Willst du": "Chceš").
TEST_F(GermanPair, ASubjectPronounAfterItsVerbGivesItsPerson) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Willst du die Datei speichern?", "Chceš uložit soubor?"},
                                      {"Kannst du das Programm starten?", "Můžeš spustit program?"},
                                      {"Du willst die Datei speichern.", "Chceš uložit soubor."},
                                  });
}

// A quantity or a number from five on counts its noun in the genitive
// plural, and a verb after them takes the neuter singular; "zwei" keeps
// the nominative plural.
TEST_F(GermanPair, QuantitiesCountTheirNounInTheGenitivePlural) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Es gibt zu viele Fehler.", "Existuje příliš mnoho chyb."},
                                      {"Er hat fünf Dateien gelöscht.", "Vymazal pět souborů."},
                                      {"Viele Dateien wurden gelöscht.", "Mnoho souborů bylo vymazáno."},
                                      {"Zwei Dateien wurden gelöscht.", "Dva soubory byly vymazány."},
                                  });
  const std::string out = TranslateLines({"Das Programm wurde beendet, weil zu viele Fehler auftraten."})[0];
  EXPECT_NE(out.find("příliš mnoho chyb nastalo"), std::string::npos) << out;
}

// "Datei- und Ordnernamen": the first compound takes the head the second
// one names; a split compound has its last part's number.
TEST_F(GermanPair, CompoundsShareTheirHeadAndTakeItsNumber) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Alle Systemdateien wurden gelöscht.", "Všechny systémové soubory byly vymazány."},
                   {"Das Arbeitsverzeichnis existiert nicht.", "Pracovní adresář neexistuje."},
                   {"Die Originaldateien fehlen.", "Původní soubory chybějí."},
                   {"Die Sprachdateien fehlen.", "Soubory jazyka chybějí."},
               });
  const std::string out = TranslateLines({"Datei- und Ordnernamen sind ungültig."})[0];
  EXPECT_EQ(out.rfind("Název souboru a jména složky", 0), 0u) << out;
}

// "hierzu", "dafür", "stattdessen": a pronoun with its preposition.
TEST_F(GermanPair, PronominalAdverbsSayTheirPrepositionAndTo) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Hierzu wird ein Schlüssel benötigt.", "K tomu se potřebuje klíč."},
                             {"Dafür gibt es keinen Grund.", "Pro to neexistuje žádný důvod."},
                             {"Stattdessen wird die Datei gelöscht.", "Místo toho se vymaže soubor."},
                         });
}

// "das", "dies", "dieses", "diese" with no noun after them, only a verb, an
// adverb or the clause's end, stand for a statement: the pronoun "to",
// which leaves the verb its own person. Before a noun or an adjective "das"
// stays the silent article.
TEST_F(GermanPair, ADemonstrativeWithNoNounIsThePronounTo) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Dies ist ein Test.", "To je test."},
                                      {"Dies gilt für alle Dateien.", "To platí pro všechny soubory."},
                                      {"Öffnen Sie das.", "Otevřete to."},
                                      {"Wir brauchen das.", "Potřebujeme to."},
                                      {"Speichern Sie das jetzt.", "Uložte to teď."},
                                      {"Das Programm ist neu.", "Program je nový."},
                                      {"Das neue Programm ist leer.", "Nový program je prázdný."},
                                  });
}

// German verbs whose Czech sense is of several words keep its other words
// in the passive and in the participle before a noun.
TEST_F(GermanPair, AVerbSenseOfSeveralWordsKeepsItsOtherWords) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Die Datei wurde wiederverwendet.", "Soubor byl znovu použit."},
                                      {"Die Datei ist wiederverwendet.", "Soubor je znovu použit."},
                                      {"Ich lese die wiederverwendete Datei.", "Čtu znovu použitý soubor."},
                                  });
}

// A subject pronoun behind its verb (any part may open a German clause) or
// before the verb that closes a subordinate clause goes as it does before
// the verb; the noun after such a subject is the verb's object.
TEST_F(GermanPair, ASubjectPronounAwayFromItsVerbIsDroppedToo) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Heute kauft er ein Auto.", "Dnes koupí auto."},
          {"Wenn wir die Datei öffnen, sehen wir den Fehler.", "Když otevřeme soubor, zobrazíme chybu."},
          {"Der Benutzer öffnet die Datei, wenn er sie braucht.", "Uživatel otevře soubor, když potřebuje."},
      });
}

// A plural noun whose form is also a verb's ("Teile": "teilen") is plural
// where a noun sense translates it, with its adjectives.
TEST_F(GermanPair, APluralThatIsAlsoAVerbFormStaysPlural) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Geheime Teile sind groß.", "Tajné části jsou velké."},
                                      {"Die Teile sind groß.", "Části jsou velké."},
                                  });
}

// A demonstrative or possessive in its genitive form right after a noun
// starts that noun's genitive ("dieses" only before a noun in -s).
TEST_F(GermanPair, AGenitiveDeterminerAfterANounMakesItsGenitive) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Größe dieser Datei ist unbekannt.", "Velikost tohoto souboru je neznámá."},
                   {"Die Größe meiner Datei ist unbekannt.", "Velikost mého souboru je neznámá."},
                   {"Das Löschen dieses Schlüssels ist gefährlich.", "Vymazání tohoto klíče je riskantní."},
                   {"Die Größe Ihres Fensters ist falsch.", "Velikost vašeho okna je chybná."},
                   {"Ich arbeite mit dieser Datei.", "Pracuji s tímto souborem."},
               });
}

// A noun phrase behind its verb is the subject where "der" opens it or where
// the verb takes no object (the perfect with "sein", the passive); the verb
// agrees with it.
TEST_F(GermanPair, ASubjectBehindItsVerbStaysInTheNominative) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Heute kommt der Mann.", "Dnes přijde muž."},
                             {"Dann ist ein Fehler aufgetreten.", "Pak nastala chyba."},
                             {"Dann hat der Benutzer die Datei gelöscht.", "Pak vymazal uživatel soubor."},
                             {"Dann sieht der Benutzer die Datei.", "Pak zobrazí uživatel soubor."},
                             // An object after its verb keeps the accusative.
                             {"Heute kauft er ein Auto.", "Dnes koupí auto."},
                             {"Dann öffnet er die Datei.", "Pak otevře soubor."},
                             {"Dann öffnet der Benutzer ein Fenster.", "Pak otevře uživatel okno."},
                         });
}

// The prepositions of the genitive and the rarer ones of the dative govern
// the Czech case of their own preposition; the article "des" after them is
// silent.
TEST_F(GermanPair, GenitivePrepositionsGiveTheCzechCase) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Wegen des Fehlers ist die Datei leer.", "Kvůli chybě je soubor prázdný."},
                   {"Das ist außerhalb des Bereichs.", "To je mimo oblast."},
                   {"Er kommt trotz des Regens.", "Přijde navzdory dešti."},
                   {"Statt der Datei wird ein Verzeichnis benutzt.", "Místo souboru se použije adresář."},
                   {"Innerhalb des Verzeichnisses ist die Datei neu.", "Uvnitř adresáře je soubor nový."},
                   {"Beim Lesen der Datei ist ein Fehler aufgetreten.", "Při čtení souboru nastala chyba."},
               });
}

// What "es gibt" introduces is the Czech subject: a plural noun takes the
// plural of "existovat", one counted from five on or by a quantity the
// neuter singular.
TEST_F(GermanPair, EsGibtAgreesWithWhatThereIs) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Es gibt keine Dateien.", "Neexistují žádné soubory."},
                             {"Es gibt zwei Dateien.", "Existují dva soubory."},
                             {"Ich weiß, dass es keine Dateien gibt.", "Vím, že žádné soubory neexistují."},
                             {"Es gibt keine Datei.", "Neexistuje žádný soubor."},
                             {"Es gibt fünf Dateien.", "Existuje pět souborů."},
                             {"Hier gibt es viele Optionen.", "Tady existuje mnoho voleb."},
                         });
}

// A weak noun in -n after a dative in -em is singular: the dative has no
// plural form in -em.
TEST_F(GermanPair, AWeakNounAfterADativeInEmIsSingular) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Mit dem Namen ist alles gut.", "S jménem je všechno dobře."},
                                      {"Geben Sie den Namen ein.", "Zadejte jméno."},
                                      {"Die Namen sind lang.", "Jména jsou dlouhá."},
                                  });
}

// A word with an adjective's ending before its noun is the adjective, not
// an adverb or a verb spelled alike ("lange": dlouho, "langen": stačit);
// verbs and determiners before a noun keep their own senses.
TEST_F(GermanPair, AnAdjectiveEndingBeforeANounReadsAsTheAdjective) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Er benutzt lange Optionen.", "Použije dlouhé volby."},
                                      {"Er benutzt die langen Optionen.", "Použije dlouhé volby."},
                                      {"Er hat einen langen Namen.", "Má dlouhé jméno."},
                                      {"Wir öffnen Dateien.", "Otevřeme soubory."},
                                      {"Er hat viele Dateien.", "Má mnoho souborů."},
                                      {"Er hat keine Dateien.", "Nemá žádné soubory."},
                                  });
}

// "das" or "es" as the subject of "sein" is Czech "to": the predicate
// adjective is neuter; a predicate noun still gives the past its gender.
TEST_F(GermanPair, ToWithBytTakesTheNeuterPredicate) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Das ist möglich.", "To je možné."},
                                      {"Das ist nicht möglich.", "To není možné."},
                                      {"Das war nicht möglich.", "To nebylo možné."},
                                      {"Das war ein Fehler.", "To byla chyba."},
                                      {"Jetzt ist die Datei leer.", "Teď je soubor prázdný."},
                                  });
}

// A capitalised infinitive after an article, a join such as "zum" or
// "beim", or a preposition, or opening a clause with a finite verb of its
// own later in it, is a noun: the Czech verbal noun of its verb,
// its object in the genitive. The same verb as a command or after its
// subject stays a verb.
TEST_F(GermanPair, AnInfinitiveAfterAnArticleOrPrepositionIsTheVerbalNoun) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Das Löschen der Datei ist nicht möglich.", "Vymazání souboru není možné."},
                             {"Fehler beim Erstellen des Verzeichnisses.", "Chyba při vytvoření adresáře."},
                             {"Sie brauchen das Passwort zum Anmelden.", "Potřebujete heslo k přihlášení."},
                             {"Er arbeitet ohne Anmelden.", "Pracuje bez přihlášení."},
                             {"Nach Beenden des Programms.", "Po ukončení programu."},
                             {"Erstellen Sie eine Datei.", "Vytvořte soubor."},
                             {"Wir erstellen eine Datei.", "Vytvoříme soubor."},
                             // Opening its clause before a finite verb it is the subject.
                             {"Zusammenfügen wird nicht unterstützt.", "Spojení se nepodporuje."},
                             {"Schreiben in die Datei ist gescheitert.", "Psaní do souboru selhalo."},
                             {"Lesen Sie die Datei.", "Čtěte soubor."},
                         });
}

// The passive's "se" stands second in a clause a conjunction opens, right
// after the conjunction, not behind the verb at the clause's end.
TEST_F(GermanPair, ThePassiveSeFollowsTheConjunctionOfItsClause) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Wenn gelöscht wird, ist es gut.", "Když se vymaže, je to dobře."},
                             {"Ich weiß, dass die Datei gelöscht wird.", "Vím, že se vymaže soubor."},
                             {"Er fragt, ob die Datei gelöscht wird.", "Zeptá se, zda se vymaže soubor."},
                             {"Er liest, weil das Programm beendet wird.", "Čte, protože se ukončí program."},
                             {"Die Datei wird gelöscht.", "Soubor se vymaže."},
                         });
}

// A message that ends in an infinitive and opens with "Bitte" is a request:
// the polite imperative after "prosím", its object after it. A capitalised
// noun spelled like a verb form ("Taste") leaves the message a command.
TEST_F(GermanPair, BitteWithAnInfinitiveIsThePoliteImperative) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Bitte die Taste drücken.", "Prosím stiskněte klávesu."},
          {"Bitte einen Fehlerbericht senden.", "Prosím pošlete hlášení o chybě."},
          {"Bitte die Datei speichern und das Programm beenden.", "Prosím uložte soubor a ukončete program."},
          {"Die Taste drücken.", "Stisknout klávesu."},
          {"Bitte geben Sie den Namen ein.", "Prosím zadejte jméno."},
      });
}

// Czech negates the verb beside "žádný": "kein" in a passive clause
// negates the passive, as "nicht" does where words stand between it and the
// participle.
TEST_F(GermanPair, KeinAndNichtNegateThePassive) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Keine Datei wurde gefunden.", "Žádný soubor nebyl nalezen."},
                   {"Keine Dateien wurden gefunden.", "Žádné soubory nebyly nalezeny."},
                   {"Es werden keine Dateien gelöscht.", "Nevymažou se žádné soubory."},
                   {"Die Datei wird nicht ohne Passwort geöffnet.", "Soubor se neotevře bez hesla."},
                   {"Die Datei wird nicht geöffnet.", "Soubor se neotevře."},
               });
}

// A bare adjective after "sein" is the predicate even with a prepositional
// phrase after it: it agrees with the subject, not with the noun the
// preposition governs; after "das" it is neuter.
TEST_F(GermanPair, APredicateAdjectiveBeforeAPrepositionAgreesWithTheSubject) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Option ist nützlich für Benutzer.", "Volba je užitečná pro uživatele."},
                   {"Die Verbindung ist notwendig für die Sicherheit.", "Spojení je nutné pro bezpečnost."},
                   {"Die Dateien sind nützlich für Benutzer.", "Soubory jsou užitečné pro uživatele."},
                   {"Das ist notwendig für die Sicherheit.", "To je nutné pro bezpečnost."},
                   {"Die Verbindung ist notwendig.", "Spojení je nutné."},
               });
}

// After "existovat" ("es gibt") and a verb with the reflexive "se" (the
// passive) the noun is the Czech subject, in the nominative, whatever case
// the German determiner shows.
TEST_F(GermanPair, TheNounAfterExistovatOrAReflexivePassiveIsItsSubject) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Es gibt keinen vorangegangenen Fehler.", "Neexistuje žádná předchozí chyba."},
                             {"Es gibt eine neue Version.", "Existuje nová verze."},
                             {"Es wird keine Garantie gewährt.", "Neposkytne se žádná záruka."},
                             {"Ich öffne die Datei.", "Otevřu soubor."},
                             {"Wir benutzen eine neue Version.", "Použijeme novou verzi."},
                         });
}

// "kein" in a command negates its verb, as Czech says it beside "žádný".
TEST_F(GermanPair, KeinInACommandNegatesItsVerb) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Keine farbige Ausgabe anzeigen.", "Nezobrazit žádný barevný výstup."},
                                      {"Bitte keine Dateien löschen.", "Prosím nevymažte žádné soubory."},
                                      {"Farbige Ausgabe anzeigen.", "Zobrazit barevný výstup."},
                                      // "kein" after "und" leaves the verb before it alone.
                                      {"Das Programm beenden und keine Dateien löschen.",
                                       "Ukončit program a nevymazat žádné soubory."},
                                      // "nicht" right before the verb negates it too.
                                      {"Die Datei nicht löschen.", "Nevymazat soubor."},
                                  });
}

// "es" before the past passive holds the place of the subject behind the
// auxiliary: the participle agrees with that noun and stands with "být"
// before it, "kein" kept as "žádný".
TEST_F(GermanPair, ThePassiveAfterAPlaceholderEsAgreesWithTheNounBehindIt) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Es wurde keine Datei gefunden.", "Nebyl nalezen žádný soubor."},
                                      {"Es wurden keine Dateien gefunden.", "Nebyly nalezeny žádné soubory."},
                                      {"Es wurde kein Schlüssel gefunden.", "Nebyl nalezen žádný klíč."},
                                      // With no noun behind it the neuter stays.
                                      {"Es ist nicht erlaubt.", "Není povoleno."},
                                      // A perfect keeps its own subject's case.
                                      {"Es ist kein Fehler aufgetreten.", "Nenastala chyba."},
                                  });
}

// The passive's "se" stands second in its clause: before the modal, after a
// relative pronoun; the passive's infinitive follows its modal, over the
// adverbs beside it.
TEST_F(GermanPair, ThePassiveSeStandsSecondAndItsInfinitiveFollowsTheModal) {
  ExpectPairTranslations(
      "DE-CZ",
      {
          {"Die Datei muss gelöscht werden.", "Soubor se musí vymazat."},
          {"Die Datei kann nicht in das Verzeichnis geschrieben werden.", "Soubor nelze psát do adresáře."},
          {"Die Datei, die gelöscht wird, ist alt.", "Soubor, který se vymaže, je starý."},
          {"Eine Option, die nicht unterstützt wird.", "Volba, která se nepodporuje."},
          // A relative pronoun is the subject of the state passive.
          {"Die Datei, die geändert wurde, ist neu.", "Soubor, který byl změněn, je nový."},
      });
}

// "nicht" before a participle that stands before its noun is written into
// the Czech passive adjective, not onto a verb of the clause.
TEST_F(GermanPair, NichtBeforeAParticipleAdjectiveNegatesTheAdjective) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Nicht unterstützte Optionen.", "Nepodporované volby."},
                                      {"Es gibt nicht gespeicherte Dateien.", "Existují neuložené soubory."},
                                  });
}

// "als" compares after a comparative, opens a clause of time after a comma
// with its verb last, and otherwise names a role.
TEST_F(GermanPair, AlsIsJakoNezOrKdyz) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Sie müssen eine Datei als Eingabe angeben.", "Musíte zadat soubor jako vstup."},
                   {"Die Datei wird als Text gelesen.", "Soubor se čte jako text."},
                   {"Die Zahl ist kleiner als die Grenze.", "Číslo je menší než hranice."},
                   {"Der Name ist länger als zehn Zeichen.", "Jméno je delší než deset znaků."},
                   {"Die Datei ist größer als der Ordner.", "Soubor je větší než složka."},
                   {"Das Programm endete, als die Datei fehlte.", "Program ukončil, když soubor chyběl."},
               });
}

// The Czech reflexive "se" stands second in its clause: after a noun
// subject, before the verb; a verb that opens its clause keeps it behind.
TEST_F(GermanPair, TheReflexiveSeStandsSecondInItsClause) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Die Datei befindet sich im Ordner.", "Soubor se nachází ve složce."},
                             {"Der Wert ändert sich nicht.", "Hodnota se nezmění."},
                             {"Die Dateien befinden sich im Ordner.", "Soubory se nacházejí ve složce."},
                             {"Der Server verbindet sich mit dem Netzwerk.", "Server se spojí se sítí."},
                             {"Er meldet sich an.", "Přihlásí se."},
                             {"Sie befinden sich auf keinem Server.", "Nenacházíte se na žádném serveru."},
                         });
}

// Words of program messages whose sense through English is another thing,
// loan words of computing, and the comparatives messages compare with.
TEST_F(GermanPair, ProgramWordsTakeTheSenseAReaderExpects) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Der Socket ist geschlossen.", "Soket je uzavřen."},
                                      {"Der Dialog zeigt die Konsole an.", "Dialog zobrazí konzoli."},
                                      {"Das Betriebssystem ist neu.", "Operační systém je nový."},
                                      {"Die gewählte Farbe fehlt.", "Zvolená barva chybí."},
                                      {"Der Wert entspricht dem Typ.", "Hodnota odpovídá typu."},
                                      {"Die Datei ist älter.", "Soubor je starší."},
                                  });
}

// "nicht" before a declined adjective before its noun is written into the
// adjective; the verb of the clause keeps its own sense.
TEST_F(GermanPair, NichtBeforeADeclinedAdjectiveNegatesTheAdjective) {
  ExpectPairTranslations("DE-CZ",
                         {
                             {"Eine nicht leere Datei.", "Neprázdný soubor."},
                             {"Das sind nicht vertrauenswürdige Pakete.", "To jsou nespolehlivé balíky."},
                             {"Ein nicht erlaubter Name wurde empfangen.", "Nepovolené jméno bylo přijato."},
                             {"Der Wert ist nicht erlaubt.", "Hodnota není povolena."},
                             {"Die Datei ist nicht lokal.", "Soubor není místní."},
                         });
}

// An uninflected adjective right before a verb form says how it is done:
// the Czech adverb. Before "sein" or "werden" it stays the predicate.
TEST_F(GermanPair, AnAdjectiveBeforeItsVerbIsTheAdverb) {
  ExpectPairTranslations(
      "DE-CZ", {
                   {"Die Datei ist korrekt definiert.", "Soubor je správně definovaný."},
                   {"Die Datei wird automatisch gelöscht.", "Soubor se vymaže automaticky."},
                   {"Die Datei kann nicht korrekt gelesen werden.", "Soubor nelze správně číst."},
                   {"Die Verbindung wurde unerwartet beendet.", "Spojení bylo neočekávaně ukončeno."},
                   {"Die Datei wurde neu erstellt.", "Soubor byl znovu vytvořený."},
                   {"Die Datei ist leer.", "Soubor je prázdný."},
               });
}

// "Ihr", "Ihren" before a noun are the polite possessive "váš", never the
// opening of a name that would keep the noun untranslated.
TEST_F(GermanPair, ThePolitePossessiveBeforeItsNounIsVas) {
  ExpectPairTranslations("DE-CZ", {
                                      {"Ihr Konto ist abgelaufen.", "Váš účet vypršel."},
                                      {"Ändern Sie Ihr Passwort.", "Změňte Vaše heslo."},
                                      {"Ändern Sie Ihren Ordner.", "Změňte vaši složku."},
                                      {"Sie haben Ihr Passwort geändert.", "Změnili jste Vaše heslo."},
                                      {"Peter Müller liest.", "Peter Müller čte."},
                                  });
}

}  // namespace
