// The builders of a pair into Czech through English: German word forms with
// their tags, the reading of a FreeDict source-English article and the
// choice and order of the Czech senses an English word leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "6-cli/starter/german_forms.h"
#include "2-foundation/code_page.h"
#include "6-cli/starter/pivot_senses.h"
#include "6-cli/starter/russian_forms.h"
#include "6-cli/starter/sense_order.h"

namespace {

// A small table of strong verbs written as the data file is.
const std::map<std::string, GermanStrongVerb>& StrongVerbs() {
  static const std::map<std::string, GermanStrongVerb> verbs = [] {
    std::string text = "# comment\n";
    text += CP1250("fangen fängst fängt fing gefangen\n");
    text += "stehen stehst steht stand gestanden\nlesen liest liest las gelesen\n";
    return ParseGermanStrongVerbs(text);
  }();
  return verbs;
}

// The form of the infinitive's forms with the tag; "" when none has it.
std::string FormWithTag(const GermanForms& forms, const std::string& tag) {
  for (const auto& [form, formTag] : forms)
    if (formTag == tag) return form;
  return {};
}

TEST(GermanForms, VerbsAreConjugatedWeakStrongAndWithPrefixes) {
  const struct {
    const char* infinitive;
    const char* tag;
    const char* form;
  } cases[] = {
      {"machen", "V3s", "macht"},       {"machen", "Dp", "gemacht"},        {"machen", "D3p", "machten"},
      {"arbeiten", "V3s", "arbeitet"},  {"arbeiten", "D1s", "arbeitete"},   {"arbeiten", "Dp", "gearbeitet"},
      {"tanzen", "V2s", "tanzt"},       {"wandern", "V1s", "wandere"},      {"studieren", "Dp", "studiert"},
      {"besuchen", "Dp", "besucht"},    {"lesen", "V3s", "liest"},          {"lesen", "D1p", "lasen"},
      {"lesen", "D2s", "lasest"},       {"fangen", "V3s", CP1250("fängt")}, {"anfangen", "V3s", CP1250("anfängt")},
      {"anfangen", "Dp", "angefangen"}, {"verstehen", "Dp", "verstanden"},  {"aufmachen", "Dp", "aufgemacht"},
      {"aufmachen", "V1p", "aufmachen"}, {"lesen", "V0", "lesen"},
  };
  for (const auto& c : cases) {
    const GermanForms forms = GermanVerbForms(c.infinitive, StrongVerbs());
    ASSERT_FALSE(forms.empty()) << c.infinitive;
    EXPECT_EQ(forms.front(), (std::pair<std::string, std::string>(c.infinitive, "V0"))) << c.infinitive;
    EXPECT_EQ(FormWithTag(forms, c.tag), c.form) << c.infinitive << " " << c.tag;
  }
  // No infinitive ending: nothing to conjugate.
  EXPECT_TRUE(GermanVerbForms("ab", StrongVerbs()).empty());
  EXPECT_TRUE(GermanVerbForms("x", StrongVerbs()).empty());
}

// A verb that turns e into i or ie in its present has the command of "du"
// ("gib", "lies"), read as a form of "du"; one whose vowel takes an umlaut
// ("fährst") or another change ("wirst") keeps the regular command, which
// the table does not list.
TEST(GermanForms, AChangedVowelGivesTheCommandOfDu) {
  const std::map<std::string, GermanStrongVerb> verbs = ParseGermanStrongVerbs(
      std::string("geben gibst gibt gab gegeben\nlesen liest liest las gelesen\nvergessen vergisst vergisst "
                  "vergass vergessen\n"
                  "treten trittst tritt trat getreten\nnehmen nimmst nimmt nahm genommen\nsehen siehst sieht "
                  "sah gesehen\n"
                  "werden wirst wird wurde geworden\nstehen stehst steht stand gestanden\n") +
      CP1250("fahren fährst fährt fuhr gefahren\n"));
  const struct {
    const char* infinitive;
    const char* command;  // "" for none
  } cases[] = {
      {"geben", "gib"},   {"lesen", "lies"}, {"vergessen", "vergiss"}, {"treten", "tritt"},
      {"nehmen", "nimm"}, {"sehen", "sieh"}, {"angeben", "angib"},     {"werden", ""},
      {"stehen", ""},     {"fahren", ""},
  };
  for (const auto& c : cases) {
    const GermanForms forms = GermanVerbForms(c.infinitive, verbs);
    std::vector<std::string> duForms;
    for (const auto& [form, tag] : forms)
      if (tag == "V2s") duForms.push_back(form);
    const std::string command = c.command;
    ASSERT_EQ(duForms.size(), command.empty() ? 1u : 2u) << c.infinitive;
    if (!command.empty()) {
      EXPECT_EQ(duForms[1], command) << c.infinitive;
    }
  }
}

TEST(GermanForms, AStrongVerbLineNeedsFiveWords) {
  EXPECT_THROW(ParseGermanStrongVerbs("gehen gehst geht ging\n"), std::runtime_error);
  EXPECT_EQ(ParseGermanStrongVerbs("\n# nothing\n").size(), 0u);
}

TEST(GermanForms, NounFormsAreGenitivesOrPlurals) {
  const GermanForms tisch = GermanNounForms("tisch", 'm', {"tisch", "tische", "tisches", "tischen"});
  const GermanForms expected{{"tisch", "S1ms"}, {"tische", "S1mp"}, {"tisches", "S2ms"}, {"tischen", "S1mp"}};
  EXPECT_EQ(tisch, expected);
  // A feminine noun has no genitive in -s.
  EXPECT_EQ(FormWithTag(GermanNounForms("frau", 'f', {"frauen"}), "S1fp"), "frauen");
  const GermanForms schoen = GermanAdjectiveForms(CP1250("schön"), {CP1250("schöne"), CP1250("schön")});
  EXPECT_EQ(schoen, (GermanForms{{CP1250("schön"), "A0"}, {CP1250("schöne"), "A1"}}));
}

// An adjective the spelling dictionary gives no forms of takes the regular
// endings, one in -e without doubling it; a short word takes none.
TEST(GermanForms, AnAdjectiveWithoutListedFormsTakesTheRegularEndings) {
  const struct {
    const char* lemma;
    GermanForms expected;
  } cases[] = {
      {"leer", {{"leer", "A0"}, {"leere", "A1"}, {"leerem", "A1"}, {"leeren", "A1"}, {"leerer", "A1"}, {"leeres", "A1"}}},
      {"leise", {{"leise", "A0"}, {"leisem", "A1"}, {"leisen", "A1"}, {"leiser", "A1"}, {"leises", "A1"}}},
      {"la", {{"la", "A0"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(GermanAdjectiveForms(c.lemma, {}), c.expected) << c.lemma;
}

TEST(PivotArticle, ReadsHeadwordClassGenderAndEnglishWords) {
  PivotArticle article;
  ASSERT_TRUE(ParsePivotArticle("Haus /haus/ <neut, n, sg>\nhouse <n>, home <n>\n   Synonym: {Heim}\n", article));
  EXPECT_EQ(article.headword, "Haus");
  EXPECT_EQ(article.classes, "A");
  EXPECT_EQ(article.gender, 'n');
  EXPECT_FALSE(article.plural);
  EXPECT_EQ(article.english, (std::vector<std::string>{"house", "home"}));
  EXPECT_FALSE(article.labelled);

  ASSERT_TRUE(ParsePivotArticle("gehen /ge:en/ <v, intr>\n [geogr.] reach sth. <v>, go <v>, go <v>, walk/run <v>\n",
                                article));
  EXPECT_EQ(article.classes, "C");
  EXPECT_FALSE(article.labelled);                                // geography names places: no specialist use
  EXPECT_EQ(article.english, (std::vector<std::string>{"go"}));  // "sth." and "/" phrases left out
  // Labels of region, register or a bracketed word of the phrase are no
  // field, nor are fields that name things or computing, whose senses are
  // everyday ones; a field label after one of them still counts, one after
  // the first item not.
  const std::pair<const char*, bool> lines[] = {
      {"[ugs.] current <adj>", false},        {"[Ös.] current <adj>", false},
      {"[sich] current <adj>", false},        {"[comp.] current <adj>", false},
      {"[zool.] current <adj>", false},       {"current <adj> [mus.]", false},
      {"[ugs.]  [mus.] current <adj>", true}, {"[comp.] [mus.] current <adj>", true},
      {"[mus.] current <adj>", true},
  };
  for (const auto& [line, labelled] : lines) {
    ASSERT_TRUE(ParsePivotArticle("momentan <adj>\n " + std::string(line) + "\n", article)) << line;
    EXPECT_EQ(article.labelled, labelled) << line;
  }

  const char* refused[] = {
      "",                                  // nothing
      "Haus <neut, n>",                    // no translation line
      "Haus <neut, n>\n\n",                // an empty one
      "fängt /f/\ntraps, entraps\n",       // no class: a form of another headword
      "Haus <neut, n>\nsb.'s house <n>\n",  // no English word alone
  };
  for (const char* text : refused) EXPECT_FALSE(ParsePivotArticle(text, article)) << text;
}

TEST(PivotArticle, AnEnglishSourceArticleReadBackwardsGivesOneArticlePerWord) {
  const std::vector<PivotArticle> read =
      ParseReversedArticle("American /əmerikən/\n1. американский\n2. американец, янки (разг.)\n");
  std::vector<std::string> heads;
  for (const PivotArticle& article : read) {
    heads.push_back(article.headword);
    EXPECT_EQ(article.english, (std::vector<std::string>{"American"}));
    EXPECT_TRUE(article.classes.empty());
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"американский", "американец", "янки"}));
  const char* refused[] = {
      "",                                            // nothing
      "00-database-info\nThis is a dictionary\n",   // the database's own article
      "Aral Sea /aɹəl/\nАральское море\n",          // an English phrase
      "tea /tiː/\nчёрный чай\n",                    // only a Russian phrase
  };
  for (const char* text : refused) EXPECT_TRUE(ParseReversedArticle(text).empty()) << text;
}

std::string Cp1251(const char* utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

TEST(RussianForms, TheWordClassComesFromTheSensesAndTheEnding) {
  const struct {
    const char* lemma;
    const char* classes;
    char wanted;
  } cases[] = {
      {"читать", "C", 'C'}, {"учиться", "", 'C'},  {"новый", "B", 'B'},  {"большой", "", 'B'},
      {"книга", "A", 'A'},  {"дом", "", 'A'},       {"быстро", "P", 'P'}, {"читать", "A", 0},
      {"книга", "C", 0},    {"новый", "AB", 'B'},  {"ночь", "A", 'A'},    {"помочь", "C", 'C'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RussianWordClass(Cp1251(c.lemma), c.classes), c.wanted) << c.lemma << " " << c.classes;
  // Nouns in "-ть": the abstract ones in "-ость" by their ending, the others
  // where the analyser declines them; a verb's noun sense stays refused.
  const struct {
    const char* lemma;
    const char* classes;
    bool analysedNoun;
    char wanted;
  } nouns[] = {
      {"возможность", "A", false, 'A'}, {"безопасность", "A", false, 'A'}, {"сеть", "A", true, 'A'},
      {"память", "A", true, 'A'},       {"сеть", "A", false, 0},           {"читать", "A", false, 0},
      {"есть", "AC", true, 'C'},
  };
  for (const auto& c : nouns)
    EXPECT_EQ(RussianWordClass(Cp1251(c.lemma), c.classes, c.analysedNoun), c.wanted) << c.lemma;
}

TEST(RussianForms, OnlyTheLemmaHasABaseFormTag) {
  const std::set<std::string> forms = {Cp1251("читать"), Cp1251("читаю"), Cp1251("читала")};
  const RussianForms verb = RussianLemmaForms(Cp1251("читать"), 'C', forms);
  // With the reflexive forms "читаться", "читаюсь", "читалась".
  ASSERT_EQ(verb.size(), 6u);
  EXPECT_EQ(verb[0], std::make_pair(Cp1251("читать"), std::string("0")));
  for (size_t i = 1; i < verb.size(); ++i) {
    const bool past = verb[i].first == Cp1251("читала") || verb[i].first == Cp1251("читалась");
    EXPECT_EQ(verb[i].second, past ? "D" : "Sv") << i;
  }
  const RussianForms noun = RussianLemmaForms(Cp1251("книга"), 'A', {Cp1251("книги")});
  EXPECT_EQ(noun, (RussianForms{{Cp1251("книга"), "S"}, {Cp1251("книги"), "Sn"}}));
  EXPECT_EQ(RussianLemmaForms(Cp1251("быстро"), 'P', {Cp1251("быстрее")}), (RussianForms{{Cp1251("быстро"), "Y"}}));
  EXPECT_TRUE(RussianLemmaForms(Cp1251("книга"), 0, {}).empty());
}

// English-Czech senses and back links for the pivot's tests.
struct PivotFixture {
  EnglishCzechSenses english;
  SenseOrder order;
  PivotFixture() {
    // "dům" leads back to "house"; nothing leads back to "instituce".
    order.AddBackLinks("dům /duːm/", "house, building");
    for (const char* czech : {"dům", "firma", "domácnost", "stavení"}) english.Add("house", czech, "A");
    for (const char* czech : {"domov", "domů", "doma", "rodina", "dům"}) english.Add("home", czech, "A");
    english.Add("establishment", "podnik", "A");
    english.Add("establishment", "instituce", "A");
    english.Add("institution", "instituce", "A");
    english.Add("institution", "ústav", "A");
    english.Add("go", "jít", "C");
    english.Add("go", "jet", "C");
    english.Add("go", "dům", "A");  // a noun sense a verb must not take
  }
};

std::vector<std::string> Czech(const std::vector<PivotCzechSense>& senses) {
  std::vector<std::string> out;
  for (const PivotCzechSense& sense : senses) out.push_back(sense.czech);
  return out;
}

TEST(PivotSenses, KeepsFirstSensesLinksBackAndAgreementInThatOrder) {
  const PivotFixture f;
  PivotArticle institution, house, home;
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\nestablishment <n>, institution <n>\n", institution));
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\nhouse <n>\n", house));
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\nhome <n>\n", home));
  // "dům" leads back and comes first although the dictionary lists the
  // institution first; "instituce" (two English words agree) before the
  // single first senses; "firma" and "domů", neither first, nor linked
  // back, nor agreed on, are left out.
  const std::vector<PivotCzechSense> senses = PivotSenses({institution, house, home}, f.english, f.order, 10);
  EXPECT_EQ(Czech(senses), (std::vector<std::string>{"dům", "instituce", "podnik", "domov"}));
  EXPECT_EQ(senses.front().classes, "A");
  EXPECT_EQ(PivotSenses({institution, house, home}, f.english, f.order, 2).size(), 2u);
}

TEST(PivotSenses, SensesOnlyLabelledArticlesGiveComeAfterTheOthers) {
  const PivotFixture f;
  PivotArticle labelled, home, labelledHouse, institution;
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\n [adm.] establishment <n>, institution <n>\n", labelled));
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\nhome <n>\n", home));
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\n [mus.] house <n>\n", labelledHouse));
  ASSERT_TRUE(ParsePivotArticle("Haus <neut, n>\ninstitution <n>\n", institution));
  // Two English words agreeing on "instituce", or "dům" leading back,
  // would rank them first; their articles' labels put them after the
  // unlabelled article's senses.
  EXPECT_EQ(Czech(PivotSenses({labelled, home}, f.english, f.order, 10)),
            (std::vector<std::string>{"domov", "instituce", "podnik"}));
  EXPECT_EQ(Czech(PivotSenses({labelledHouse, institution}, f.english, f.order, 10)),
            (std::vector<std::string>{"instituce", "dům"}));
  // Among labelled articles only, the usual order.
  EXPECT_EQ(Czech(PivotSenses({labelled, labelledHouse}, f.english, f.order, 10)),
            (std::vector<std::string>{"dům", "instituce", "podnik"}));
}

TEST(PivotSenses, AWordClassTheArticleContradictsIsLeftOut) {
  const PivotFixture f;
  PivotArticle verb;
  ASSERT_TRUE(ParsePivotArticle("gehen <v>\ngo <v>\n", verb));
  EXPECT_EQ(Czech(PivotSenses({verb}, f.english, f.order, 10)), (std::vector<std::string>{"jít"}));
  PivotArticle unknown;
  ASSERT_TRUE(ParsePivotArticle("Blah <n>\nblah <n>\n", unknown));
  EXPECT_TRUE(PivotSenses({unknown}, f.english, f.order, 10).empty());
}

TEST(PivotSenses, RankedWithinTheClassAVerbTakesTheFirstVerbSense) {
  PivotFixture f;
  // "correct" is first an adjective; its first verb is its second sense.
  f.english.Add("correct", "správný", "B");
  f.english.Add("correct", "opravit", "C");
  f.english.Add("correct", "napravit", "C");
  PivotArticle verb, adjective;
  ASSERT_TRUE(ParsePivotArticle("corriger <v>\ncorrect <v>\n", verb));
  ASSERT_TRUE(ParsePivotArticle("correct <adj>\ncorrect <adj>\n", adjective));
  EXPECT_TRUE(PivotSenses({verb}, f.english, f.order, 10).empty());
  EXPECT_EQ(Czech(PivotSenses({verb}, f.english, f.order, 10, true)), (std::vector<std::string>{"opravit"}));
  // The adjective's first sense is the same either way; the other classes'
  // senses never count for it.
  EXPECT_EQ(Czech(PivotSenses({adjective}, f.english, f.order, 10, true)), (std::vector<std::string>{"správný"}));
  EXPECT_EQ(Czech(PivotSenses({adjective}, f.english, f.order, 10)), (std::vector<std::string>{"správný"}));
}

TEST(PivotSenses, AVerbWithoutVerbSensesTakesItsVerbArticlesFirst) {
  PivotFixture f;
  f.english.Add("ability", "schopnost", "A");
  f.english.Add("can", "plechovka", "A");
  f.english.Add("can", "moci", "C");
  f.english.Add("can", "umět", "C");
  PivotArticle unclassed, verb, noVerb;
  ASSERT_TRUE(ParsePivotArticle("poder\nability\n", unclassed, true));
  ASSERT_TRUE(ParsePivotArticle("poder <v>\ncan <v>\n", verb));
  ASSERT_TRUE(ParsePivotArticle("poder <v>\nblah <v>\n", noVerb));
  const PivotRanking ranking{true, false};
  const std::vector<PivotCzechSense> nouns = PivotSenses({unclassed}, f.english, f.order, 5, ranking);
  ASSERT_EQ(Czech(nouns), (std::vector<std::string>{"schopnost"}));
  struct Case {
    std::vector<PivotCzechSense> senses;
    const PivotArticle* verb;
    size_t limit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The verb's sense first (the can's noun never), the noun after;
      // "umět", neither first nor leading back, is left out as always.
      {nouns, &verb, 5, {"moci", "schopnost"}},
      {nouns, &verb, 1, {"moci"}},
      // A verb article that gives nothing leaves the senses alone.
      {nouns, &noVerb, 5, {"schopnost"}},
      // Senses led by a verb are kept as they are; a verb behind a noun
      // ("dovere": duty, owe) does not lead them.
      {{{"jít", "C"}, {"dům", "A"}}, &verb, 5, {"jít", "dům"}},
      {{{"dům", "A"}, {"jít", "C"}}, &verb, 5, {"moci", "dům", "jít"}},
      // A sense both give comes once.
      {{{"moci", ""}, {"síla", "A"}}, &verb, 5, {"moci", "síla"}},
  };
  for (const Case& c : cases) {
    const std::vector<PivotCzechSense> out =
        WithVerbSensesFirst(c.senses, *c.verb, f.english, f.order, c.limit, ranking);
    EXPECT_EQ(Czech(out), c.expected);
  }
  EXPECT_EQ(WithVerbSensesFirst(nouns, verb, f.english, f.order, 5, ranking).front().classes, "C");
}

TEST(PivotSenses, AVerbArticleTakesOnlyUnmarkedSensesWrittenAsInfinitives) {
  PivotFixture f;
  // The English pair marks no class on most of these senses.
  f.english.Add("signal", "znamení", "");
  f.english.Add("signal", "signál", "");
  f.english.Add("signal", "signalizovat", "C");
  f.english.Add("input", "vstup", "");
  f.english.Add("input", "zadat", "");
  f.english.Add("boast", "chlouba", "");
  f.english.Add("boast", "chlubit se", "");
  f.english.Add("bake", "péci", "");
  f.english.Add("display", "displej", "");
  // Nouns ending in "t" are no infinitives.
  f.english.Add("issue", "záležitost", "");
  f.english.Add("issue", "produkt", "");
  f.english.Add("issue", "vydat", "");
  f.english.Add("carry", "nést", "");
  PivotArticle showVerb, showNoun, enterVerb, boastVerb, bakeVerb, displayVerb, issueVerb, carryVerb;
  ASSERT_TRUE(ParsePivotArticle("ausgeben <v>\nissue\n", issueVerb));
  ASSERT_TRUE(ParsePivotArticle("tragen <v>\ncarry\n", carryVerb));
  ASSERT_TRUE(ParsePivotArticle("anzeigen <v>\nsignal\n", showVerb));
  ASSERT_TRUE(ParsePivotArticle("Anzeige <n>\nsignal\n", showNoun));
  ASSERT_TRUE(ParsePivotArticle("eingeben <v>\ninput\n", enterVerb));
  ASSERT_TRUE(ParsePivotArticle("prahlen <v>\nboast\n", boastVerb));
  ASSERT_TRUE(ParsePivotArticle("backen <v>\nbake\n", bakeVerb));
  ASSERT_TRUE(ParsePivotArticle("darstellen <v>\ndisplay\n", displayVerb));
  struct Case {
    const PivotArticle* article;
    bool verbsByForm;
    std::string first;
  };
  const Case cases[] = {
      // Without the rule an unmarked noun leads a verb's senses.
      {&showVerb, false, "znamení"},
      {&enterVerb, false, "vstup"},
      // With it the first infinitive leads: "-t", "-ci", a reflexive.
      {&showVerb, true, "signalizovat"},
      {&enterVerb, true, "zadat"},
      {&boastVerb, true, "chlubit se"},
      {&bakeVerb, true, "péci"},
      {&issueVerb, false, "záležitost"},
      {&issueVerb, true, "vydat"},
      {&carryVerb, true, "nést"},
      // A noun article keeps its unmarked nouns.
      {&showNoun, true, "znamení"},
      // A verb whose English word gives no infinitive keeps what there is
      // rather than going untranslated.
      {&displayVerb, true, "displej"},
  };
  for (const bool byAgreement : {false, true}) {
    for (const Case& c : cases) {
      const std::vector<PivotCzechSense> out =
          PivotSenses({*c.article}, f.english, f.order, 5, PivotRanking{true, byAgreement, c.verbsByForm});
      ASSERT_FALSE(out.empty()) << c.article->headword;
      EXPECT_EQ(out.front().czech, c.first) << c.article->headword << " " << c.verbsByForm << byAgreement;
    }
  }
}

TEST(PivotSenses, EnglishWordsOtherSourcesGiveAsWellLead) {
  PivotFixture f;
  // "stůl" leads back to "table", so alone it would lead for "liste".
  f.order.AddBackLinks("stůl /x/", "table");
  for (const char* czech : {"stůl", "tabulka"}) f.english.Add("table", czech, "A");
  for (const char* czech : {"seznam", "pořadí", "rejstřík", "index"}) f.english.Add("list", czech, "A");
  for (const char* czech : {"index", "rejstřík"}) f.english.Add("index", czech, "A");
  PivotArticle liste;
  ASSERT_TRUE(ParsePivotArticle("liste <n>\ntable <n>, list <n>, index <n>\n", liste));
  const struct {
    const char* what;
    ConfirmedEnglish confirmed;
    const char* first;
  } cases[] = {
      {"no other source", {}, "stůl"},
      // A bilingual listing and the reversed dictionary both give "list".
      {"one word given by both", {{"list", 3}}, "seznam"},
      // "index" vouched for: its own first sense leads; being "list"'s
      // fourth sense adds nothing.
      {"a late sense gains nothing", {{"index", 1}}, "index"},
      // An equal vouching leaves the usual order.
      {"equal vouching", {{"list", 1}, {"table", 1}}, "stůl"},
      // A word no sense of the headword comes from changes nothing.
      {"unrelated word", {{"house", 3}}, "stůl"},
  };
  for (const auto& c : cases) {
    const std::vector<PivotCzechSense> senses =
        PivotSenses({liste}, f.english, f.order, 10, PivotRanking{true, false, false}, &c.confirmed);
    ASSERT_FALSE(senses.empty()) << c.what;
    EXPECT_EQ(senses.front().czech, c.first) << c.what;
  }
  // The vouched-for sense keeps its place after the senses of unlabelled
  // articles when only a labelled article gives it.
  PivotArticle labelled, table;
  ASSERT_TRUE(ParsePivotArticle("liste <n>\n [mus.] list <n>\n", labelled));
  ASSERT_TRUE(ParsePivotArticle("liste <n>\ntable <n>\n", table));
  const ConfirmedEnglish list = {{"list", 3}};
  EXPECT_EQ(PivotSenses({labelled, table}, f.english, f.order, 10, PivotRanking{true, false, false}, &list)
                .front()
                .czech,
            "stůl");
}

// A source dictionary that gives a word's rarer senses ("aim", "goal",
// "target") but not its plain one ("object"), which the other sources give.
TEST(PivotSenses, AnEnglishWordBothOtherSourcesGiveJoinsTheArticles) {
  PivotFixture f;
  for (const char* english : {"aim", "goal", "target"}) f.english.Add(english, "cíl", "A");
  f.english.Add("thing", "věc", "A");
  for (const char* czech : {"objekt", "předmět"}) f.english.Add("object", czech, "A");
  const struct {
    const char* what;
    ConfirmedEnglish confirmed;
    size_t articles;  // after AddVouchedEnglish
    const char* first;
    bool objekt;  // among the senses
  } cases[] = {
      {"both other sources give it", {{"object", 3}}, 2, "objekt", true},
      // It is ranked as any article's word: the vouched-for agreement of
      // three others still wins.
      {"others vouched for as well", {{"object", 3}, {"aim", 1}, {"target", 1}}, 2, "cíl", true},
      {"only the transducer gives it", {{"object", 2}}, 1, "cíl", false},
      {"only the reversed dictionary gives it", {{"object", 1}}, 1, "cíl", false},
      {"nothing vouched for", {}, 1, "cíl", false},
      {"a word the article lists already", {{"thing", 3}}, 1, "věc", false},
  };
  PivotArticle objeto;
  ASSERT_TRUE(ParsePivotArticle("objeto <n>\naim <n>, goal <n>, target <n>, thing <n>\n", objeto));
  for (const auto& c : cases) {
    std::vector<PivotArticle> articles{objeto};
    AddVouchedEnglish(articles, c.confirmed);
    ASSERT_EQ(articles.size(), c.articles) << c.what;
    EXPECT_EQ(articles.back().classes, objeto.classes) << c.what;
    const std::vector<std::string> senses =
        Czech(PivotSenses(articles, f.english, f.order, 10, PivotRanking{true, false, false}, &c.confirmed));
    ASSERT_FALSE(senses.empty()) << c.what;
    EXPECT_EQ(senses.front(), c.first) << c.what;
    EXPECT_EQ(std::find(senses.begin(), senses.end(), "objekt") != senses.end(), c.objekt) << c.what;
  }
  // A headword without articles stays without.
  std::vector<PivotArticle> none;
  AddVouchedEnglish(none, {{"object", 3}});
  EXPECT_TRUE(none.empty());
}

TEST(PivotSenses, AComputingArticlesSenseLeadsHoweverManyArticlesAgreeOnAnother) {
  PivotFixture f;
  f.english.Add("extinguish", "hasit", "C");
  f.english.Add("put out", "hasit", "C");
  f.english.Add("quench", "hasit", "C");
  f.english.Add("delete", "smazat", "C");
  f.english.Add("erase", "vymazat", "C");
  std::vector<PivotArticle> articles;
  for (const char* text : {"löschen <v>\nextinguish, put out\n", "löschen <v>\nquench\n", "löschen <v>\nextinguish\n",
                           "löschen <v>\ndelete, erase\n"}) {
    PivotArticle article;
    ASSERT_TRUE(ParsePivotArticle(text, article)) << text;
    articles.push_back(article);
  }
  for (const bool byAgreement : {false, true}) {
    const PivotRanking ranking{true, byAgreement, true};
    // Three articles agree on the fire: it leads while no article is marked.
    ASSERT_FALSE(PivotSenses(articles, f.english, f.order, 5, ranking).empty());
    EXPECT_EQ(PivotSenses(articles, f.english, f.order, 5, ranking).front().czech, "hasit") << byAgreement;
    articles.back().computing = true;
    const std::vector<PivotCzechSense> out = PivotSenses(articles, f.english, f.order, 5, ranking);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0].czech, "smazat") << byAgreement;
    EXPECT_EQ(out[1].czech, "vymazat") << byAgreement;
    // The other senses stay, after it.
    EXPECT_EQ(out[2].czech, "hasit") << byAgreement;
    articles.back().computing = false;
  }
}

TEST(PivotSenses, RankedByAgreementNoOneArticlesFirstSenseLeads) {
  PivotFixture f;
  f.english.Add("deal", "obchod", "A");
  f.english.Add("deal", "jednat", "C");
  f.english.Add("give", "dát", "C");
  f.english.Add("give", "podat", "C");
  f.english.Add("hand", "ruka", "A");
  f.english.Add("hand", "podat", "C");
  f.english.Add("will be", "bude", "C");
  f.english.Add("system", "systém", "A");
  f.english.Add("scheme", "program", "A");
  f.english.Add("lie", "lhát", "C");
  f.english.Add("lie", "ležet", "C");
  f.english.Add("be located", "nacházet se", "C");
  PivotArticle deal, give, willBe, giveAndHand, scheme, system, lie, beLocated;
  ASSERT_TRUE(ParsePivotArticle("liegen <v>\nlie <v>\n", lie));
  ASSERT_TRUE(ParsePivotArticle("liegen <v>\nbe located <v>\n", beLocated));
  ASSERT_TRUE(ParsePivotArticle("geben <v>\ndeal <v>\n", deal));
  ASSERT_TRUE(ParsePivotArticle("geben <v>\ngive <v>\n", give));
  ASSERT_TRUE(ParsePivotArticle("geben <v>\nwill be <v>\n", willBe));
  ASSERT_TRUE(ParsePivotArticle("reichen <v>\ngive <v>, hand <v>\n", giveAndHand));
  ASSERT_TRUE(ParsePivotArticle("System <n>\nscheme <n>\n", scheme));
  ASSERT_TRUE(ParsePivotArticle("System <n>\nsystem <n>\n", system));
  f.order.AddFrequencies("5000\tbude\n900\tdát\n100\tjednat\n");
  const PivotRanking byAgreement{true, true};
  const struct {
    const char* what;
    std::vector<PivotArticle> articles;
    std::vector<std::string> plain, agreed;
  } cases[] = {
      // An English phrase's only sense goes after the single words' senses.
      {"phrase last", {willBe, give}, {"bude", "dát"}, {"dát", "bude"}},
      // Two English words on "podat" outweigh "give"'s first sense, which
      // leads without agreement ("podat" is neither word's first sense then).
      {"two words agree", {giveAndHand}, {"dát", "podat"}, {"podat", "dát"}},
      // The same English word in two articles: "systém" over "program",
      // the first sense of the first article.
      {"two articles agree", {scheme, system, system}, {"program", "systém"}, {"systém", "program"}},
      {"two articles agree, first listed", {scheme, system}, {"program", "systém"}, {"program", "systém"}},
      // With nothing agreeing, the more frequent Czech word, not the
      // article order; "jednat", "deal"'s first verb, is kept.
      {"no agreement", {deal, give}, {"dát"}, {"dát", "jednat"}},
      // "be" with a word names one meaning of a verb of state: its first
      // sense over that of a single word, which may have two.
      {"be with a word", {lie, beLocated}, {"lhát", "nacházet se"}, {"nacházet se", "lhát"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Czech(PivotSenses(c.articles, f.english, f.order, 10)), c.plain) << c.what;
    EXPECT_EQ(Czech(PivotSenses(c.articles, f.english, f.order, 10, byAgreement)), c.agreed) << c.what;
  }
}

TEST(BuildPivotPair, RefusesUnknownLanguagesAndAMissingContainer) {
  std::string out;
  EXPECT_EQ(RunTrntool("build-pivot-pair --lang XX data out", &out), 2) << out;
  out.clear();
  EXPECT_EQ(RunTrntool("build-pivot-pair --lang EN data out", &out), 2) << out;  // no pivot for English
  // The container the language's sub-files go into must be there; the
  // folder stays without a dictionary.
  TempDir empty;
  out.clear();
  EXPECT_EQ(RunTrntool("build-pivot-pair --lang DE '" + std::string(TRN_SOURCE_DIR) + "/data' '" +
                           empty.Path().string() + "'",
                       &out),
            1);
  EXPECT_NE(out.find("MORPH.DAT"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(empty.Path() / "GRCZ.DBF"));
}

}  // namespace
