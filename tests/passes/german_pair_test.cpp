// German sentences through the engine with a small German-Czech pair that
// the test writes at run time with the data tools' writers: the morphology
// container (Czech and German tables, lexicons and phrase rules) and the
// dictionary tables. The engine opens the pair from the settings as the
// program does and translates through the whole pass table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/structure_dump.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/morph_builder.h"

namespace {

namespace fs = std::filesystem;

using Endings = std::vector<std::pair<std::string, std::string>>;

// A paradigm written as the ending table holds it: "ending*tag" strings,
// here separated by blanks.
Endings ParadigmOf(const std::string& written) {
  Endings endings;
  size_t start = 0;
  while (start < written.size()) {
    size_t end = written.find(' ', start);
    if (end == std::string::npos) end = written.size();
    const std::string item = written.substr(start, end - start);
    const size_t star = item.find('*');
    if (star != std::string::npos) endings.emplace_back(item.substr(0, star), item.substr(star + 1));
    start = end + 1;
  }
  return endings;
}

// A word form stored whole: the form, its tag, and the lemma it belongs to
// with the lemma's tag.
struct StoredForm {
  const char* form;
  const char* tag;
  const char* lemma;
  const char* lemmaTag;
};

// A stem inflected by one of the language's paradigms (index into the
// paradigms given with it).
struct Stem {
  const char* stem;
  int paradigm;
};

struct LanguageData {
  std::string tables;
  std::vector<std::string> lines;
  std::vector<int> paradigms;  // the numbers the tables gave them
};

LanguageData BuildLanguage(const std::vector<std::string>& paradigms, const std::vector<Stem>& stems,
                           const std::vector<StoredForm>& forms) {
  MorphTableBuilder builder;
  LanguageData language;
  for (const std::string& paradigm : paradigms)
    language.paradigms.push_back(builder.AddParadigm(ParadigmOf(paradigm)));
  language.tables = builder.Encode();
  for (const Stem& stem : stems)
    language.lines.push_back(ParadigmLine(stem.stem, language.paradigms.at(stem.paradigm)));
  for (const StoredForm& f : forms)
    language.lines.push_back(StoredFormLine(f.form, f.tag, f.lemma, f.lemmaTag));
  return language;
}

// German: weak verbs, masculine nouns with plural -e, feminine nouns with
// plural -en; the strong and irregular forms are stored whole.
LanguageData GermanLanguage() {
  const std::vector<std::string> paradigms = {
      "en*V0 e*V1s st*V2s t*V3s en*V1p t*V2p en*V3p",
      "*S1ms es*S2ms *S3ms *S4ms e*S1mp e*S4mp en*S3mp",
      "*S1fs en*S1fp",
  };
  const std::vector<Stem> stems = {
      {"komm", 0},  {"geh", 0}, {"mach", 0}, {"sag", 0},  {"wohn", 0},
      {"tisch", 1}, {"tag", 1}, {"zeit", 2}, {"frau", 2},
  };
  const std::vector<StoredForm> forms = {
      // haben, sein
      {"haben", "V0", "haben", "V0"},
      {"habe", "V1s", "haben", "V0"},
      {"hast", "V2s", "haben", "V0"},
      {"hat", "V3s", "haben", "V0"},
      {"habt", "V2p", "haben", "V0"},
      {"hatte", "V3s", "haben", "V0"},
      {CP1250("hätte"), "K3s", "haben", "V0"},
      {"gehabt", "Dp", "haben", "V0"},
      {"sein", "V0", "sein", "V0"},
      {"bin", "V1s", "sein", "V0"},
      {"bist", "V2s", "sein", "V0"},
      {"ist", "V3s", "sein", "V0"},
      {"sind", "V3p", "sein", "V0"},
      {"seid", "V2p", "sein", "V0"},
      {"gewesen", "Dp", "sein", "V0"},
      // strong verbs
      {"lesen", "V0", "lesen", "V0"},
      {"lese", "V1s", "lesen", "V0"},
      {"liest", "V3s", "lesen", "V0"},
      {"gelesen", "Dp", "lesen", "V0"},
      {"fangen", "V0", "fangen", "V0"},
      {"fange", "V1s", "fangen", "V0"},
      {CP1250("fängt"), "V3s", "fangen", "V0"},
      {"gefangen", "Dp", "fangen", "V0"},
      {"anfangen", "V0", "anfangen", "V0"},
      {"angefangen", "Dp", "anfangen", "V0"},
      {"gekommen", "Dp", "kommen", "V0"},
      {"gegangen", "Dp", "gehen", "V0"},
      {"arbeiten", "V0", "arbeiten", "V0"},
      {"arbeitet", "V3s", "arbeiten", "V0"},
      // modal verbs, in both spellings
      {CP1250("müssen"), "V0", CP1250("müssen"), "V0"},
      {"muss", "V1s", CP1250("müssen"), "V0"},
      {"muss", "V3s", CP1250("müssen"), "V0"},
      {CP1250("muß"), "V1s", CP1250("müssen"), "V0"},
      {CP1250("muß"), "V3s", CP1250("müssen"), "V0"},
      {CP1250("können"), "V0", CP1250("können"), "V0"},
      {"kann", "V1s", CP1250("können"), "V0"},
      {"kann", "V3s", CP1250("können"), "V0"},
      // nouns with their own plurals
      {"buch", "S1ns", "buch", "S1ns"},
      {CP1250("bücher"), "S1np", "buch", "S1ns"},
      {"haus", "S1ns", "haus", "S1ns"},
      {CP1250("häuser"), "S1np", "haus", "S1ns"},
      // pronouns and articles
      {"ich", "P1", "ich", "P1"},
      {"du", "P1", "du", "P1"},
      {"er", "P1", "er", "P1"},
      {"sie", "P1", "sie", "P1"},
      {"es", "P1", "es", "P1"},
      {"wir", "P1", "wir", "P1"},
      {"ihr", "P1", "ihr", "P1"},
      {"mich", "P4", "ich", "P1"},
      {"mir", "P3", "ich", "P1"},
      {"der", "P1", "der", "P1"},
      {"die", "P1", "die", "P1"},
      {"das", "P1", "das", "P1"},
      {"ein", "P1", "ein", "P1"},
      // adverbs, prepositions, conjunctions
      {"morgen", "Y", "morgen", "Y"},
      {"heute", "Y", "heute", "Y"},
      {"nicht", "Y", "nicht", "Y"},
      {"hier", "Y", "hier", "Y"},
      {"an", "R", "an", "R"},
      {"mit", "R", "mit", "R"},
      {"in", "R", "in", "R"},
      {"zu", "R", "zu", "R"},
      {"und", "Cc", "und", "Cc"},
      {"dass", "Cs", "dass", "Cs"},
  };
  LanguageData german = BuildLanguage(paradigms, stems, forms);
  // "an" is also the particle of a separable verb: a line of its own, so
  // that both readings come out.
  german.lines.push_back(StoredFormLine("an", "F", "an", "F"));
  return german;
}

// Czech: feminine nouns like "kniha", masculine inanimate nouns like "hrad"
// and "stůl" (whose other forms stand on the stem "stol"), and the verbs,
// each its own paradigm on a short stem since their stems change.
LanguageData CzechLanguage() {
  // clang-format off
  const std::vector<std::string> paradigms = {
      CP1250("a*S1sf y*S2sf ě*S3sf u*S4sf ou*S7sf y*S1pf *S2pf"),
      "*S1sw u*S2sw u*S3sw *S4sw em*S7sw y*S1pw y*S4pw",
      "u*S2sw u*S3sw em*S7sw y*S1pw y*S4pw",
      // 3 mít, on "m"
      CP1250("ít*V0 ám*V1s áš*V2s á*V3s áme*V1p áte*V2p ají*V3p ěl*Vsmr ěla*Vsfr ěli*Vpmr"),
      // 4 číst, on "č"
      CP1250("íst*V0 tu*V1s teš*V2s te*V3s teme*V1p tete*V2p tou*V3p etl*Vsmr etla*Vsfr etli*Vpmr"),
      // 5 začít, on "za"
      CP1250("čít*V0 čnu*V1s čneš*V2s čne*V3s čneme*V1p čnete*V2p čnou*V3p čal*Vsmr čala*Vsfr čali*Vpmr"),
      // 6 přijít, on "při"; jít on an empty stem
      CP1250("jít*V0 jdu*V1s jdeš*V2s jde*V3s jdeme*V1p jdete*V2p jdou*V3p šel*Vsmr šla*Vsfr šli*Vpmr"),
      // 7 muset, on "mus"
      CP1250("et*V0 ím*V1s íš*V2s í*V3s íme*V1p íte*V2p ejí*V3p el*Vsmr ela*Vsfr eli*Vpmr"),
      // 8 pracovat, on "prac"
      CP1250("ovat*V0 uji*V1s uješ*V2s uje*V3s ujeme*V1p ujete*V2p ují*V3p oval*Vsmr ovala*Vsfr ovali*Vpmr"),
      // 9 moci, on "m"
      CP1250("oci*V0 ůžu*V1s ůžeš*V2s ůže*V3s ůžeme*V1p ůžete*V2p ohou*V3p ohl*Vsmr ohla*Vsfr ohli*Vpmr"),
  };
  // clang-format on
  const std::vector<Stem> stems = {{"knih", 0}, {CP1250("čas"), 1}, {"hrad", 1}};
  const std::vector<StoredForm> forms = {
      {CP1250("já"), "P1sm", CP1250("já"), "P1sm"},
      {"ty", "P1sm", "ty", "P1sm"},
      {"on", "P1sm", "on", "P1sm"},
      {"ona", "P1sf", "ona", "P1sf"},
      {"ono", "P1sn", "ono", "P1sn"},
      {"my", "P1pm", "my", "P1pm"},
      {"vy", "P1pm", "vy", "P1pm"},
      {"oni", "P1pm", "oni", "P1pm"},
      {CP1250("zitřa"), "D", CP1250("zitřa"), "D"},
      {"dnes", "D", "dnes", "D"},
  };
  LanguageData czech = BuildLanguage(paradigms, stems, forms);
  const std::vector<int>& numbers = czech.paradigms;
  czech.lines.push_back(LemmaLine(CP1250("stůl"), "S1sw", "stol", numbers[2]));
  czech.lines.push_back(LemmaLine(CP1250("mít"), "V0", "m", numbers[3]));
  czech.lines.push_back(LemmaLine(CP1250("číst"), "V0", CP1250("č"), numbers[4]));
  czech.lines.push_back(LemmaLine(CP1250("začít"), "V0", "za", numbers[5]));
  czech.lines.push_back(LemmaLine(CP1250("přijít"), "V0", CP1250("při"), numbers[6]));
  czech.lines.push_back(LemmaLine(CP1250("jít"), "V0", "", numbers[6]));
  czech.lines.push_back(LemmaLine("muset", "V0", "mus", numbers[7]));
  czech.lines.push_back(LemmaLine("pracovat", "V0", "prac", numbers[8]));
  czech.lines.push_back(LemmaLine("moci", "V0", "m", numbers[9]));
  return czech;
}

// Dictionary entries: German headword, Czech translation, type, word
// classes (for a noun its gender letter: r masculine, e feminine, s neuter).
const DictRecord kEntries[] = {
    {"haben", CP1250("mít"), " ", " "},
    {"sein", CP1250("být"), " ", " "},
    {"lesen", CP1250("číst"), " ", " "},
    {"anfangen", CP1250("začít"), " ", " "},
    {"fangen", "chytat", " ", " "},
    {"kommen", CP1250("přijít"), " ", " "},
    {"gehen", CP1250("jít"), " ", " "},
    {"arbeiten", "pracovat", " ", " "},
    {CP1250("müssen"), "muset", " ", " "},
    {CP1250("können"), "moci", " ", " "},
    {"machen", CP1250("dělat"), " ", " "},
    {"sagen", CP1250("říkat"), " ", " "},
    {"wohnen", "bydlet", " ", " "},
    {"Buch", "kniha", " ", "s"},
    {"Haus", CP1250("dům"), " ", "s"},
    {"Tisch", CP1250("stůl"), " ", "r"},
    {"Tag", "den", " ", "r"},
    {"Zeit", CP1250("čas"), " ", "e"},
    {"Frau", CP1250("žena"), " ", "e"},
    {"ich", CP1250("já"), " ", " "},
    {"du", "ty", " ", " "},
    {"er", "on", " ", " "},
    {"sie", "ona", " ", " "},
    {"es", "ono", " ", " "},
    {"wir", "my", " ", " "},
    {"ihr", "vy", " ", " "},
    {"der", "ten", " ", " "},
    {"die", "ta", " ", " "},
    {"das", "to", " ", " "},
    {"ein", "jeden", " ", " "},
    {"morgen", CP1250("zítra"), " ", " "},
    {"heute", "dnes", " ", " "},
    {"nicht", "ne", " ", " "},
    {"hier", "zde", " ", " "},
    {"an", "na", " ", " "},
    {"mit", "s", " ", " "},
    {"in", "v", " ", " "},
    {"zu", "k", " ", " "},
    {"und", "a", " ", " "},
    {"dass", CP1250("že"), " ", " "},
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// The pair's files in the data folder: MORPH.DAT with the Czech sub-files
// 0-2, empty English ones 3-5 and the German ones 6-8; GRCZ.DBF, its part
// table and the two index descriptors.
void WriteGermanCzechPair(const fs::path& folder) {
  const LanguageData czech = CzechLanguage();
  const LanguageData german = GermanLanguage();
  // One German phrase rule (from its UTF-8 source): with rules in the data
  // the rule pass runs and gives the words their default second features.
  const std::vector<std::string> germanRules = ParsePhraseRuleSource("zum Beispiel : \" \" \"například\"\n");
  const std::vector<std::string> subFiles = {czech.tables,
                                             EncodeLexicon(czech.lines),
                                             EncodeEmptyPhraseRules(),
                                             MorphTableBuilder().Encode(),
                                             EncodeLexicon({}),
                                             EncodeEmptyPhraseRules(),
                                             german.tables,
                                             EncodeLexicon(german.lines),
                                             EncodePhraseRuleSubFile(germanRules)};
  const std::vector<bool> lexicons = {false, true, false, false, true, false, false, true, false};
  ASSERT_NO_FATAL_FAILURE(WriteFile(folder / "MORPH.DAT", EncodeMorphContainer(subFiles, lexicons)));
  const std::vector<DictRecord> records(std::begin(kEntries), std::end(kEntries));
  const DictWriteResult written = WriteDictionary(folder, "GRCZ", 3, records);
  ASSERT_EQ(written.records, static_cast<long>(records.size()));
}

class GermanPairTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = std::getenv("TRN_DATA_DIR");
    fs::remove_all(data_);
    fs::create_directories(data_);
    unsetenv("TRNLOCK");
    Profile().SetPath(settings_.Path() / "Zylan32.INI");
    Strings().Clear();
    std::string error;
    ASSERT_TRUE(LoadStringTable(fs::path(TRN_SOURCE_DIR) / "data", 'A', &error)) << error;
    ASSERT_NO_FATAL_FAILURE(WriteGermanCzechPair(data_));
    const std::string languages = LoadResourceString(10);
    Profile().WriteProfileString(languages, LoadResourceString(13), LoadResourceString(2003));
    Profile().WriteProfileInt(languages, LoadResourceString(30), 0);
    engine_ = std::make_unique<CTrnEngine>();
    ASSERT_EQ(engine_->IsPairOpen(), 1) << testing::PrintToString(engine_->PendingMessages());
  }
  void TearDown() override {
    engine_.reset();
    Strings().Clear();
    Profile().SetPath({});
    fs::remove_all(data_);
    fs::create_directories(data_);
  }

  // The sentence through the engine's plain-text entry; the phrases stay
  // in the engine for the checks.
  std::string Translate(const std::string& text) {
    std::string translated = text;
    engine_->TranslateText(&translated, nullptr, nullptr, 0, 1);
    return translated;
  }
  CPhraseArray& Phrases() { return *engine_->PhraseArray(); }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (int i = 0; i < Phrases().GetSize(); ++i) codes.push_back(Phrases()[i].codes[0]);
    return codes;
  }
  std::string Dump() { return DumpPhraseArray(Phrases()); }

  TempDir settings_{"trn-german-pair"};
  fs::path data_;
  std::unique_ptr<CTrnEngine> engine_;
};

struct Variant {
  std::string text;
  int score = 0;
  std::string marks;
};

Variant VariantOf(const CPhrase& phrase, int k) {
  Variant v;
  std::string classes;
  int record = 0;
  phrase.GetVariant(k, v.text, v.score, record, v.marks, classes);
  return v;
}

constexpr uint32_t kParticiple = 0x10400010;
constexpr uint32_t kPast = 0x10000010;
constexpr uint32_t kConditional = 0x2000010;
constexpr uint32_t kModalInfinitive = 0x800010;
constexpr int kRuleScore = 21000;
constexpr char kPluralMark = '\xF8';

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool IsBlank(const Variant& v) { return v.text.find_first_not_of(' ') == std::string::npos; }

// The perfect and the past conditional: the auxiliary goes silent (the
// conditional's "by" is the synthesis's own), the participle (read as such
// by the German lexicon) takes the tense and stands right after it.
TEST_F(GermanPairTest, PerfectAndConditionalThroughThePair) {
  struct Case {
    const char* text;
    uint32_t tense;
    const char* auxiliary;  // its translation
    const char* start;      // of the sentence's translation
  } cases[] = {
      // The fixture's lexicon does not analyse the participle, so the pronoun
      // stays before it; before the conditional's "by" it goes, and "by"
      // moves behind the participle, second in the clause.
      {"Er hat das Buch gelesen.", kPast, "", CP1250("On četl ")},
      {CP1250("Er hätte das Buch gelesen."), kConditional, " ", CP1250("Četl by ")},
  };
  for (const auto& c : cases) {
    const std::string translated = Translate(c.text);
    const std::string auxiliary = Phrases()[1].codes[0];
    ASSERT_EQ(Codes(), (std::vector<std::string>{"Er", auxiliary, "gelesen", "das", "Buch", "."})) << Dump();
    const CPhrase& aux = Phrases()[1];
    const CPhrase& participle = Phrases()[2];
    ASSERT_GT(aux.GetVariantCount(), 0);
    EXPECT_EQ(VariantOf(aux, 0).score, kRuleScore) << Dump();
    EXPECT_EQ(VariantOf(aux, 0).text, c.auxiliary) << Dump();
    EXPECT_EQ(aux.targetFeatures.GetCount(), 0) << c.text;
    EXPECT_TRUE(participle.features.HasValue(kParticiple)) << Dump();
    EXPECT_EQ(participle.codes[1], "lesen") << c.text;
    ASSERT_EQ(participle.targetFeatures.GetCount(), 1) << Dump();
    EXPECT_EQ(participle.targetFeatures.GetAt(0) & 0x3FC000FFu, c.tense) << c.text;
    EXPECT_EQ(participle.extra, 1) << c.text;
    EXPECT_TRUE(StartsWith(translated, c.start)) << translated;
  }
}

// "fängt ... an": the lexicon gives "fängt" the lemma "fangen" and "an" the
// particle reading; the joined verb's entry becomes the verb's source entry.
TEST_F(GermanPairTest, SeparableParticleJoinsItsVerb) {
  const std::string translated = Translate(CP1250("Er fängt morgen an."));
  ASSERT_EQ(Codes(), (std::vector<std::string>{"Er", CP1250("fängt"), "morgen", "an", "."})) << Dump();
  const CPhrase& verb = Phrases()[1];
  EXPECT_EQ(verb.items.GetAt(0).text, "anfangen");
  EXPECT_EQ(verb.GetVariantCount(), 1) << Dump();
  const CPhrase& particle = Phrases()[3];
  ASSERT_GT(particle.GetVariantCount(), 1);
  EXPECT_TRUE(IsBlank(VariantOf(particle, 0)));
  EXPECT_EQ(VariantOf(particle, 0).score, 10000);
  EXPECT_TRUE(StartsWith(translated, CP1250("On začne zítra"))) << translated;
  // A particle with a conjunction between it and the verb stays a word.
  Translate(CP1250("Er fängt und an."));
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, CP1250("fängt")) << Dump();
  EXPECT_FALSE(IsBlank(VariantOf(Phrases()[3], 0))) << Dump();
}

// "Sie" takes its form from the verb's ending, and the verb then agrees
// with it; a question's subject pronoun goes to the front.
TEST_F(GermanPairTest, PronounsTakeTheirVerbsForms) {
  struct Case {
    const char* text;
    int pronoun;
    std::vector<std::string> forms;  // the rule's forms of the pronoun
    std::vector<std::string> codes;  // after the passes
    const char* translation;
  } cases[] = {
      {"Sie kommt", 0, {"Ona"}, {"Sie", "kommt"}, CP1250("Ona přijde")},
      {"Sie kommen.", 0, {"Vy", "Oni"}, {"Sie", "kommen", "."}, CP1250("Vy přijdete.")},
      {"Hast du Zeit?", 0, {}, {"Du", "hast", "Zeit", "?"}, CP1250("Ty máš čas?")},
  };
  for (const auto& c : cases) {
    const std::string translated = Translate(c.text);
    EXPECT_EQ(Codes(), c.codes) << Dump();
    std::vector<std::string> added;
    const CPhrase& pronoun = Phrases()[c.pronoun];
    for (int k = 0; k < pronoun.GetVariantCount(); ++k)
      if (VariantOf(pronoun, k).score == kRuleScore) added.push_back(VariantOf(pronoun, k).text);
    EXPECT_EQ(added, c.forms) << Dump();
    EXPECT_EQ(translated, c.translation);
  }
  Translate("Hast du Zeit?");
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Du");
}

// A masculine or neuter noun after "die" is plural; the Czech synthesis
// then writes the plural form.
TEST_F(GermanPairTest, NounsAfterThePluralArticle) {
  struct Case {
    const char* text;
    bool plural;
    const char* form;
  } cases[] = {
      {"die Tische", true, "stoly"},
      {CP1250("Die Bücher"), true, "knihy"},
      {"der Tisch", false, CP1250("stůl")},
      {"die Zeit", false, CP1250("čas")},
  };
  for (const auto& c : cases) {
    const std::string translated = Translate(c.text);
    ASSERT_EQ(Phrases().GetSize(), 2) << Dump();
    const CPhrase& noun = Phrases()[1];
    ASSERT_GT(noun.GetVariantCount(), 0) << Dump();
    EXPECT_EQ(VariantOf(noun, 0).marks.find(kPluralMark) != std::string::npos, c.plural) << Dump();
    EXPECT_EQ(translated.substr(translated.size() - std::string(c.form).size()), c.form) << translated;
  }
}

// The infinitive joins its modal verb whichever spelling the modal has;
// the modal verb takes the person and number.
TEST_F(GermanPairTest, InfinitivesJoinTheirModalVerbs) {
  struct Case {
    const char* modal;
    const char* infinitive;
    const char* translation;
  } cases[] = {
      {"muss", "gehen", CP1250("On musí jít dnes.")},
      {CP1250("muß"), "gehen", CP1250("On musí jít dnes.")},
      {"kann", "arbeiten", CP1250("On může pracovat dnes.")},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("Er ") + c.modal + " heute " + c.infinitive + ".";
    const std::string translated = Translate(text);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"Er", c.modal, c.infinitive, "heute", "."})) << Dump();
    ASSERT_EQ(Phrases()[2].targetFeatures.GetCount(), 1) << Dump();
    EXPECT_EQ(Phrases()[2].targetFeatures.GetAt(0), kModalInfinitive) << text;
    EXPECT_EQ(translated, c.translation);
  }
}

// Every step of the word-level frame that a German source has runs: all
// but the English ones and the word split of the other languages.
TEST_F(GermanPairTest, EveryGermanWordRuleStepRuns) {
  std::vector<WordRuleStep> log;
  SetWordRuleStepLog(&log);
  for (const char* text : {"Er hat das Buch gelesen.", CP1250("Er fängt morgen an."), "Mr Smith wohnt hier."})
    Translate(text);
  SetWordRuleStepLog(nullptr);
  std::set<int> ran;
  for (const WordRuleStep& step : log) ran.insert(step.step);
  const std::set<int> otherLanguages = {1, 8, 11, 13, 20};
  std::set<int> expected;
  for (int step = 1; step <= 20; ++step)
    if (otherLanguages.count(step) == 0) expected.insert(step);
  EXPECT_EQ(ran, expected);
}

// The command-line translation opens the same pair from the data folder
// (with the program's string table beside it) and gives the same Czech.
TEST_F(GermanPairTest, CommandLineTranslationUsesThePair) {
  engine_.reset();
  fs::create_directories(data_ / "strings");
  fs::copy_file(fs::path(TRN_SOURCE_DIR) / "data" / "strings" / "A.txt", data_ / "strings" / "A.txt");
  // UTF-8 on both sides of the command.
  ASSERT_NO_FATAL_FAILURE(WriteFile(data_ / "input.txt", "Sie kommt\nSie kommen.\nHast du Zeit?\n"));
  std::string out;
  ASSERT_EQ(RunTrntool("translate --pair GR-CZ < " + (data_ / "input.txt").string(), &out), 0) << out;
  EXPECT_EQ(out, "Ona přijde\nVy přijdete.\nTy máš čas?\n");
}

}  // namespace
