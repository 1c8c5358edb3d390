// The starter English-Slovak pair the build writes beside the English-Czech
// one: its files are the recorded ones, byte for byte, and
// `trntool translate --pair EN-SK` gives Slovak with Slovak inflection.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/pair_target.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] testing::Environment* const kSlovakEnvironment =
    testing::AddGlobalTestEnvironment(new OffscreenApplication("starter_pair_tests"));

#define TRN_REQUIRE_SLOVAK_PAIR()                                                                    \
  do {                                                                                               \
    if (!TRN_SLOVAK_PAIR_ON) GTEST_SKIP() << "the English-Slovak pair is switched off (TRN_BUILD_SLOVAK_PAIR)"; \
  } while (0)

// Runs `trntool translate ARGS` over the data folder; standard output's lines.
std::vector<std::string> Translate(const std::string& input, const fs::path& dataDir, const std::string& args,
                                   int* status, std::string* errors) {
  TempDir temp;
  WriteFileBytes(temp.Path() / "in.txt", input);
  const fs::path outPath = temp.Path() / "out.txt", errPath = temp.Path() / "err.txt";
  std::string ignored;
  // In braces: RunCommand sends the group's own standard error on to its output.
  *status = RunCommand("{ TRN_DATA_DIR='" + dataDir.string() + "/' '" + TRN_BINARY_DIR +
                           "/bin/trntool' translate " + args + " < '" + (temp.Path() / "in.txt").string() +
                           "' > '" + outPath.string() + "' 2> '" + errPath.string() + "'; }",
                       &ignored);
  *errors = ReadFileBytes(errPath);
  std::vector<std::string> lines;
  std::istringstream out(ReadFileBytes(outPath));
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

TEST(SlovakPair, TheBuiltFilesAreTheRecordedOnes) {
  TRN_REQUIRE_SLOVAK_PAIR();
  const fs::path record = fs::path(TRN_TEST_DATA_DIR) / "slovak_pair_checksums.txt";
  std::ifstream in(record);
  ASSERT_TRUE(in) << record;
  std::ostringstream now;
  bool same = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') {
      now << line << '\n';
      continue;
    }
    std::istringstream fields(line);
    std::string name, recordedCrc;
    uint64_t recordedSize = 0;
    ASSERT_TRUE(fields >> name >> recordedSize >> recordedCrc) << "bad line: " << line;
    uint64_t size = 0;
    uint32_t crc = 0;
    ASSERT_TRUE(FileChecksum(StarterPairFolder() / name, &size, &crc)) << name << " is missing";
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc);
    if (size != recordedSize || recordedCrc != hex) {
      ADD_FAILURE() << name << ": " << size << " bytes, CRC " << hex << "; recorded " << recordedSize;
      same = false;
    }
    now << name << ' ' << size << ' ' << hex << '\n';
  }
  EXPECT_TRUE(same) << "If the language data or its builders changed on purpose, " << record << " becomes:\n"
                    << now.str();
}

struct EnglishSlovak {
  const char* english;
  const char* slovak;
};

// Translates the sentences into Slovak with the analysis on, which they
// were written for, and expects each one's translation.
void ExpectSlovakTranslations(const std::vector<EnglishSlovak>& cases) {
  std::string input;
  for (const auto& c : cases) input += std::string(c.english) + "\n";
  TempDir config;
  std::filesystem::create_directories(config.Path() / "Quenvar");
  WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", "[TOOLS]\r\nINFO=0\r\n");
  const std::string configBefore = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  int status = -1;
  std::string errors;
  const auto lines = Translate(input, StarterPairFolder(), "--pair EN-SK", &status, &errors);
  setenv("XDG_CONFIG_HOME", configBefore.c_str(), 1);
  ASSERT_EQ(status, 0) << errors;
  ASSERT_EQ(lines.size(), cases.size()) << errors;
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].slovak) << cases[i].english;
}

// Everyday sentences: Slovak words and forms (verbs in person and number,
// the locative and instrumental, the accusative of an animate noun), where
// the Czech pair would write Czech.
TEST(SlovakPair, TranslatesIntoSlovak) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"The house is big.", "Dom je veľký."},
      {"The woman reads a book.", "Žena číta knihu."},
      // A subject pronoun goes where the verb carries its person, as in
      // Czech; the past auxiliary then stands second.
      {"We live in a small town.", "Žijeme v malom meste."},
      {"I have read the book.", "Čítal som knihu."},
      {"My brother works in the city.", "Môj brat pracuje v meste."},
      {"The old man has a dog.", "Starý muž má psa."},
      {"We will travel by train.", "Budeme cestovať vlakom."},
      {"I can not sleep.", "Nemôžem spať."},
      // The negated present of "byť" is written apart, its past joined;
      // "you" addresses the reader with "vy", as messages do.
      {"The file is not available.", "Súbor nie je dostupný."},
      {"The books are not new.", "Knihy nie sú nové."},
      {"The house was not big.", "Dom nebol veľký."},
      {"You can remove the file.", "Môžete odstrániť súbor."},
      // Most inanimate nouns take the genitive in -u; the suffixes -ík and
      // -tor/-sor take -a.
      {"The size of the file.", "Číslo súboru."},
      {"The end of the description.", "Koniec popisu."},
      {"The name of the dictionary.", "Meno slovníka."},
      {"The name of the processor.", "Meno procesora."},
      {"The name of the program.", "Meno programu."},
      {"Without the system.", "Bez systému."},
      // The genitive plural of a feminine or neuter noun has no ending and
      // a lengthened stem, or a vowel inside its final cluster.
      {"Without errors.", "Bez chýb."},
      {"Without changes.", "Bez zmien."},
      {"Without windows.", "Bez okien."},
      {"Without roads.", "Bez ciest."},
      // "Please" asks, "jeden" declines as an adjective.
      {"Please wait.", "Prosím čakajte."},
      {"The size of one file.", "Číslo jedného súboru."},
      {"With one file.", "S jedným súborom."},
      // The plural past participle is one form for every gender; its
      // auxiliary stands second, the third person has none.
      {"We worked.", "Pracovali sme."},
      {"You worked.", "Pracovali ste."},
      {"They worked.", "Pracovali."},
      {"We were here.", "Boli sme tu."},
      {"They had it.", "Mali to."},
      {"You have read the book.", "Čítali ste knihu."},
      {"We have written the letter.", "Písali sme list."},
      {"We were not here.", "Neboli sme tu."},
      {"You did not work.", "Nepracovali ste."},
      {"They did not work.", "Nepracovali."},
      {"I did not work.", "Nepracoval som."},
      // Singular beside it, present and future plural, modals in the plural.
      {"I worked.", "Pracoval som."},
      {"She worked.", "Pracovala."},
      {"We work.", "Pracujeme."},
      {"They work.", "Pracujú."},
      {"We must work.", "Musíme pracovať."},
      {"You should go.", "Mali by ste ísť."},
      {"We could go.", "Mohli by sme ísť."},
      // "would" asks for the conditional, never the past.
      {"I would read it.", "Čítal by som to."},
      {"You would go.", "Išli by ste."},
      {"She would work.", "Pracovala by."},
      {"We would like to read it.", "Chceli by sme čítať to."},
      // "would not": the conditional is negated once, "not" adds no "nie".
      {"I would not go.", "Neišiel by som."},
      {"She would not open the file.", "Neotvorila by súbor."},
      // Prepositions take their vowel before the letters that ask for it.
      {"I work with the system.", "Pracujem so systémom."},
      {"The file is in your folder.", "Súbor je vo vašom priečinku."},
      // The future auxiliary and a negated verb carry the person: the
      // pronoun goes ("budeš" as "budeme", "nemôžete" as "môžete").
      {"You will work.", "Budete pracovať."},
      {"You will not work.", "Nebudete pracovať."},
      {"They will go home.", "Budú ísť domov."},
      // A perfective verb's present is its future: no "budem".
      {"I will send it.", "Pošlem to."},
      {"I will save the file.", "Uložím súbor."},
      {"We will open the window.", "Otvoríme okno."},
      {"They will buy a car.", "Kúpia auto."},
      {"I will find the file.", "Nájdem súbor."},
      {"I will not delete the file.", "Nevymažem súbor."},
      {"I will read the book.", "Budem čítať knihu."},
      {"You may not remove the user.", "Nemôžete odstrániť používateľa."},
      {"She did not read it.", "Nečítala to."},
      // Possessives and demonstratives decline in every gender; "your"
      // is the formal "váš", "svoj" where the reader is the subject.
      {"Your file is here.", "Váš súbor je tu."},
      {"We protect your rights.", "Chránime vaše práva."},
      {"Enter your password.", "Zadajte svoje heslo."},
      {"Specify only one name in this mode.", "Určte len jedno meno v tomto režime."},
      {"The version of this package is new.", "Verzia tohto balíka je nová."},
      {"It is in any file.", "Je v akomkoľvek súbore."},
      // A modal opening a statement is said impersonally.
      {"Could not open the file.", "Nepodarilo sa otvoriť súbor."},
      {"Must specify a file.", "Treba určiť súbor."},
      // "cannot" is "can not": the negated "môcť".
      {"Cannot open the file.", "Nemožno otvoriť súbor."},
      {"You cannot remove the user.", "Nemôžete odstrániť používateľa."},
      // Verbs whose present changes the stem.
      {"Select the file.", "Vyberte súbor."},
      {"Send the letter.", "Pošlite list."},
      // After two consonants the imperative keeps its -i.
      {"Run the program.", "Spustite program."},
      {"Clean the window.", "Vyčistite okno."},
      {"Do not run the program.", "Nespustite program."},
      // A stem in n, t, d, l softens in the imperative.
      {"Change the file.", "Zmeňte súbor."},
      {"Return the book.", "Vráťte knihu."},
      {"Pay the bill.", "Plaťte účet."},
      {"Do not change it.", "Nezmeňte to."},
      // A pronoun after a preposition takes its case, the third person
      // its form in n-.
      {"This is for you.", "To je pre vás."},
      {"This is for him.", "To je pre neho."},
      {"I live with her.", "Žijem s ňou."},
      {"The letter is from them.", "List je z nich."},
      {"This is for his book.", "To je pre jeho knihu."},
      // "aby" holds the conditional: the person stays apart, the second
      // "by" goes ("aby by sme" stood here).
      {"We stayed so that we could work.", "Zostali sme aby sme mohli pracovať."},
      {"He asked us to help so that he could work.", "Pýtal nás pomôcť aby mohol pracovať."},
      // "nie je" carries the person of "it" as "je" does.
      {"It is not possible.", "Nie je možné."},
      // "no" before a noun is "žiadny" and negates the verb; "too" before
      // an adjective is "príliš"; "unable to" is the impersonal "nemožno".
      {"There is no file.", "Nie je žiadny súbor."},
      {"The file is too big.", "Súbor je príliš veľký."},
      {"Unable to read the file.", "Nemožno čítať súbor."},
      // Verbs whose present changes the stem are stored form by form.
      {"The trees grow.", "Stromy rastú."},
      {"He died.", "Zomrel."},
      // "this" closing its clause is the pronoun "to".
      {"We want this.", "Chceme to."},
      {"I know this, but I work.", "Viem to, ale pracujem."},
      // After a preposition it takes the preposition's case.
      {"You cannot work without this.", "Nemôžete pracovať bez toho."},
      {"We talked about this.", "Hovorili sme o tom."},
  };
  ExpectSlovakTranslations(cases);
  // The same data folder still gives Czech for EN-CZ.
  int status = -1;
  std::string errors;
  const auto czech = Translate("The house is big.\n", StarterPairFolder(), "--pair EN-CZ", &status, &errors);
  ASSERT_EQ(status, 0) << errors;
  ASSERT_EQ(czech.size(), 1u);
  EXPECT_NE(czech[0], "Dom je veľký.");
}

// Agent nouns in -teľ have the plural in -telia, not the -ovia of "syn",
// in every case and with the participles that agree with them.
TEST(SlovakPair, AgentNounsInTelHaveThePluralInTelia) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"The users were not found.", "Používatelia neboli nájdení."},
      {"The teachers are here.", "Učitelia sú tu."},
      {"Friends of the users.", "Priatelia používateľov."},
      {"The users of the system.", "Používatelia systému."},
  };
  ExpectSlovakTranslations(cases);
}

// An English participle that is also the past ("read", "sent", "set")
// after a form of "byť" is the passive participle, never the active past,
// agreeing with the subject; an active past stays one.
TEST(SlovakPair, IrregularParticiplesAfterBytArePassive) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"Standard input is read.", "Štandardný vstup je čítaný."},
      {"The book was read.", "Kniha bola čítaná."},
      {"The files were sent.", "Súbory boli poslané."},
      {"The letter is sent.", "List je poslaný."},
      {"The file was taken.", "Súbor bol vzatý."},
      {"We read the file.", "Čítali sme súbor."},
  };
  ExpectSlovakTranslations(cases);
}

// Comparatives and superlatives, also those made with "more" and "most",
// decline with their noun; "more" and "most" before an adverb in -ly give
// its comparative adverb, and an adverb the dictionary lacks is its
// adjective's.
TEST(SlovakPair, GradedAdjectivesAgreeAndAdverbsAreGraded) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"The bigger house is here.", "Väčší dom je tu."},
      {"The more important thing is here.", "Dôležitejšia vec je tu."},
      {"I live with the most beautiful woman.", "Žijem s najkrásnejšou ženou."},
      {"We need more important tools.", "Potrebujeme dôležitejšie náradia."},
      {"It is the weightier book.", "Je závažnejšia kniha."},
      {"He works more quickly.", "Pracuje rýchlejšie."},
      {"The GPL clearly explains it.", "GPL jasne vysvetlí to."},
  };
  ExpectSlovakTranslations(cases);
}

// A comparative right after a verb that is no copula is the comparative
// adverb; after "be" and before a noun it stays the adjective.
TEST(SlovakPair, ComparativesAfterVerbsAreAdverbs) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"He runs faster.", "Beží rýchlejšie."},
      {"It works better now.", "Pracuje lepšie teraz."},
      {"The car runs faster than the bus.", "Auto beží rýchlejšie ako autobus."},
      {"The car is faster.", "Auto je rýchlejšie."},
      {"The faster car wins.", "Rýchlejšie auto vyhrá."},
      {"He makes faster progress.", "Robí rýchlejší pokrok."},
  };
  ExpectSlovakTranslations(cases);
}

// Function words take the written Slovak table's senses only, never a
// Czech word spelled the Slovak way ("nebo" is the Slovak "sky", declined
// with the adjectives around "or"); program messages use the terms of
// Slovak software.
TEST(SlovakPair, FunctionWordsAndMessageTermsAreSlovak) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"It comes without big or small problems.", "Príde bez veľkých alebo malých problémov."},
      {"The user can open the file or the folder.", "Používateľ môže otvoriť súbor alebo priečinok."},
      {"I have done my work.", "Robil som moju prácu."},
      {"The default value is invalid.", "Predvolená hodnota je neplatná."},
      {"Enter the key of the device.", "Zadajte kľúč zariadenia."},
      // The plural of a written noun is that noun's plural.
      {"Select the users.", "Vyberte používateľov."},
  };
  ExpectSlovakTranslations(cases);
}

// An inanimate noun in "-ec" declines as "stroj", not as the animate
// "chlapec", and its adjectives agree so; "those" is the plural of "ten" in
// the case its noun takes.
TEST(SlovakPair, InanimateNounsInEcAndThoseDecline) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"These strings are too long.", "Tieto reťazce sú príliš dlhé."},
      {"The strings were copied.", "Reťazce boli skopírované."},
      {"It is at the end of the string.", "Je pri konci reťazca."},
      {"Those files are missing.", "Tie súbory chybia."},
      {"I need those strings.", "Potrebujem tie reťazce."},
      {"He works with those strings.", "Pracuje s tými reťazcami."},
  };
  ExpectSlovakTranslations(cases);
}

// A noun after "byť" keeps its own gender and the plural of its source
// when the subject is a pronoun ("oni"), and an adjective before it is its
// attribute, not the subject's predicate.
TEST(SlovakPair, NounsAfterBytKeepTheirPluralAndGender) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"They are files.", "Sú súbory."},         {"They are big files.", "Sú veľké súbory."},
      {"They are not files.", "Nie sú súbory."}, {"They are errors.", "Sú chyby."},
      {"They are good.", "Sú dobrí."},
  };
  ExpectSlovakTranslations(cases);
}

// A message without a verb ("Option not supported") is said with "byť":
// "nie je", "nie sú" by the subject's number, "nebol" and its forms for an
// event, and the adjective agrees with the subject's gender.
TEST(SlovakPair, VerblessNegatedMessagesTakeByt) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"Option not supported.", "Voľba nie je podporovaná."},
      {"Files not available.", "Súbory nie sú dostupné."},
      {"Value not valid.", "Hodnota nie je platná."},
      {"Device not ready.", "Zariadenie nie je pripravené."},
      {"Password not correct.", "Heslo nie je správne."},
      // What was not found is told in the past.
      {"Directory not found.", "Adresár nebol nájdený."},
      {"Package not found.", "Balík nebol nájdený."},
  };
  ExpectSlovakTranslations(cases);
}

// "si" after an infinitive is the verb's own ("priať si"), which takes the
// person of its subject like any verb; only after a past form is it "byť".
TEST(SlovakPair, AReflexiveSiAfterAnInfinitiveIsNoAuxiliary) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"We wish to stay.", "Prajeme si zostať."},
      {"They wish to help.", "Prajú si pomôcť."},
      {"I wish to continue.", "Prajem si pokračovať."},
      {"She wishes to leave.", "Praje si odísť."},
  };
  ExpectSlovakTranslations(cases);
}

// Two to four count their noun in the plural; five and more, "mnoho" and
// "niekoľko" in the genitive plural.
TEST(SlovakPair, FiveAndMoreCountTheGenitivePlural) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"I have three files.", "Mám tri súbory."},
      {"I have ten files.", "Mám desať súborov."},
      {"I need five keys.", "Potrebujem päť kľúčov."},
      {"I have twenty files.", "Mám dvadsať súborov."},
      {"I have many files.", "Mám mnoho súborov."},
      {"He opened several files.", "Otvoril niekoľko súborov."},
  };
  ExpectSlovakTranslations(cases);
}

// A thing "required to" do something states a purpose ("aby bolo možné"); the
// reader "required to" do it must. A neuter "it" after "alebo" or "a" that
// joins two clauses is left out as their subject.
TEST(SlovakPair, RequiredToAndTheJoinedNeuterSubject) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"Authentication is required to suspend the system.",
       "Overenie je potrebné, aby bolo možné pozastaviť systém."},
      {"You are required to change your password.", "Musíte zmeniť svoje heslo."},
      {"The password was changed, or it was removed.", "Heslo bolo zmenené, alebo bolo odstránené."},
  };
  ExpectSlovakTranslations(cases);
}

// "to" after a verb that puts something into a place is "do" + genitive,
// after one that turns a thing into another or points at it "na" +
// accusative (the dative "k" stood here).
TEST(SlovakPair, AVerbOfPlacingTakesDoAndOneOfTurningNa) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  const std::vector<EnglishSlovak> cases = {
      {"The files were copied to the directory.", "Súbory boli skopírované do adresára."},
      {"The link refers to a file.", "Odkaz odkazuje na súbor."},
  };
  ExpectSlovakTranslations(cases);
}

// Without the Slovak files the pair is refused by name, whatever the Czech
// pair's files are.
TEST(SlovakPair, MissingFilesAreToldNotTranslated) {
  TRN_REQUIRE_STARTER_PAIR();
  TempDir data;
  fs::copy(StarterPairFolder() / "strings", data.Path() / "strings", fs::copy_options::recursive);
  for (const char* name : {"ENCZ.DBF", "ENCZ.CDX", "MORPH.DAT"}) fs::copy_file(StarterPairFolder() / name, data.Path() / name);
  int status = -1;
  std::string errors;
  const auto lines = Translate("The house is big.\n", data.Path(), "--pair EN-SK", &status, &errors);
  EXPECT_NE(status, 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_NE(errors.find("EN-SK is not installed (no ENSK.DBF"), std::string::npos) << errors;
}

// The window's document opens the Slovak pair from the English language
// command when the settings name Slovak as the target, and the Czech pair
// again when they name Czech.
TEST(SlovakPair, LanguageCommandOpensThePairTheSettingsName) {
  TRN_REQUIRE_STARTER_PAIR();
  TRN_REQUIRE_SLOVAK_PAIR();
  TempDir settings("trn-slovak");
  StarterPairSetting pair(settings.Path());
  std::string error;
  ASSERT_TRUE(pair.Ready(&error)) << error;
  constexpr int kEnglishCommand = 32811;
  const struct {
    const char* target;
    const char* dictionary;
    const char* translation;  // of "The house is big."
  } cases[] = {{"SK", "ENSK.DBF", "Dom je veľký."}, {"CZ", "ENCZ.DBF", ""}, {"SK", "ENSK.DBF", "Dom je veľký."}};
  auto doc = std::make_unique<CTrnDoc>();
  doc->DeliverPendingMessages();
  for (const auto& c : cases) {
    SetTargetLanguageCode(c.target);
    ASSERT_TRUE(doc->OnCommand(kEnglishCommand));
    EXPECT_TRUE(doc->IsCommandChecked(kEnglishCommand)) << c.target;
    ASSERT_TRUE(doc->Engine().IsPairOpen()) << c.target;
    EXPECT_EQ(fs::path(doc->Engine().GetDictionaryPath()).filename(), c.dictionary);
    std::string sentence = "The house is big.";
    CFormatArray sourceRuns, targetRuns;
    doc->Engine().TranslateDocumentSentence(&sentence, &sourceRuns, &targetRuns, 0, 1);
    const std::string utf8 = CodePageToUtf8(sentence, "CP1250");
    if (*c.translation != '\0') {
      EXPECT_EQ(utf8, c.translation);
    } else {
      EXPECT_NE(utf8, "Dom je veľký.");
    }
  }
  doc.reset();
  SetTargetLanguageCode("CZ");
}

}  // namespace
