// The vocabulary builders of the German and the Slovak pair: the lines of
// the German-English word list read into articles, verb forms and noun
// plurals, and Czech senses spelled the Slovak way.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "6-cli/starter/czech_slovak.h"
#include "6-cli/starter/trans_de_en.h"

namespace {

std::string CpVocabulary(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

const char kList[] =
    "# Version :: devel\n"
    "lesen {vt} {vi} | lesend | gelesen | du liest | er/sie liest | ich/er/sie las | er/sie hat/hatte gelesen :: "
    "to read {read; read} | reading | read | you read | he/she reads | I/he/she read | he/she has/had read\n"
    "Verzeichnis {n} | Verzeichnisse {pl} | Stammverzeichnis {n}; Wurzelverzeichnis {n} [comp.] :: "
    "directory | directories | root directory\n"
    "Verzeichnis {n} der Nachlassgegenstände; Nachlassverzeichnis {n} :: inventory of the estate\n"
    "ungültig {adj}; nichtig {adj} (Jur.) :: invalid; void\n"
    "entfernen {vt} | entfernend | entfernt :: to remove | removing | removed\n"
    "anfangen {vi} | anfangend | angefangen | du fängst an | er/sie fängt an | ich/er/sie fing an :: to begin\n"
    "etw. beschreiben {vt} :: to describe sth.\n"
    "etw. löschen; tilgen {vt} | löschend; tilgend | gelöscht; getilgt | löscht; tilgt | löschte; tilgte :: "
    "to delete sth.; to erase sth. | deleting; erasing | deleted; erased\n"
    "Pakete {pl} :: packets\n"
    "Gerät {n} :: device; appliance (for sth.); gadget\n"
    "Wort {n} | Worte {pl}; Wörter {pl} | Fachwort {n} :: word | words | technical word\n"
    "ohne Zeilenende :: without line end\n";

TEST(TransDeEn, FirstPartGivesOneArticlePerGermanWordWithItsClass) {
  const TransDeEnEntries entries = ParseTransDeEn(kList);
  struct Case {
    const char* headword;
    const char* classes;
    char gender;
    std::vector<std::string> english;
  };
  const Case cases[] = {
      {"lesen", "C", 0, {"read"}},
      {"Verzeichnis", "A", 'n', {"directory"}},
      {"ungültig", "B", 0, {"invalid", "void"}},
      {"nichtig", "B", 0, {"invalid", "void"}},
      {"entfernen", "C", 0, {"remove"}},
      // A note is dropped, not the word it stands by.
      {"Gerät", "A", 'n', {"device", "appliance", "gadget"}},
      {"Nachlassverzeichnis", "A", 'n', {"inventory of the estate"}},
      // The object's placeholders go; a synonym shares the marks after it.
      {"beschreiben", "C", 0, {"describe"}},
      {"löschen", "C", 0, {"delete", "erase"}},
      {"tilgen", "C", 0, {"delete", "erase"}},
  };
  for (const Case& c : cases) {
    const auto found = entries.articles.find(c.headword);
    ASSERT_NE(found, entries.articles.end()) << c.headword;
    ASSERT_EQ(found->second.size(), 1u) << c.headword;
    EXPECT_EQ(found->second[0].classes, c.classes) << c.headword;
    EXPECT_EQ(found->second[0].gender, c.gender) << c.headword;
    EXPECT_EQ(found->second[0].english, c.english) << c.headword;
  }
  // A headword of several words, a line without the separator, a later
  // part's synonyms and a plural (the forms of its noun give it) give no
  // article.
  for (const char* absent : {"Verzeichnis der Nachlassgegenstände", "etw.", "Zeilenende", "Stammverzeichnis",
                             "Pakete"})
    EXPECT_EQ(entries.articles.count(absent), 0u) << absent;
}

TEST(TransDeEn, VerbFormsAndPluralsFromTheLaterParts) {
  const TransDeEnEntries entries = ParseTransDeEn(kList);
  const auto lesen = entries.verbs.find("lesen");
  ASSERT_NE(lesen, entries.verbs.end());
  EXPECT_EQ(lesen->second.present2, "liest");
  EXPECT_EQ(lesen->second.present3, "liest");
  EXPECT_EQ(lesen->second.past, "las");
  EXPECT_EQ(lesen->second.participle, "gelesen");
  // Present and past without their persons, aligned with the synonyms;
  // the "du" form made from the present.
  for (const auto& [infinitive, present2, present3, past, participle] :
       std::vector<std::array<std::string, 5>>{{"löschen", "löschst", "löscht", "löschte", "gelöscht"},
                                               {"tilgen", "tilgst", "tilgt", "tilgte", "getilgt"}}) {
    const auto verb = entries.verbs.find(infinitive);
    ASSERT_NE(verb, entries.verbs.end()) << infinitive;
    EXPECT_EQ(verb->second.present2, present2);
    EXPECT_EQ(verb->second.present3, present3);
    EXPECT_EQ(verb->second.past, past);
    EXPECT_EQ(verb->second.participle, participle);
  }
  // A separable verb's forms are two words (its base verb serves it); a
  // line with the participle alone gives the participle.
  EXPECT_EQ(entries.verbs.count("anfangen"), 0u);
  EXPECT_EQ(entries.verbs.count("entfernen"), 0u);
  EXPECT_EQ(entries.participles.at("entfernen"), "entfernt");
  EXPECT_EQ(entries.participles.at("anfangen"), "angefangen");
  ASSERT_EQ(entries.plurals.count("Verzeichnis"), 1u);
  EXPECT_EQ(entries.plurals.at("Verzeichnis"), std::vector<std::string>{"Verzeichnisse"});
  EXPECT_EQ(entries.plurals.count("Gerät"), 0u);
  // A noun with two plurals has both; a later part's noun is no plural.
  ASSERT_EQ(entries.plurals.count("Wort"), 1u);
  EXPECT_EQ(entries.plurals.at("Wort"), (std::vector<std::string>{"Worte", "Wörter"}));
}

TEST(TransDeEn, AVerbGivenWithItsObjectIsReadAsTheVerb) {
  struct Case {
    const char* line;
    const char* headword;  // "" where no article may come of it
    std::vector<std::string> english;
  };
  const Case cases[] = {
      {"jdn./etw. mit jdm./einer Sache vergleichen {vt} (Vergleich) :: to compare sb./sth. with sb./sth.",
       "vergleichen", {"compare with", "compare"}},
      {"von etw. absehen {vi} :: to refrain from sth.", "absehen", {"refrain from", "refrain"}},
      {"an etw. erinnern {vt} :: to remind of sth.", "erinnern", {"remind of", "remind"}},
      // A phrasal verb without a placeholder keeps its particle alone.
      {"aufgeben {vt} :: to give up", "aufgeben", {"give up"}},
      // An idiom and a reflexive verb are no senses of the verb alone.
      {"jdm. eine Abreibung verpassen {vt} :: to give sb. a thrashing", "", {}},
      {"sich an jdn. wenden {vr} :: to turn to sb.", "", {}},
  };
  for (const Case& c : cases) {
    const TransDeEnEntries entries = ParseTransDeEn(c.line);
    if (*c.headword == 0) {
      EXPECT_EQ(entries.articles.count("verpassen") + entries.articles.count("wenden"), 0u) << c.line;
      continue;
    }
    const auto found = entries.articles.find(c.headword);
    ASSERT_NE(found, entries.articles.end()) << c.line;
    EXPECT_EQ(found->second[0].classes, "C") << c.line;
    EXPECT_EQ(found->second[0].english, c.english) << c.line;
  }
}

TEST(TransDeEn, ListedParticipleReplacesTheRulesOne) {
  // The rules take "über" for a separable particle; the list knows better.
  const GermanForms forms = WithListedParticiple(GermanVerbForms("überprüfen", {}), "überprüft");
  int participles = 0;
  for (const auto& [form, tag] : forms) {
    if (tag != "Dp") continue;
    ++participles;
    EXPECT_EQ(form, "überprüft");
  }
  EXPECT_EQ(participles, 1);
  EXPECT_EQ(forms.front(), (std::pair<std::string, std::string>{"überprüfen", "V0"}));
}

TEST(TransDeEn, AddsTheListsArticlesAfterTheDictionarysOwn) {
  const TransDeEnEntries entries = ParseTransDeEn(kList);
  std::map<std::string, std::vector<PivotArticle>> articles;
  PivotArticle own;
  own.headword = "entfernen";
  own.classes = "C";
  own.english = {"remove", "take away"};
  articles["entfernen"].push_back(own);
  AddListArticles(entries, articles);
  // Beside the dictionary's own article the list's everyday one is left out.
  ASSERT_EQ(articles.at("entfernen").size(), 1u);
  EXPECT_EQ(articles.at("entfernen")[0].english, own.english);
  // Its computing article is added after it.
  AddListArticles(ParseTransDeEn("etw. entfernen {vt} [comp.] :: to delete sth.\n"), articles);
  ASSERT_EQ(articles.at("entfernen").size(), 2u);
  EXPECT_EQ(articles.at("entfernen")[1].english, std::vector<std::string>{"delete"});
  EXPECT_TRUE(articles.at("entfernen")[1].computing);
  // A word only the list has takes every one of its articles.
  ASSERT_EQ(articles.count("Verzeichnis"), 1u);
  ASSERT_EQ(articles.at("Verzeichnis").size(), 1u);
  EXPECT_EQ(articles.at("Verzeichnis")[0].english, std::vector<std::string>{"directory"});
}

TEST(TransDeEn, TheDictionarysSameArticleTakesTheListsLabels) {
  const TransDeEnEntries entries = ParseTransDeEn(
      "etw. löschen {vt} [comp.] :: to delete sth.\n"
      "empfangen {vi} [med.] :: to conceive\n"
      "etw. empfangen {vt} [telco.] :: to receive sth.\n");
  std::map<std::string, std::vector<PivotArticle>> articles;
  const auto own = [&](const char* headword, const char* english, bool labelled) {
    PivotArticle article;
    article.headword = headword;
    article.classes = "C";
    article.english = {english};
    article.labelled = labelled;
    articles[headword].push_back(article);
  };
  own("löschen", "delete", false);
  own("löschen", "extinguish", false);
  own("empfangen", "conceive", false);
  own("empfangen", "receive", true);
  AddListArticles(entries, articles);
  const std::vector<PivotArticle>& loeschen = articles.at("löschen");
  // The same article is not added twice: it takes the list's labels.
  ASSERT_EQ(loeschen.size(), 2u);
  EXPECT_TRUE(loeschen[0].computing);
  EXPECT_FALSE(loeschen[1].computing);
  const std::vector<PivotArticle>& empfangen = articles.at("empfangen");
  ASSERT_EQ(empfangen.size(), 2u);
  // A medical sense is narrow; telecommunication's is that of networks.
  EXPECT_TRUE(empfangen[0].labelled);
  EXPECT_FALSE(empfangen[1].labelled);
}

TEST(TransDeEn, LabelsMarkANarrowUseOrComputingsSense) {
  struct Case {
    const char* line;
    const char* headword;
    bool labelled;
    bool computing;
  };
  const Case cases[] = {
      {"Liniensystem {n}; System {n} (Noten) [mus.] :: stave; staff", "System", true, false},
      {"etw. abbrechen {vt} [comp.] :: to abort sth.", "abbrechen", false, true},
      {"Computerdatei {f}; Datei {f} [comp.] :: computer file; file", "Datei", false, true},
      {"Standard {m}; Normalfall {m} :: default", "Standard", false, false},
      {"angeben; prahlen {vi} [pej.] :: to brag", "angeben", true, false},
      {"Weib {n} [veraltet] :: woman", "Weib", true, false},
      {"Auge {n} [anat.] :: eye", "Auge", false, false},
      {"Bank {f} [fin.] [Br.] :: bank", "Bank", false, false},
      // A label belongs to its synonym, and to those before it that have none.
      {"etw. bekommen; erhalten [geh.]; empfangen [poet.]; kriegen [ugs.] {vt} :: to get sth.", "bekommen", false,
       false},
      {"etw. bekommen; erhalten [geh.]; empfangen [poet.]; kriegen [ugs.] {vt} :: to get sth.", "empfangen", true,
       false},
      {"etw. ausgeben; darstellen {vt} [comp.] :: to display sth.", "ausgeben", false, true},
  };
  for (const Case& c : cases) {
    const TransDeEnEntries entries = ParseTransDeEn(c.line);
    const auto found = entries.articles.find(c.headword);
    ASSERT_NE(found, entries.articles.end()) << c.line;
    ASSERT_EQ(found->second.size(), 1u) << c.line;
    EXPECT_EQ(found->second[0].labelled, c.labelled) << c.line;
    EXPECT_EQ(found->second[0].computing, c.computing) << c.line;
  }
}

TEST(CzechSlovak, RegularCorrespondencesGiveTheSlovakSpelling) {
  // Words a Slovak dictionary would know, standing in for Hunspell.
  const std::set<std::string> slovak = {
      CpVocabulary("súbor"),  CpVocabulary("verzia"), CpVocabulary("akcia"),    CpVocabulary("inštalácia"), CpVocabulary("kôň"),  CpVocabulary("správa"),
      CpVocabulary("meno"),   CpVocabulary("robiť"),  CpVocabulary("tlačiť"),   CpVocabulary("sťahovanie"), CpVocabulary("nový"), CpVocabulary("pracovať"),
      CpVocabulary("byť"),    CpVocabulary("reťazec"), CpVocabulary("vstupný"), CpVocabulary("riadok"),     CpVocabulary("dívať"), CpVocabulary("musieť"),
      CpVocabulary("softvér"), CpVocabulary("software"), CpVocabulary("vlastníctvo"), CpVocabulary("ulica"), CpVocabulary("pozícia"), CpVocabulary("energia"),
      CpVocabulary("realizmus")};
  const auto known = [&](const std::string& word) { return slovak.count(word) != 0; };
  struct Case {
    const char* czech;
    const char* slovak;  // "" where no spelling is known
  };
  const Case cases[] = {
      {"soubor", "súbor"},       {"verze", "verzia"},        {"akce", "akcia"},
      {"instalace", "inštalácia"}, {"kůň", "kôň"},           {"zpráva", "správa"},
      {"jméno", "meno"},         {"pracovat", "pracovať"},   {"být", "byť"},
      {"nový", "nový"},          {"řádek", "riadok"},        {"dívat se", "dívať sa"},
      {"muset", "musieť"},       {"stahování", ""},          {"Praha", ""},
      {"soubor (v počítači)", ""}, {"nový soubor", "nový súbor"}, {"a b c d", ""},
      // Word ends Slovak writes its own way, even where the Czech spelling
      // would be known too ("software").
      {"software", "softvér"},   {"vlastnictví", "vlastníctvo"}, {"ulice", "ulica"},
      {"pozice", "pozícia"},     {"energie", "energia"},      {"realismus", "realizmus"}};
  for (const Case& c : cases)
    EXPECT_EQ(CodePageToUtf8(SlovakFromCzech(CpVocabulary(c.czech), known), "CP1250"), c.slovak) << c.czech;
}

TEST(CzechSlovak, SpellingsComeFewestChangesFirstAndStopAtTheLimit) {
  const std::vector<std::string> spellings = SlovakSpellings(CpVocabulary("soubor"), 50);
  ASSERT_GE(spellings.size(), 3u);
  EXPECT_EQ(spellings[0], CpVocabulary("subor"));
  EXPECT_EQ(spellings[1], CpVocabulary("súbor"));
  EXPECT_EQ(std::set<std::string>(spellings.begin(), spellings.end()).size(), spellings.size());
  EXPECT_EQ(SlovakSpellings(CpVocabulary("přístupová"), 4).size(), 4u);
  // A word without a place where the languages differ is itself.
  EXPECT_EQ(SlovakSpellings("krok", 10), std::vector<std::string>{"krok"});
}

TEST(CzechSlovak, RecordsKeepTheCzechOrderAndTheirLimitAndOnlyBaseForms) {
  EnglishCzechSenses czech;
  czech.Add("file", "soubor", "A");
  czech.Add("file", "pilník", "A");
  czech.Add("file", "spis", "A");
  czech.Add("file", "složka", "A");
  czech.Add("has", "má", "C");
  czech.Add("small town", "městečko", "A");
  czech.Add("ha", "ha", "A");
  const std::set<std::string> slovak = {CpVocabulary("súbor"), CpVocabulary("pilník"), CpVocabulary("spis"), CpVocabulary("má"), CpVocabulary("mestečko"), "ha"};
  const auto known = [&](const std::string& word) { return slovak.count(word) != 0; };
  // "má" is a form of "mít", not a base form: an inflected English word's
  // sense is spelled from its base form's instead.
  const auto czechLemma = [](const std::string& word) { return word != CpVocabulary("má"); };
  const std::vector<DictRecord> records = SlovakRecordsThroughCzech(czech, czechLemma, known, 2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].foreign, "file");
  EXPECT_EQ(records[0].czech, CpVocabulary("súbor"));
  EXPECT_EQ(records[0].classes, "A");
  EXPECT_EQ(records[1].czech, CpVocabulary("pilník"));
}

}  // namespace
