// Readers of the open data the starter pair is built from: dictd files,
// FreeDict articles, hand-written paradigms and function words, Hunspell's
// suffix rules and word check.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "3-services/spelling/spell_checker.h"
#include "6-cli/starter/czech_derived.h"
#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/english_forms.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/hunspell_forms.h"
#include "6-cli/starter/morph_builder.h"
#include "6-cli/starter/paradigm_data.h"
#include "6-cli/starter/plural_translations.h"
#include "6-cli/starter/sense_order.h"
#include "6-cli/starter/source_files.h"
#include "6-cli/starter/verb_cases.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Cp(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

TEST(Dictd, NumbersInBase64) {
  const struct {
    const char* digits;
    long long value;
  } cases[] = {
      {"A", 0}, {"B", 1},   {"/", 63},      {"BA", 64}, {"GnT9", 6 * 262144 + 39 * 4096 + 19 * 64 + 61},
      {"", -1}, {"A*", -1}, {"AAAAAAA", -1}};
  for (const auto& c : cases) EXPECT_EQ(DecodeDictdNumber(c.digits), c.value) << c.digits;
}

TEST(Dictd, ArticlesInIndexOrderWithoutTheDatabaseEntries) {
  const std::string data = "00-database-info\nhouse <n>\ndům\nhouse\ndomácnost\n";
  const std::string index = "00databaseinfo\tA\tR\nhouse\tR\tP\nhouse\tg\tR\n";
  const auto entries = ParseDictd(index, data);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].headword, "house");
  EXPECT_EQ(entries[0].text, "house <n>\ndům\n");
  EXPECT_EQ(entries[1].text, "house\ndomácnost\n");
}

TEST(Dictd, BrokenIndexLinesAreErrors) {
  const std::string data = "house\ndům\n";
  for (const char* index : {"house\tA\n", "house\tA\t*\n", "house\tB\tL\n", "house\tM\tA\n"})
    EXPECT_THROW(ParseDictd(index, data), DictdError) << index;
}

TEST(Dictd, ReadsGzipAndPlainFiles) {
  TempDir dir;
  const std::string text = "house\tA\tK\n";
  gzFile out = gzopen((dir / "a.index.gz").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  gzwrite(out, text.data(), static_cast<unsigned>(text.size()));
  gzclose(out);
  WriteFileBytes(dir / "b.index", text);
  EXPECT_EQ(ReadGzipFile((dir / "a.index.gz").string()), text);
  EXPECT_EQ(ReadGzipFile((dir / "b.index").string()), text);
  EXPECT_THROW(ReadGzipFile((dir / "missing").string()), DictdError);
}

TEST(FreeDict, SensesOfArticles) {
  const struct {
    const char* article;
    const char* headword;
    const char* pos;
    const char* translation;
  } cases[] = {
      {"house <n>\ndům\n", "house", "n", "dům"},
      {"run <v>\n [neprav] běžet\n         Note: run/ran/run\n", "run", "v", "běžet"},
      {"house\n [hud] house (styl hudby)\n\n", "house", "", "house (styl hudby)"},
      {"scissors <n, pl>\nnůžky\n", "scissors", "n, pl", "nůžky"},
      {"6 AM\n6 hodin  dopoledne\n", "6 AM", "", "6 hodin dopoledne"},
  };
  for (const auto& c : cases) {
    FreeDictSense sense;
    ASSERT_TRUE(ParseFreeDictSense(c.article, sense)) << c.article;
    EXPECT_EQ(sense.headword, c.headword);
    EXPECT_EQ(sense.pos, c.pos);
    EXPECT_EQ(sense.translation, c.translation);
  }
  FreeDictSense sense;
  EXPECT_FALSE(ParseFreeDictSense("house <n>\n\n  Note: x\n", sense));
  EXPECT_FALSE(ParseFreeDictSense("", sense));
}

TEST(FreeDict, UsageLabelsAndGrammarNotesBecomeNotes) {
  const struct {
    const char* article;
    const char* translation;
    bool coarse;
  } cases[] = {
      // A label before the translation and a note after a dash move into
      // the parenthesised note; a vulgar or slang sense is marked.
      {"peter\nvulgárně penis\n", "penis (vulgárně)", true},
      {"been\nbýt - předpřítomný čas\n", "být (předpřítomný čas)", false},
      {"apply\npřiložit - archaicky\n", "přiložit (archaicky)", false},
      {"cunt <n>\n [obsc] kunda\n", "kunda (obsc)", true},
      {"chow\nhovor. jídlo (strava)\n", "jídlo (hovor.) (strava)", false},
      // A plain translation is left as it is.
      {"house <n>\ndům\n", "dům", false},
  };
  for (const auto& c : cases) {
    FreeDictSense sense;
    ASSERT_TRUE(ParseFreeDictSense(c.article, sense)) << c.article;
    EXPECT_EQ(sense.translation, c.translation) << c.article;
    EXPECT_EQ(sense.coarse, c.coarse) << c.article;
  }
}

TEST(FreeDict, SenseWithoutMarkIsAVerbOnlyAsReflexiveInfinitive) {
  const std::pair<const char*, const char*> cases[] = {
      {"kouknout se", "C"}, {"všimnout si", "C"}, {"dívat  se ", "C"}, {"jít", ""},
      {"hodinky", ""},      {"se", ""},           {"ty se", ""},       {"pes a se", ""}};
  for (const auto& [translation, letters] : cases) {
    FreeDictSense sense{"word", "", translation};
    EXPECT_EQ(ClassLettersForSense(sense), letters) << translation;
  }
  FreeDictSense marked{"word", "n", "kouknout se"};
  EXPECT_EQ(ClassLettersForSense(marked), "A");
}

TEST(FreeDict, PartOfSpeechMarksToClassLetters) {
  const std::pair<const char*, const char*> cases[] = {
      {"n", "A"},    {"n, pl", "A"}, {"adj", "B"},   {"v", "C"},   {"adv", "P"},
      {"conj", "J"}, {"num", "N"},   {"interj", ""}, {"prep", ""}, {"", ""}};
  for (const auto& [pos, letters] : cases) EXPECT_EQ(ClassLettersForPos(pos), letters) << pos;
}

TEST(FunctionWords, EntriesWithEmptyTranslationsAndErrors) {
  const auto entries =
      ParseFunctionWords("# articles\nthe\t\t0\nin\tv (6.p.)\t6\n\nand\ta\nwho\t, který\tZ\t@\n");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].english, "the");
  EXPECT_EQ(entries[0].czech, "");
  EXPECT_EQ(entries[0].classes, "0");
  EXPECT_EQ(entries[1].czech, "v (6.p.)");
  EXPECT_EQ(entries[2].classes, "");
  EXPECT_EQ(entries[2].marks, "");
  EXPECT_EQ(entries[3].czech, ", který");
  EXPECT_EQ(entries[3].classes, "Z");
  EXPECT_EQ(entries[3].marks, "@");
  EXPECT_THROW(ParseFunctionWords("the a 0\n"), std::runtime_error);
  EXPECT_THROW(ParseFunctionWords("\tx\t0\n"), std::runtime_error);
}

// The marks are the engine's, in the Czech code page whatever the foreign
// side's: "ř" says a headword of several words is plural.
TEST(FunctionWords, HandWrittenMarksAreWrittenInTheCzechCodePage) {
  const DictRecord plural = HandWrittenRecord({"mots de passe", "heslo", "A", "ř"}, "fr.txt", "CP1252");
  EXPECT_EQ(plural.foreign, "mots de passe");
  EXPECT_EQ(plural.type, "\xF8");
  EXPECT_EQ(HandWrittenRecord({"who", ", který", "Z", "@"}, "en.txt", "CP1250").type, "@");
  EXPECT_THROW(HandWrittenRecord({"x", "y", "A", "ж"}, "fr.txt", "CP1252"), std::runtime_error);
}

TEST(VerbCases, OnlyASenseThatIsTheVerbGetsItsCase) {
  const VerbCases cases = ParseVerbCases("# comment\npomáhat\t3\nbát se\t2  # fear\n\n");
  ASSERT_EQ(cases.size(), 2u);
  std::vector<DictRecord> records = {{"in", "v (6.p.)", "", "6"},          {"help", Cp("pomáhat"), "", "C"},
                                     {"fear", Cp("bát se"), "", ""},       {"helps", Cp("pomáhá"), "", "C"},
                                     {"help out", Cp("pomáhat s"), "", ""}};
  EXPECT_EQ(AddVerbCases(records, 1, cases), 2);
  EXPECT_EQ(records[1].czech, Cp("pomáhat (3.p.)"));
  EXPECT_EQ(records[2].czech, Cp("bát se (2.p.)"));
  EXPECT_EQ(records[3].czech, Cp("pomáhá"));     // a form, not the verb's dictionary form
  EXPECT_EQ(records[4].czech, Cp("pomáhat s"));  // more than the verb
  for (const char* broken : {"pomáhat\n", "pomáhat\t1\n", "pomáhat\t33\n", "\t3\n"})
    EXPECT_THROW(ParseVerbCases(broken), std::runtime_error) << broken;
}

TEST(Paradigms, BlocksOfEndingsAndTags) {
  const auto paradigms = ParseParadigms("# x\nparadigm žena noun\na S1sf\ny S2sf S1pf  # comment\n- S2pf\n");
  ASSERT_EQ(paradigms.size(), 1u);
  EXPECT_EQ(paradigms[0].name, Cp("žena"));
  ASSERT_EQ(paradigms[0].endings.size(), 3u);
  EXPECT_EQ(paradigms[0].endings[1].tags, (std::vector<std::string>{"S2sf", "S1pf"}));
  EXPECT_EQ(paradigms[0].endings[2].ending, "");

  const auto forms = GenerateForms(paradigms[0], Cp("škola"));
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_EQ(forms[2], std::make_pair(Cp("školy"), std::string("S1pf")));
  EXPECT_EQ(forms[3], std::make_pair(Cp("škol"), std::string("S2pf")));
  EXPECT_TRUE(GenerateForms(paradigms[0], Cp("hrad")).empty());  // another ending
  EXPECT_TRUE(GenerateForms(paradigms[0], "a").empty());         // no stem left
}

TEST(Paradigms, MalformedSourcesNameTheirLine) {
  for (const char* text :
       {"a S1sf\n", "paradigm x noun\na\n", "paradigm x pronoun\na S\n",
        "paradigm x noun\nparadigm y noun\na S\n", "paradigm x noun\n", "paradigm x noun\nя S\n"})
    EXPECT_THROW(ParseParadigms(text), DataFileError) << text;
}

TEST(StoredWords, LemmaBlocks) {
  const auto words = ParseStoredWords("lemma být V0\njsem V1s\nbyl Vsmr Vswr\n");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].lemma, Cp("být"));
  EXPECT_EQ(words[0].forms.size(), 3u);
  EXPECT_EQ(words[0].forms[2], std::make_pair(std::string("byl"), std::string("Vswr")));
  EXPECT_THROW(ParseStoredWords("jsem V1s\n"), DataFileError);
  EXPECT_THROW(ParseStoredWords("lemma být\n"), DataFileError);
}

TEST(StoredWords, WordsThatDoNotInflect) {
  const auto words = ParseInvariableWords("# prepositions\nna R6 R4\nže Cs\n");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].lemma, "na");
  EXPECT_EQ(words[0].lemmaTag, "R6");
  ASSERT_EQ(words[0].forms.size(), 1u);
  EXPECT_EQ(words[0].forms[0], std::make_pair(std::string("na"), std::string("R4")));
  EXPECT_EQ(words[1].lemma, Cp("že"));
  EXPECT_TRUE(words[1].forms.empty());
  EXPECT_THROW(ParseInvariableWords("na\n"), DataFileError);
}

TEST(EnglishForms, SuffixRulesOfTheAffixFile) {
  const char* aff =
      "SET UTF-8\nSFX D Y 4\nSFX D   0     d          e\nSFX D   y     ied        [^aeiou]y\n"
      "SFX D   0     ed         [^ey]\nSFX D   0     ed         [aeiou]y\nSFX S Y 2\nSFX S   0 es [sxzh]\n"
      "SFX S   0 s [^sxzhy]\nSFX X Y 1\nSFX X 0 x .\n";
  const auto rules = ParseSuffixRules(aff, "DS");
  ASSERT_EQ(rules.size(), 2u);
  const std::pair<const char*, const char*> past[] = {
      {"love", "loved"}, {"carry", "carried"}, {"walk", "walked"}, {"play", "played"}};
  for (const auto& [word, form] : past) EXPECT_EQ(ApplySuffixRules(word, rules.at('D')), form) << word;
  EXPECT_EQ(ApplySuffixRules("wish", rules.at('S')), "wishes");
  EXPECT_EQ(ApplySuffixRules("day", rules.at('S')), "");  // no rule of the list fits
  EXPECT_FALSE(SuffixConditionMatches("y", "[^aeiou]y"));
  EXPECT_TRUE(SuffixConditionMatches("xy", "[^aeiou]y"));
  EXPECT_FALSE(SuffixConditionMatches("ay", "[^aeiou]y"));
  EXPECT_FALSE(SuffixConditionMatches("ab", "[a"));
}

TEST(EnglishForms, DicWordsAndIrregularVerbs) {
  const auto words = ParseDicWords("3\nwalk/SDG\ndog/SM\nthe\n");
  EXPECT_EQ(words.at("walk"), "SDG");
  EXPECT_EQ(words.at("the"), "");
  const auto verbs = ParseIrregularVerbs("# base third ing past participle\ngo goes going went gone\n");
  ASSERT_EQ(verbs.size(), 1u);
  EXPECT_EQ(verbs[0].participle, "gone");
  EXPECT_THROW(ParseIrregularVerbs("go went gone\n"), std::runtime_error);
}

TEST(EnglishForms, PrefixedWordsOfTheAffixFile) {
  // re- combines with the suffixes S and D; the superlative's group (N)
  // does not, and the conditioned prefix fits only a word starting "a".
  const char* aff =
      "PFX A Y 1\nPFX A 0 re .\nPFX B N 1\nPFX B 0 in [a]\nSFX S Y 1\nSFX S 0 s .\n"
      "SFX D Y 1\nSFX D 0 ed .\nSFX T N 1\nSFX T 0 est .\n";
  auto words = ParseDicWords("4\ncommend/ASDT\nactive/B\nboot/AS\nreboot/S\ncorrect/B\nduct/D\nducts/A\nreduct\n");
  AddPrefixedWords(aff, words);
  const std::pair<const char*, const char*> expected[] = {
      {"recommend", "SD"},  // the suffix flags that combine, not T
      {"inactive", ""},     // a prefix group that combines with nothing
      {"reboot", "S"},      // the dictionary's own entry stays
      {"commend", "ASDT"},
  };
  for (const auto& [word, flags] : expected) {
    ASSERT_TRUE(words.count(word)) << word;
    EXPECT_EQ(words.at(word), flags) << word;
  }
  EXPECT_FALSE(words.count("incorrect"));  // the condition wants an "a"
  EXPECT_FALSE(words.count("rerecommend"));
  // "reducts" is the plural of the listed "reduct", not a word of its own.
  EXPECT_FALSE(words.count("reducts"));
  // No prefix rules: nothing changes.
  auto plain = ParseDicWords("1\ncommend/ASD\n");
  AddPrefixedWords("SFX S Y 1\nSFX S 0 s .\n", plain);
  EXPECT_EQ(plain.size(), 1u);
}

TEST(SpellChecker, ChecksWordsOfItsDictionary) {
  TempDir dir;
  WriteFileBytes(dir / "t.aff", "SET UTF-8\n");
  WriteFileBytes(dir / "t.dic", "2\nkočka\npes\n");
  const SpellChecker checker((dir / "t.aff").string(), (dir / "t.dic").string());
  EXPECT_TRUE(checker.Check("kočka"));
  EXPECT_FALSE(checker.Check("kočky"));
  EXPECT_FALSE(checker.Check(""));
  EXPECT_THROW(SpellChecker((dir / "t.aff").string(), (dir / "none.dic").string()), std::runtime_error);
}

}  // namespace

namespace {

TEST(PhraseRuleSource, RulesOneALineInCodePage1250) {
  const std::string source =
      "// comment\n\n  will  V0 :  \" \"   F  \r\nof course : + \"samozřejmě\"-x\nthank you : \"děkuji  ti\"x .\n";
  const std::vector<std::string> rules = ParsePhraseRuleSource(source);
  EXPECT_EQ(rules, (std::vector<std::string>{"will V0 : \" \" F", Cp("of course : + \"samozřejmě\"-x"),
                                             Cp("thank you : \"děkuji  ti\"x .")}));
  const std::string encoded = EncodePhraseRuleSubFile(rules);
  ASSERT_GE(encoded.size(), 6u + 4 * rules.size());
  EXPECT_EQ(static_cast<unsigned char>(encoded[0]), rules.size());
  EXPECT_EQ(EncodePhraseRuleSubFile({}), std::string(6, '\0'));
}

TEST(PhraseRuleSource, AFaultyRuleNamesItsLine) {
  try {
    ParsePhraseRuleSource("will V0 : \" \" F\nof course : +x \"ovšem\"x\n");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
  }
}

TEST(PhraseRuleSource, TheStarterRulesAreSound) {
  std::ifstream in(std::string(TRN_SOURCE_DIR) + "/data/rules/en_phrase_rules.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream text;
  text << in.rdbuf();
  const std::vector<std::string> rules = ParsePhraseRuleSource(text.str());
  EXPECT_GT(rules.size(), 100u);
}

TEST(PhraseRuleSource, EachPairsOwnRulesAreSoundAndRepeatNoSharedRule) {
  // The pair's own rules join the shared ones in one sub-file: each must
  // parse, and none may repeat a shared rule's text.
  auto read = [](const char* name) {
    std::ifstream in(std::string(TRN_SOURCE_DIR) + "/data/rules/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParsePhraseRuleSource(text.str());
  };
  const std::vector<std::string> shared = read("en_phrase_rules.txt");
  for (const char* name : {"en_cs_phrase_rules.txt", "en_sk_phrase_rules.txt"}) {
    const std::vector<std::string> own = read(name);
    ASSERT_FALSE(own.empty()) << name;
    for (const std::string& rule : own)
      EXPECT_EQ(std::find(shared.begin(), shared.end(), rule), shared.end()) << name << ": " << rule;
  }
}

TEST(EnglishForms, IrregularPluralsAndDegrees) {
  const auto forms = ParseIrregularForms(
      "# irregular forms\nnoun child children\nnoun fish fish fishes\nadj good better best\nadj far farther "
      "farthest\nadj far further furthest\n");
  using Forms = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(forms.at("child"), (Forms{{"children", "S"}}));
  EXPECT_EQ(forms.at("fish"), (Forms{{"fish", "S"}, {"fishes", "S"}}));
  EXPECT_EQ(forms.at("good"), (Forms{{"better", "Ar"}, {"best", "At"}}));
  // A word on two lines keeps the forms of both.
  EXPECT_EQ(forms.at("far"),
            (Forms{{"farther", "Ar"}, {"farthest", "At"}, {"further", "Ar"}, {"furthest", "At"}}));
  for (const char* broken : {"noun child\n", "adj good better\n", "verb go went\n", "adj a b c d\n"})
    EXPECT_THROW(ParseIrregularForms(broken), std::runtime_error) << broken;
}

// The first meaning: a translation leading back to the headword, then a
// single word before a phrase, then the more frequent word, then the
// dictionary's order.
TEST(SenseOrder, ChoosesTheFirstMeaningByMethod) {
  SenseOrder order;
  order.AddFrequencies(
      "# frequency form "
      "literature\n900\tstůl\t3\n2000\tviz\t0\n800\tvidět\t40\n500\ttabulka\t0\n40\tdeska\n7\tkočka\t1\nbad "
      "line\nx\tword\t1\n");
  order.AddBackLinks("stůl /stuːl/", "table\ndesk, board\n");
  order.AddBackLinks("číst", "to read\n");
  EXPECT_TRUE(order.LeadsBack("stůl", "Table"));
  EXPECT_TRUE(order.LeadsBack("číst", "read"));
  EXPECT_FALSE(order.LeadsBack("tabulka", "table"));
  EXPECT_EQ(order.Frequency("tabulka"), 500);
  EXPECT_EQ(order.LiteratureFrequency("vidět"), 40);
  EXPECT_EQ(order.LiteratureFrequency("deska"), 0);
  EXPECT_EQ(order.Frequency("pes"), 0);
  EXPECT_EQ(order.Frequency("word"), 0);
  const struct {
    const char* english;
    std::vector<std::string> translations;
    std::vector<size_t> expected;
  } cases[] = {
      // The back link wins over a more frequent word.
      {"table", {"tabulka", "deska", "stůl"}, {2, 0, 1}},
      // Without back links: single words by their frequency in literature,
      // then in all prose; phrases last.
      {"cat", {"kočkovitá šelma", "kočka", "deska"}, {1, 2, 0}},
      {"see", {"viz", "vidět"}, {1, 0}},
      {"board", {"deska", "tabulka", "stůl"}, {2, 1, 0}},
      // Words no list knows keep the dictionary's order.
      {"thing", {"věc", "záležitost", "druhá věc"}, {0, 1, 2}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(order.Order(c.english, c.translations), c.expected) << c.english;
}

TEST(SenseOrder, ListedFirstSensesAndCoarseSensesLast) {
  SenseOrder order;
  order.AddFrequencies("900\tskupina\t50\n10\tbaterie\t1\n");
  order.AddFirstSenses("# english czech classes\norder\tpořadí\tA\norder\tobjednávka\tA\nbad line\n");
  ASSERT_NE(order.FirstSenses("order"), nullptr);
  EXPECT_EQ(order.FirstSenses("order")->size(), 2u);
  EXPECT_EQ(order.FirstSenses("order")->at(1).classes, "A");
  EXPECT_EQ(order.FirstSenses("battery"), nullptr);
  // The list's senses first in its order, whatever the frequencies say.
  EXPECT_EQ(order.Order("order", {"skupina", "objednávka", "pořadí"}), (std::vector<size_t>{2, 1, 0}));
  // A vulgar sense goes last; a narrowing note after the plain words, a
  // note on the form's grammar does not.
  EXPECT_EQ(order.Order("battery", {"penis (vulgárně)", "skupina", "baterie"}), (std::vector<size_t>{1, 2, 0}));
  EXPECT_EQ(order.Order("castle", {"věž (v šachu)", "baterie"}), (std::vector<size_t>{1, 0}));
  EXPECT_EQ(order.Order("bought", {"zakoupil", "skupina (PT a PP od buy)"}), (std::vector<size_t>{1, 0}));
}

// Senses of an entry type: a subject list's sense carries the type's
// letter but keeps the general order, so only the type lifts it; of a
// headword's senses listed first, only the first carries the letter.
TEST(SenseOrder, SubjectSensesCarryTheirTypeAndKeepTheGeneralOrder) {
  SenseOrder order;
  order.AddFirstSenses("table\tst\xC5\xAFl\tA\n");                                        // stůl
  order.AddFirstSenses("tab\ttabul\xC3\xA1tor\tA\ntab\tkarta\tA\n", "I");               // tabulátor
  order.AddSubjectSenses("table\ttabulka\tA\nrun\tspustit\tC\nbad line\n", "I");
  const auto* table = order.FirstSenses("table");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->size(), 2u);
  EXPECT_EQ(table->at(0).subject, "");
  EXPECT_TRUE(table->at(0).first);
  EXPECT_EQ(table->at(1).subject, "I");
  EXPECT_FALSE(table->at(1).first);
  // The subject sense does not move before the listed everyday sense, nor
  // before a sense the other rules put first.
  EXPECT_EQ(order.Order("table", {"tabulka", "st\xC5\xAFl"}), (std::vector<size_t>{1, 0}));
  EXPECT_EQ(order.Order("run", {"b\xC4\x9B\xC5\xBE" "et", "spustit"}), (std::vector<size_t>{0, 1}));
  const auto* tab = order.FirstSenses("tab");
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->size(), 2u);
  EXPECT_EQ(tab->at(0).subject, "I");
  EXPECT_EQ(tab->at(1).subject, "");
  EXPECT_EQ(order.Order("tab", {"karta", "tabul\xC3\xA1tor"}), (std::vector<size_t>{1, 0}));
}

// A capitalised headword names a place first, before the adjective made
// from it; names of peoples and languages keep the adjective first.
TEST(SenseOrder, NamesOfPlacesBeforeTheirAdjectives) {
  SenseOrder order;
  order.AddFrequencies("900\tpražský\t50\n500\tčeský\t90\n300\tněmecký\t20\n");
  const struct {
    const char* english;
    std::vector<std::string> translations;
    std::vector<size_t> expected;
  } cases[] = {
      {"Prague", {"pražský", "Praha"}, {1, 0}},
      {"Germany", {"německý", "Německo"}, {1, 0}},
      {"Vienna", {"vídeňský", "Řím", "Vídeň"}, {1, 2, 0}},
      {"Czech", {"Čech", "český"}, {1, 0}},
      {"German", {"Němec", "německý"}, {1, 0}},
      {"prague", {"pražský", "Praha"}, {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(order.Order(c.english, c.translations), c.expected) << c.english;
}

// The reverse direction's first meaning by the same method, and one record
// order that serves both directions.
TEST(SenseOrder, ReverseFirstMeaningAndRecordOrder) {
  SenseOrder order;
  order.AddBackLinks("stůl", "table\n");
  using C = SenseOrder::ReverseCandidate;
  // The Czech word's own entry names "table", though it is not table's
  // first meaning.
  EXPECT_EQ(order.FirstReverse("stůl", {{"board", 0}, {"desk", 0}, {"table", 2}}), 2u);
  // Else a headword whose first meaning it is, then a single word, then
  // the earlier place, then record order.
  EXPECT_EQ(order.FirstReverse("kočka", {{"a bit of fluff", 0}, {"cat", 0}, {"puss", 1}}), 1u);
  EXPECT_EQ(order.FirstReverse("kočka", {{"a bit of fluff", 1}, {"cat", 3}, {"pussy", 2}}), 2u);
  EXPECT_EQ(order.FirstReverse("věc", {{"thing", 1}, {"affair", 1}}), 0u);
  EXPECT_EQ(order.FirstReverse("věc", {C{"thing", 0}}), 0u);

  const std::vector<std::pair<std::string, std::string>> records = {
      {"a bit of fluff", "kočka"}, {"cat", "kočka"}, {"cat", "kočkovitá šelma"},
      {"pussy", "kočička"},        {"pussy", "kočka"}, {"table", "tabulka"}, {"table", "stůl"}};
  const std::vector<size_t> chosen = OrderForBothDirections(records, order);
  // "cat" moves before "a bit of fluff"; every headword keeps its order.
  EXPECT_EQ(chosen, (std::vector<size_t>{1, 0, 2, 3, 4, 5, 6}));

  // Reverse rules that would make a cycle give way to the headwords' order:
  // x prefers b's record, y prefers a's, while a and b list them the other
  // way round.
  SenseOrder crossed;
  crossed.AddBackLinks("x", "b\n");
  crossed.AddBackLinks("y", "a\n");
  const std::vector<std::pair<std::string, std::string>> cycle = {{"a", "x"}, {"a", "y"}, {"b", "y"}, {"b", "x"}};
  const std::vector<size_t> kept = OrderForBothDirections(cycle, crossed);
  ASSERT_EQ(kept.size(), 4u);
  auto at = [&](size_t record) { return std::find(kept.begin(), kept.end(), record) - kept.begin(); };
  EXPECT_LT(at(0), at(1));
  EXPECT_LT(at(2), at(3));
  EXPECT_EQ(std::set<size_t>(kept.begin(), kept.end()).size(), 4u);
}

// A headword with a note shares the bare headword's index key, so it goes
// after that headword's last record wherever the source put it; without a
// bare headword it keeps its place.
TEST(SenseOrder, HeadwordWithNoteFollowsBareHeadword) {
  const SenseOrder order;
  const struct {
    std::vector<std::pair<std::string, std::string>> records;
    std::vector<size_t> expected;
  } cases[] = {
      {{{"bug (someone)", "otravovat"}, {"bug", "chyba"}, {"bug", "brouk"}}, {1, 2, 0}},
      {{{"bug", "chyba"}, {"bug (someone)", "otravovat"}, {"bug report", "hlášení"}}, {0, 1, 2}},
      {{{"ad lib (ad libitum)", "improvizovaně"}, {"ad", "inzerát"}}, {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderForBothDirections(c.records, order), c.expected) << c.records[0].first;
}

// Of a Czech word's English headwords, one of the same international stem
// leads, then a common word or phrase before a rare one; a headword's first
// meaning decides among those equally common. Case counts for commonness.
TEST(SenseOrder, ReverseFirstMeaningPrefersSharedStemThenCommonWord) {
  SenseOrder order;
  order.AddEnglishLevels(
      "# comment\nclose\t10\nencase\t35\nclash\t20\nconflict\t20\npan\t10\nwas\t10\nhas\t10\nbeen\t10\n"
      "administration\t10\nmanagement\t20\nrather\t10\nyou\t10\nsleep\t10\n"
      "broken line\nset\tx\n");
  EXPECT_EQ(order.EnglishLevel("close"), 10);
  EXPECT_EQ(order.EnglishLevel("encase (in)"), 35);
  EXPECT_GT(order.EnglishLevel("Pan"), 35);
  EXPECT_GT(order.EnglishLevel("set"), 35);
  EXPECT_EQ(order.EnglishLevel("has been"), 10);
  EXPECT_GT(order.EnglishLevel("has gone"), 35);
  const struct {
    const char* czech;
    std::vector<SenseOrder::ReverseCandidate> candidates;
    size_t expected;
  } cases[] = {
      {"uzavřít", {{"encase", 0}, {"close", 2}}, 1},
      {"konflikt", {{"clash", 0}, {"conflict", 1}}, 1},
      {"pánev", {{"Pan", 0}, {"pan", 1}}, 1},
      // A phrase is as common as its rarest word.
      {"byl", {{"was", 1}, {"has been", 0}}, 1},
      // Commonness parts only the common levels from the rarer ones.
      {"správa", {{"administration", 1}, {"management", 0}}, 1},
      {"spíš", {{"rather", 1}, {"you sleep", 0}}, 1},
      {"uzavřít", {{"encase", 1}, {"close up tight", 0}}, 1},
      // Equally common: the headword whose first meaning it is.
      {"zavřít", {{"shut", 1}, {"fasten", 0}}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(order.FirstReverse(c.czech, c.candidates), c.expected) << c.czech;
}

// A hand-checked Czech first meaning comes before every other rule, and a
// Czech word with a note groups with the bare word for the reverse order.
TEST(SenseOrder, ListedCzechFirstMeaningLeads) {
  SenseOrder order;
  order.AddBackLinks("dítě", "baby\n");
  order.AddCzechFirstMeanings("# comment\ndítě\tchild\nženy\twomen\n");
  EXPECT_EQ(order.FirstReverse("dítě", {{"baby", 0}, {"child", 0}, {"kid", 0}}), 1u);
  EXPECT_EQ(order.FirstReverse("ženy (všeobecně)", {{"womankind", 0}, {"women", 0}}), 1u);
  // A word the list does not hold keeps the other rules.
  EXPECT_EQ(order.FirstReverse("věc", {{"thing", 1}, {"affair", 1}}), 0u);

  const std::vector<std::pair<std::string, std::string>> records = {{"womankind", "ženy (všeobecně)"},
                                                                    {"women", "ženy"}};
  EXPECT_EQ(OrderForBothDirections(records, order), (std::vector<size_t>{1, 0}));
}

// Negated verb forms and adverbs of adjectives, made by rule.
TEST(CzechDerived, NegatedFormsAndAdverbCandidates) {
  EXPECT_EQ(NegatedTag("V3s"), "V3s^");
  EXPECT_EQ(NegatedTag("Vsmr"), "Vsmr^");
  EXPECT_EQ(NegatedTag("V0"), "V^0");
  const NegatedExceptions exceptions = ParseNegatedExceptions("# comment\nbýt je není\n\n");
  const std::vector<std::pair<std::string, std::string>> forms = {
      {Cp("být"), "V0"}, {Cp("jsou"), "V3p"}, {Cp("je"), "V3s"}};
  const std::vector<std::pair<std::string, std::string>> expected = {
      {Cp("nebýt"), "V^0"}, {Cp("nejsou"), "V3p^"}, {Cp("není"), "V3s^"}};
  EXPECT_EQ(NegatedForms(forms, exceptions), expected);
  // The exception is the lemma's: "je" of another lemma takes "ne".
  EXPECT_EQ(NegatedForms({{Cp("on"), "P1sm"}, {Cp("je"), "P4p"}}, exceptions)[1].first, Cp("neje"));
  EXPECT_THROW(ParseNegatedExceptions("být je\n"), std::runtime_error);

  const struct {
    const char* adjective;
    std::vector<const char*> adverbs;
  } cases[] = {
      {"přímý", {"přímě", "přímo"}},   {"dobrý", {"dobře", "dobro"}},     {"pouhý", {"pouze", "pouho"}},
      {"tichý", {"tiše", "ticho"}},    {"krátký", {"krátce", "krátky", "krátko"}},
      {"automatický", {"automaticky", "automaticko"}}, {"rychlý", {"rychle", "rychlo"}},
      {"jarní", {"jarně"}},            {"cizí", {"cize"}},              {"nový", {"nově", "novo"}},
      {"kniha", {}},                   {"ý", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expectedAdverbs;
    for (const char* adverb : c.adverbs) expectedAdverbs.push_back(Cp(adverb));
    EXPECT_EQ(AdverbCandidates(Cp(c.adjective)), expectedAdverbs) << c.adjective;
  }
  const std::vector<std::string> comparatives = {Cp("novější"), Cp("novejší"), Cp("novší")};
  EXPECT_EQ(ComparativeCandidates(Cp("nový")), comparatives);
  // A soft adjective grades with -ější/-ejší; a comparative is no base.
  const std::vector<std::string> softComparatives = {Cp("modernější"), Cp("modernejší")};
  EXPECT_EQ(ComparativeCandidates(Cp("moderní")), softComparatives);
  EXPECT_TRUE(ComparativeCandidates(Cp("novější")).empty());
  EXPECT_TRUE(ComparativeCandidates(Cp("kniha")).empty());
  // An irregular adjective has its one comparative.
  const std::pair<const char*, const char*> irregular[] = {
      {"velký", "větší"}, {"dobrý", "lepší"}, {"krátký", "kratší"}, {"špatný", "horší"}, {"úzký", "užší"}};
  for (const auto& [adjective, comparative] : irregular)
    EXPECT_EQ(ComparativeCandidates(Cp(adjective)), std::vector<std::string>{Cp(comparative)}) << adjective;
}

}  // namespace

namespace {

// Which paradigm a lemma takes, with a spelling dictionary of a few words.
TEST(ParadigmChoice, FirstWholeElseBestLessRejectedForms) {
  const std::vector<ParadigmSource> paradigms = ParseParadigms(
      "paradigm a noun\n- S1\nu S2\ne S6\ny S1p\nech S6p\nparadigm b noun\n- S1\nu S2\nu S6\ny S1p\nich "
      "S6p\nparadigm c noun\nk S1\nku S2\nku S6\nky S1p\ncích S6p\nparadigm d noun\nek S1\nku S2\nku S6\nky "
      "S1p\ncích S6p\nparadigm e verb\nt V0\nm V1s\n");
  std::set<std::string> words;  // in code page 1250, as the paradigms' forms
  for (const char* word : {"most", "mostu", "mosty", "mostech", "moste", "park", "parku", "parky", "parcích",
                           "hrad", "hradu", "hrady", "domek", "domku", "domky", "lesu"})
    words.insert(Utf8ToCodePage(word, "CP1250"));
  auto accepts = [&words](const std::string& form) { return words.count(form) != 0; };
  const struct {
    const char* lemma;
    const char* kind;
    const char* paradigm;  // nullptr: none taken
    size_t leftOut;
    bool fits;
  } cases[] = {
      {"most", "noun", "a", 0, true},     // every form of the first paradigm is a word
      {"park", "noun", "c", 0, true},     // b keeps 3 of 4 forms, but the later c is whole
      {"hrad", "noun", "b", 1, true},     // a has 3 of 5 words, too few; b 3 of 4
      {"domek", "noun", "d", 1, true},    // d keeps 3 of its 4 distinct forms
      {"les", "noun", nullptr, 0, true},  // the lemma itself is no word
      {"xyz", "verb", nullptr, 0, false}, // no verb paradigm has its ending
  };
  for (const auto& c : cases) {
    const ParadigmChoice choice = ChooseParadigm(paradigms, c.kind, c.lemma, accepts);
    if (c.paradigm == nullptr) {
      EXPECT_EQ(choice.paradigm, nullptr) << c.lemma;
      EXPECT_EQ(choice.fits, c.fits) << c.lemma;
      continue;
    }
    ASSERT_NE(choice.paradigm, nullptr) << c.lemma;
    EXPECT_EQ(choice.paradigm->name, c.paradigm) << c.lemma;
    EXPECT_EQ(choice.leftOut, c.leftOut) << c.lemma;
    for (const auto& form : choice.forms) EXPECT_TRUE(accepts(form.first)) << c.lemma << ": " << form.first;
    EXPECT_EQ(choice.forms.front().first, c.lemma);
  }
}

TEST(ParadigmChoice, WidestWholeParadigmSaysMostOfTheWordsForms) {
  // svět: hrad and most are whole too, but svět says the genitive světa.
  const std::vector<ParadigmSource> paradigms = ParseParadigms(
      "paradigm hrad noun\n- S1sw\nu S2sw\nem S7sw\ny S1pw\nparadigm most noun\n- S1sw\nu S2sw S3sw\ně "
      "S6sw\ny S1pw\nparadigm svět noun\n- S1sw\na S2sw\nu S3sw\nem S7sw\ně S6sw\ny S1pw\nparadigm les "
      "noun\n- S1sw\na S2sw\ne S6sw\ny S1pw\n");
  std::set<std::string> words;
  for (const char* word : {"svět", "světa", "světu", "světem", "světě", "světy", "strom", "stromu", "stromem",
                           "stromě", "stromy", "lesa"})
    words.insert(Cp(word));
  auto accepts = [&words](const std::string& form) { return words.count(form) != 0; };
  const struct {
    const char* lemma;
    bool widest;
    const char* paradigm;
  } cases[] = {
      {"svět", false, "hrad"},  // the first whole paradigm
      {"svět", true, "svět"},   // the whole paradigm with most forms
      {"strom", true, "hrad"},  // hrad and most are whole with four forms each: the first
  };
  for (const auto& c : cases) {
    const ParadigmChoice choice = ChooseParadigm(paradigms, "noun", Cp(c.lemma), accepts, c.widest);
    ASSERT_NE(choice.paradigm, nullptr) << c.lemma;
    EXPECT_EQ(choice.paradigm->name, Cp(c.paradigm)) << c.lemma << (c.widest ? " widest" : "");
    EXPECT_EQ(choice.leftOut, 0u) << c.lemma;
  }
  // A reduced paradigm never wins over a whole one, however many forms it has.
  words = {Cp("les"), Cp("lesu"), Cp("lesem"), Cp("lesy"), Cp("lesa"), Cp("lese")};
  const ParadigmChoice les = ChooseParadigm(paradigms, "noun", Cp("les"), accepts, true);
  ASSERT_NE(les.paradigm, nullptr);
  EXPECT_EQ(les.paradigm->name, "hrad");
}

TEST(ParadigmChoice, ANounDeclinedAsThingAndBeingTakesTheThingsParadigm) {
  // balík/HPIV: the spelling dictionary's flags make both hrad's and pán's
  // forms; pán says more of them, but the thing's paradigm is the one left.
  const std::vector<ParadigmSource> paradigms = ParseParadigms(
      "paradigm pán noun\n- S1sm\na S2sm S4sm\novi S3sm\nové S1pm\nparadigm hrad noun\n- S1sw S4sw\nu "
      "S2sw\ny S1pw\nparadigm žena noun\na S1sf\ny S2sf\nparadigm dělat verb\nat V0\ná V3s\n");
  const std::vector<ParadigmSource> things = ThingParadigms(paradigms);
  std::vector<std::string> names;
  for (const ParadigmSource& paradigm : things) names.push_back(paradigm.name);
  EXPECT_EQ(names, (std::vector<std::string>{"hrad", Cp("žena"), Cp("dělat")}));
  std::set<std::string> words;
  for (const char* word : {"balík", "balíka", "balíku", "balíkovi", "balíkové", "balíky"})
    words.insert(Cp(word));
  auto accepts = [&words](const std::string& form) { return words.count(form) != 0; };
  const ParadigmChoice widest = ChooseParadigm(paradigms, "noun", Cp("balík"), accepts, true);
  ASSERT_NE(widest.paradigm, nullptr);
  EXPECT_EQ(widest.paradigm->name, Cp("pán"));
  const ParadigmChoice thing = ChooseParadigm(things, "noun", Cp("balík"), accepts, true);
  ASSERT_NE(thing.paradigm, nullptr);
  EXPECT_EQ(thing.paradigm->name, "hrad");

  const struct {
    const char* flags;
    bool both;
  } cases[] = {
      {"HPIV", true},  // balík
      {"SU", true},    // zavaděč
      {"PIH", true},   // editor
      {"H", false},    // soubor
      {"S", false},    // stroj
      {"UV", false},   // muž
      {"UD", false},   // uživatel
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FlagsDeclineThingAndBeing(c.flags), c.both) << c.flags;
}

TEST(HunspellForms, SuffixAndPrefixRulesOfTheWordsFlags) {
  // A small dictionary in the Czech one's manner: conditions on the word's
  // end, a strip, a continuation class that is not followed, a prefix
  // before every suffixed form, a word listed twice, a forbidden form.
  const std::string aff =
      "SET UTF-8\nFORBIDDENWORD q\nPFX N Y 1\nPFX N   0  ne  .\nSFX H Y 4\nSFX H   0  u   [^k]\nSFX H   0  "
      "em  [^k]\nSFX H   0  y   [^k]\nSFX H   ek ku  ek\nSFX Z Y 3\nSFX Z   a  y   a\nSFX Z   a  ě   "
      "[bdmnptv]a\nSFX Z   a  ou  a\nSFX P Y 1\nSFX P   0  ův/Y  [^aeo]\nSFX T Y 5\nSFX T   at án  at\nSFX T "
      "  at ána at\nSFX T   at áno at\nSFX T   at áni at\nSFX T   at ány at\n";
  const std::string dic = "6\nhrad/H\ndomek/H\nžena/Z\nžena/N\nhrady/q\ndělat/TN\n";
  const HunspellForms forms(Cp(aff.c_str()), Cp(dic.c_str()));
  auto set = [](std::initializer_list<const char*> words) {
    std::set<std::string> out;
    for (const char* word : words) out.insert(Cp(word));
    return out;
  };
  const struct {
    const char* word;
    const char* only;
    std::set<std::string> expected;
  } cases[] = {
      {"hrad", "", set({"hrad", "hradu", "hradem"})},  // "hrady" is forbidden
      {"domek", "", set({"domek", "domku"})},
      {"žena", "", set({"žena", "ženy", "ženě", "ženou", "nežena", "neženy", "neženě", "neženou"})},
      {"dělat", "T", set({"dělat", "dělán", "dělána", "děláno", "děláni", "dělány"})},
      {"pes", "", set({})},  // not in the dictionary
  };
  for (const auto& c : cases) EXPECT_EQ(forms.Forms(Cp(c.word), c.only), c.expected) << c.word;
  EXPECT_TRUE(forms.HasFlag(Cp("žena"), 'N'));
  EXPECT_TRUE(forms.HasFlag(Cp("žena"), 'Z'));
  EXPECT_FALSE(forms.HasFlag(Cp("hrad"), 'N'));
  EXPECT_EQ(forms.Words().count(Cp("hrady")), 0u);

  // Broken lines (an unclosed condition, a rule cut short, an empty or
  // CR-ended dictionary line) make no forms and stop nothing.
  const HunspellForms broken(
      "SFX H Y 3\nSFX H   0  u   [^k\nSFX H   0\nSFX H   0  em  .\nPFX N   0  ne  [n\n",
      "3\nhrad/HN\r\n\n/H\n");
  EXPECT_EQ(broken.Forms("hrad"), (std::set<std::string>{"hrad", "hradem"}));
}

TEST(PluralTranslations, PluralFormsOfAnotherWordAreNoLemmas) {
  const std::set<std::string> english = {"key", "keys", "box", "boxes", "copy", "copies", "clock", "glass",
                                         "news", "new", "guests", "network", "networks", "kiss"};
  const struct {
    const char* word;
    bool plural;
  } headwords[] = {{"keys", true}, {"boxes", true}, {"copies", true}, {"clock", false},
                   {"glass", false}, {"kiss", false}, {"guests", false}, {"news", true}};
  for (const auto& c : headwords) EXPECT_EQ(IsEnglishPluralHeadword(c.word, english), c.plural) << c.word;

  const std::string aff = "SET UTF-8\nSFX S Y 2\nSFX S   0  e   .\nSFX S   0  i   .\nSFX Z Y 1\nSFX Z   a  y   a\n";
  const std::string dic = "3\nklíč/S\nhodina/Z\nsíť\n";
  const HunspellForms spelling(Cp(aff.c_str()), Cp(dic.c_str()));
  const std::map<std::string, std::vector<std::string>> sources = {
      {Cp("klíč"), {"key"}},
      {Cp("klíče"), {"keys"}},             // a form of klíč given for a plural: left out
      {Cp("hodina"), {"hour"}},
      {Cp("hodiny"), {"clock"}},           // a plural-only noun for a singular: kept
      {Cp("klíči"), {"keys", "clock"}},    // given for a singular too: kept
      {Cp("sítě"), {"networks"}},          // síť has no affix flags, so no forms: kept
      {Cp("zámky"), {"keys"}},             // no form of a dictionary word: kept
  };
  EXPECT_EQ(PluralFormsGivenAsLemmas(sources, english, spelling), (std::set<std::string>{Cp("klíče")}));
}

TEST(CzechDerived, ShortPassiveParticiplesWithTheirAgreementTags) {
  auto set = [](std::initializer_list<const char*> words) {
    std::set<std::string> out;
    for (const char* word : words) out.insert(Cp(word));
    return out;
  };
  using Forms = std::vector<std::pair<std::string, std::string>>;
  auto forms = [](const char* masculine) {
    const std::string m = Cp(masculine);
    return Forms{{m, "Vsmr"},       {m, "Vswr"},       {m + "a", "Vsfr"}, {m + "a", "Vpnr"},
                 {m + "o", "Vsnr"}, {m + "i", "Vpmr"}, {m + "y", "Vpwr"}, {m + "y", "Vpfr"}};
  };
  const struct {
    std::set<std::string> words;
    Forms expected;
  } cases[] = {
      {set({"udělán", "udělána", "uděláno", "uděláni", "udělány", "udělánu"}), forms("udělán")},
      {set({"přijat", "přijata", "přijato", "přijati", "přijaty"}), forms("přijat")},
      {set({"nesen", "nesena", "neseno", "neseni"}), {}},  // no -y form: not taken
      {set({"dělám", "dělá"}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PassiveForms(c.words), c.expected);
}

TEST(CzechDerived, ShortAdjectivesAndTheirLongAdjective) {
  auto set = [](std::initializer_list<const char*> words) {
    std::set<std::string> out;
    for (const char* word : words) out.insert(Cp(word));
    return out;
  };
  using Forms = std::vector<std::pair<std::string, std::string>>;
  auto forms = [](const char* masculine, const char* stem) {
    const std::string m = Cp(masculine), s = Cp(stem);
    return Forms{{m, "A1sm"},       {m, "A1sw"},       {s + "a", "A1sf"}, {s + "a", "A1pn"},
                 {s + "o", "A1sn"}, {s + "i", "A1pm"}, {s + "y", "A1pw"}, {s + "y", "A1pf"}};
  };
  const struct {
    const char* masculine;
    std::set<std::string> words;
    Forms expected;
  } cases[] = {
      {"schopen", set({"schopen", "schopna", "schopno", "schopni", "schopny", "schopnu"}),
       forms("schopen", "schopn")},
      {"bohat", set({"bohat", "bohata", "bohato", "bohati", "bohaty"}), forms("bohat", "bohat")},
      {"zelen", set({"zelen", "zelena", "zeleno", "zeleni", "zeleny"}), forms("zelen", "zelen")},  // e kept
      {"rád", set({"rád", "ráda", "rádo", "rádi"}), {}},  // no -y form: not taken
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortAdjectiveForms(Cp(c.masculine), c.words), c.expected) << c.masculine;

  const std::set<std::string> adjectives = set({"schopný", "bohatý", "zelený"});
  auto isAdjective = [&adjectives](const std::string& word) { return adjectives.count(word) > 0; };
  const struct {
    const char* masculine;
    const char* adjective;
  } longCases[] = {{"schopen", "schopný"}, {"bohat", "bohatý"}, {"zelen", "zelený"}, {"bos", ""}, {"", ""}};
  for (const auto& c : longCases)
    EXPECT_EQ(LongAdjectiveOf(Cp(c.masculine), isAdjective), Cp(c.adjective)) << c.masculine;
}

}  // namespace
