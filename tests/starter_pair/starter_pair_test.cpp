// Acceptance of the starter English-Czech pair that the build writes into
// the build tree's data folder: the morphology container analyses a golden
// list of forms, every Czech form it can generate is a word of Hunspell's
// Czech dictionary, and the main dictionary finds words in both directions,
// through its indexes and through the translation engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/sort_keys.h"
#include "2-foundation/string_table.h"
#include "3-services/spelling/spell_checker.h"
#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kAff = "/usr/share/hunspell/cs_CZ.aff";
const std::string kDic = "/usr/share/hunspell/cs_CZ.dic";

std::string Cp(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }
std::string Utf8(const std::string& cp1250) { return CodePageToUtf8(cp1250, "CP1250"); }

std::string UpperFirst(std::string cp1250) {
  if (!cp1250.empty()) cp1250[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(cp1250[0]), 0));
  return cp1250;
}

class StarterPair : public ::testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
  }
};

struct Golden {
  const char* word;
  const char* tag;
  const char* lemma;
};

// Whether some analysis of the word has the tag and names the lemma. A
// lexicon line gives one tag per word: the first of its paradigm that makes
// the word, or with the Czech tables a later base-form tag (ženy: S1pf).
bool AnalysedAs(const std::string& word, const std::string& tag, const std::string& lemma, std::string* out) {
  out->clear();
  bool found = false;
  AnyAnalysisLine(word, [&](std::string_view line) {
    out->append(line).append("\n");
    const size_t last = line.rfind('*');
    const size_t before = last == std::string_view::npos ? last : line.rfind('*', last - 1);
    if (before != std::string_view::npos && line.substr(before + 1, last - before - 1) == tag)
      found = found || NamesBase(line.substr(last + 1), lemma);
    return false;
  });
  return found;
}

TEST_F(StarterPair, MorphologyAnalysesTheGoldenForms) {
  const Golden czech[] = {
      {"pána", "S2sm", "pán"},
      {"pánovi", "S3sm", "pán"},
      {"pány", "S4pm", "pán"},
      {"pánech", "S6pm", "pán"},
      {"mužem", "S7sm", "muž"},
      {"mužům", "S3pm", "muž"},
      {"mužích", "S6pm", "muž"},
      {"předsedy", "S2sm", "předseda"},
      {"předsedou", "S7sm", "předseda"},
      {"předsedové", "S1pm", "předseda"},
      {"soudcem", "S7sm", "soudce"},
      {"soudců", "S2pm", "soudce"},
      {"hradu", "S2sw", "hrad"},
      {"hradem", "S7sw", "hrad"},
      {"hradech", "S6pw", "hrad"},
      {"domku", "S2sw", "domek"},
      {"domcích", "S6pw", "domek"},
      {"strojem", "S7sw", "stroj"},
      {"strojích", "S6pw", "stroj"},
      {"ženy", "S1pf", "žena"},
      {"ženě", "S3sf", "žena"},
      {"ženou", "S7sf", "žena"},
      {"žen", "S2pf", "žena"},
      {"ženami", "S7pf", "žena"},
      {"škole", "S3sf", "škola"},
      {"růži", "S3sf", "růže"},
      {"růžemi", "S7pf", "růže"},
      {"akcí", "S7sf", "akce"},
      {"písně", "S1pf", "píseň"},
      {"písní", "S7sf", "píseň"},
      {"kostí", "S7sf", "kost"},
      {"kostmi", "S7pf", "kost"},
      {"městu", "S3sn", "město"},
      {"městech", "S6pn", "město"},
      {"moři", "S3sn", "moře"},
      {"mořím", "S3pn", "moře"},
      {"kuřete", "S2sn", "kuře"},
      {"kuřata", "S1pn", "kuře"},
      {"stavením", "S7sn", "stavení"},
      {"staveních", "S6pn", "stavení"},
      {"kamením", "S7sn", "kamení"},
      // A dictionary form that is also the nominative plural reads as the
      // singular it is: the singular is declined from it.
      {"růže", "S1sf", "růže"},
      {"ulice", "S1sf", "ulice"},
      {"moře", "S1sn", "moře"},
      {"stavení", "S1sn", "stavení"},
      {"země", "S1sf", "země"},
      {"mladého", "A2sm", "mladý"},
      {"mladou", "A4sf", "mladý"},
      {"mladých", "A2pm", "mladý"},
      {"jarního", "A2sm", "jarní"},
      {"jarními", "A7pm", "jarní"},
      {"vedlejším", "A6sm", "vedlejší"},
      {"otcova", "A2sm", "otcův"},
      {"otcovým", "A7sm", "otcův"},
      {"matčina", "A2sm", "matčin"},
      {"matčiných", "A2pm", "matčin"},
      {"dělám", "V1s", "dělat"},
      {"dělají", "V3p", "dělat"},
      {"dělal", "Vsmr", "dělat"},
      {"dělaly", "Vpwr", "dělat"},
      {"prosím", "V1s", "prosit"},
      {"prosili", "Vpmr", "prosit"},
      {"nesu", "V1s", "nést"},
      {"nesla", "Vsfr", "nést"},
      {"kupuji", "V1s", "kupovat"},
      {"kupujeme", "V1p", "kupovat"},
      {"kupoval", "Vsmr", "kupovat"},
      {"tiskne", "V3s", "tisknout"},
      {"tiskli", "Vpmr", "tisknout"},
      {"mažu", "V1s", "mazat"},
      {"mazala", "Vsfr", "mazat"},
      {"jsem", "V1s", "být"},
      {"jsou", "V3p", "být"},
      {"byl", "Vsmr", "být"},
      {"budeme", "V1p", "být"},
      {"má", "V3s", "mít"},
      {"měli", "Vpmr", "mít"},
      {"chci", "V1s", "chtít"},
      {"chtěla", "Vsfr", "chtít"},
      {"jdu", "V1s", "jít"},
      {"šel", "Vsmr", "jít"},
      {"mě", "P4sm", "já"},
      {"tobě", "P3sm", "ty"},
      {"ho", "P4sm", "on"},
      {"ní", "P7sf", "ona"},
      {"nás", "P2pm", "my"},
      {"vámi", "P7pm", "vy"},
      {"jim", "P3pm", "oni"},
      // Consonant and vowel alternations, the mobile e, stem changes.
      {"knize", "S3sf", "kniha"},
      {"matce", "S3sf", "matka"},
      {"matek", "S2pf", "matka"},
      {"sestře", "S3sf", "sestra"},
      {"sester", "S2pf", "sestra"},
      {"řece", "S6sf", "řeka"},
      {"psa", "S2sm", "pes"},
      {"psy", "S7pm", "pes"},
      {"otce", "S2sm", "otec"},
      {"otče", "S5sm", "otec"},
      {"dne", "S2sw", "den"},
      {"stolu", "S2sw", "stůl"},
      {"stole", "S6sw", "stůl"},
      {"domu", "S2sw", "dům"},
      {"domech", "S6pw", "dům"},
      {"koně", "S2sm", "kůň"},
      {"koňmi", "S7pm", "kůň"},
      {"kluci", "S1pm", "kluk"},
      {"studenti", "S1pm", "student"},
      {"učitelé", "S1pm", "učitel"},
      {"parcích", "S6pw", "park"},
      {"oken", "S2pn", "okno"},
      {"čísel", "S2pn", "číslo"},
      {"jablek", "S2pn", "jablko"},
      {"děti", "S1pf", "dítě"},
      {"lidí", "S2pm", "člověk"},
      {"přátelé", "S1pm", "přítel"},
      {"velcí", "A1pm", "velký"},
      {"dobří", "A1pm", "dobrý"},
      {"čeští", "A1pm", "český"},
      // Verb classes and the irregular verbs.
      {"bere", "V3s", "brát"},
      {"bral", "Vsmr", "brát"},
      {"peče", "V3s", "péct"},
      {"pekla", "Vsfr", "péct"},
      {"maže", "V3s", "mazat"},
      {"mine", "V3s", "minout"},
      {"začne", "V3s", "začít"},
      {"začala", "Vsfr", "začít"},
      {"kryje", "V3s", "krýt"},
      {"kupuje", "V3s", "kupovat"},
      {"prosí", "V3s", "prosit"},
      {"trpí", "V3s", "trpět"},
      {"sázejí", "V3p", "sázet"},
      {"dělá", "V3s", "dělat"},
      {"umějí", "V3p", "umět"},
      {"píše", "V3s", "psát"},
      {"napíšu", "V1s", "napsat"},
      {"čte", "V3s", "číst"},
      {"četl", "Vsmr", "číst"},
      {"může", "V3s", "moci"},
      {"mohl", "Vsmr", "moci"},
      {"pomůže", "V3s", "pomoci"},
      {"spí", "V3s", "spát"},
      {"pije", "V3s", "pít"},
      {"jí", "V3s", "jíst"},
      {"jedl", "Vsmr", "jíst"},
      {"ví", "V3s", "vědět"},
      {"vezmu", "V1s", "vzít"},
      {"jede", "V3s", "jet"},
      {"přijde", "V3s", "přijít"},
      {"našel", "Vsmr", "najít"},
      {"zůstane", "V3s", "zůstat"},
      {"řekl", "Vsmr", "říct"},
      // Possessive, demonstrative and relative pronouns.
      {"mého", "A2sm", "můj"},
      {"moje", "A1sf", "můj"},
      {"mou", "A7sf", "můj"},
      {"tvými", "A7pm", "tvůj"},
      {"svou", "A4sf", "svůj"},
      {"našeho", "A2sm", "náš"},
      {"vaší", "A2sf", "váš"},
      {"toho", "A2sm", "ten"},
      {"tuto", "A4sf", "tento"},
      {"těchto", "A2pm", "tento"},
      {"tamtoho", "A2sm", "tamten"},
      {"kterou", "A4sf", "který"},
      {"kteří", "A1pm", "který"},
      {"jejího", "A2sm", "její"},
      {"všichni", "A1pm", "všechen"},
      {"koho", "P2sm", "kdo"},
      {"čím", "P7sn", "co"},
      {"ničeho", "P2sn", "nic"},
      {"nimi", "P7pf", "ony"},
      {"němu", "P3sn", "ono"},
      // Negated verb forms name the verb; adverbs, numerals, jenž.
      {"nejsou", "V3p^", "být"},
      {"není", "V3s^", "být"},
      {"nebyl", "Vsmr^", "být"},
      {"nemá", "V3s^", "mít"},
      {"nečte", "V3s^", "číst"},
      {"nemůže", "V3s^", "moci"},
      {"přímo", "D", "přímo"},
      {"dobře", "D", "dobře"},
      {"pouze", "D", "pouze"},
      {"velmi", "D", "velmi"},
      {"jedna", "A1sf", "jeden"},
      {"dvě", "A1pf", "dva"},
      {"třemi", "A7pf", "tři"},
      {"pěti", "N2p", "pět"},
      {"třetího", "A2sm", "třetí"},
      {"jehož", "A2sm", "jenž"},
      {"otevře", "V3s", "otevřít"},
      // Genitive in -a with the locative in -ě, ě after d, t, n and labials,
      // soft ť, the mobile e before t and v.
      {"světa", "S2sw", "svět"},
      {"životě", "S6sw", "život"},
      {"zeměmi", "S7pf", "země"},
      {"pamětem", "S3pf", "paměť"},
      {"počtu", "S2sw", "počet"},
      {"názvem", "S7sw", "název"},
      {"služeb", "S2pf", "služba"},
      {"barev", "S2pf", "barva"},
      {"barvě", "S3sf", "barva"},
      {"buněk", "S2pf", "buňka"},
      // The genitive plural the spelling dictionary lists on its own, not
      // the one its affix rules make: karet, not kart; krav, děr with the
      // stem's vowel shortened.
      {"karet", "S2pf", "karta"},
      {"krav", "S2pf", "kráva"},
      {"děr", "S2pf", "díra"},
      {"vran", "S2pf", "vrána"},
      {"témata", "S1pn", "téma"},
      {"kritérií", "S2pn", "kritérium"},
      // ů > o, s > š, a shortened imperative, -i after two consonants.
      {"rostou", "V3p", "růst"},
      {"pošlete", "V2p", "poslat"},
      {"hlaste", "V2pi", "hlásit"},
      {"umístěte", "V2pi", "umístit"},
      {"podržte", "V2pi", "podržet"},
      // The imperative shortens the stem's vowel (vrátit: vrať; ukázat:
      // ukaž) or keeps -i after a consonant (zapnout: zapni).
      {"vrať", "V2si", "vrátit"},
      {"vraťte", "V2pi", "vrátit"},
      {"ukažte", "V2pi", "ukázat"},
      {"zapni", "V2si", "zapnout"},
      {"vypněte", "V2pi", "vypnout"},
      // Short passive participles name their verb.
      {"udělán", "Vsmr", "udělat"},
      {"použita", "Vsfr", "použít"},
      {"nastaveno", "Vsnr", "nastavit"},
      // Short adjectives name the long one.
      {"schopen", "A1sm", "schopný"},
      {"povinna", "A1sf", "povinný"},
      // Words of the spelling dictionary that no translation gives.
      {"zabývá", "V3s", "zabývat"},
      {"schopného", "A2sm", "schopný"},
      {"součástí", "S7sf", "součást"},
  };
  const Golden english[] = {
      {"went", "D", "go"},      {"gone", "Dp", "go"},       {"going", "G", "go"},
      {"was", "D", "be"},       {"been", "Dp", "be"},       {"had", "D", "have"},
      {"did", "D", "do"},       {"took", "D", "take"},      {"taken", "Dp", "take"},
      {"wrote", "D", "write"},  {"written", "Dp", "write"}, {"ran", "D", "run"},
      {"running", "G", "run"},  {"stopped", "D", "stop"},   {"bought", "D", "buy"},
      {"houses", "S", "house"}, {"walked", "D", "walk"},    {"walking", "G", "walk"},
      {"loved", "D", "love"},   {"carries", "S", "carry"},  {"dogs", "S", "dog"},
      {"children", "S", "child"}, {"mice", "S", "mouse"},   {"women", "S", "woman"},
      {"feet", "S", "foot"},    {"knives", "S", "knife"},   {"people", "S", "person"},
      {"better", "Ar", "good"}, {"best", "At", "good"},     {"worse", "Ar", "bad"},
      {"bigger", "Ar", "big"},  {"fastest", "At", "fast"},  {"stolen", "Dp", "steal"},
      {"fed", "D", "feed"},     {"hidden", "Dp", "hide"},   {"swore", "D", "swear"},
  };
  ASSERT_EQ(InitMorphology(Utf8ToCodePage("MORPH.EN", "CP1250"), (StarterPairFolder() / "MORPH.DAT").string(), 0), 1);
  SetReverseDirection(0);
  std::string out;
  SelectLexicon(1);
  for (const Golden& g : czech)
    EXPECT_TRUE(AnalysedAs(Cp(g.word), g.tag, Cp(g.lemma), &out)) << g.word << " gives " << Utf8(out);
  SelectLexicon(2);
  for (const Golden& g : english)
    EXPECT_TRUE(AnalysedAs(g.word, g.tag, g.lemma, &out)) << g.word << " gives " << out;
  FreeMorphology();
}

TEST_F(StarterPair, EveryGeneratedCzechFormIsAWord) {
  // Hunspell builds a process-wide table with its first checker and frees it
  // with its last one; this checker lives through the test so that the
  // threads below never build it at the same time.
  std::unique_ptr<SpellChecker> keepTables;
  ASSERT_NO_THROW(keepTables = std::make_unique<SpellChecker>(kAff, kDic));
  ASSERT_EQ(InitMorphology("MORPH.EN", (StarterPairFolder() / "MORPH.DAT").string(), 0), 1);
  SetReverseDirection(0);
  SelectLexicon(1);  // opens the Czech lexicon, sub-file 1
  std::string lexicon;
  std::vector<char> unit(2048);
  for (int32_t position = 0;; position += 2048) {
    uint16_t copied = 0;
    if (!ReadPackedData(position, 2048, unit.data(), &copied) || copied == 0) break;
    lexicon.append(unit.data(), copied);
    if (copied < 2048) break;
  }
  std::unordered_set<std::string> forms;
  std::string_view text(lexicon);
  size_t lines = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    ++lines;
    // Parts: "stem<paradigm>" or "form*tag", a further '*' starting the
    // next part; a lemma written form by form names its paradigm after its
    // tag ("pes*S1sm*p12").
    while (!line.empty()) {
      const size_t stop = line.find_first_of("*0123456789");
      std::string stem(line.substr(0, stop));
      while (!stem.empty() && stem.front() == '-') stem.erase(0, 1);
      if (stop == std::string_view::npos) {
        forms.insert(stem);
        break;
      }
      if (line[stop] == '*') {
        forms.insert(stem);
        const size_t tagEnd = line.find('*', stop + 1);
        line.remove_prefix(tagEnd == std::string_view::npos ? line.size() : tagEnd + 1);
        continue;
      }
      size_t end = stop;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      g_MorphTables[1].ForEachEnding(std::stoi(std::string(line.substr(stop, end - stop))),
                                     [&](std::string_view ending) {
                                       forms.insert(stem + std::string(ending.substr(0, ending.find('*'))));
                                       return true;
                                     });
      line.remove_prefix(end < line.size() ? end + 1 : line.size());
    }
  }
  FreeMorphology();
  EXPECT_GT(lines, 10000u);
  // Hunspell is slow on several hundred thousand words: four checkers share
  // the list.
  const std::vector<std::string> all(forms.begin(), forms.end());
  constexpr size_t kThreads = 4;
  std::vector<std::vector<std::string>> rejectedBy(kThreads);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const SpellChecker own(kAff, kDic);
      for (size_t i = t; i < all.size(); i += kThreads)
        // Names are held in lower case: "praze" is "Praze".
        if (!own.Check(Utf8(all[i])) && !own.Check(Utf8(UpperFirst(all[i])))) rejectedBy[t].push_back(Utf8(all[i]));
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<std::string> rejected;
  for (const auto& part : rejectedBy) rejected.insert(rejected.end(), part.begin(), part.end());
  EXPECT_TRUE(rejected.empty()) << rejected.size() << " rejected, first: " << rejected.front();
}

TEST_F(StarterPair, DictionaryFindsWordsInBothDirections) {
  CODE4 code;
  code.readOnly = 1;
  DATA4* main = d4open(&code, (StarterPairFolder() / "ENCZ.DBF").string());
  ASSERT_NE(main, nullptr) << code.errorText;
  ASSERT_NE(i4open(main, (StarterPairFolder() / "ENCZ.CDX").string()), nullptr);
  ASSERT_NE(i4open(main, (StarterPairFolder() / "CZEN.CDX").string()), nullptr);
  TAG4* forward = d4tagNext(main, nullptr);
  TAG4* reverse = d4tagNext(main, forward);
  ASSERT_NE(reverse, nullptr);
  auto side = [&](const char* name, bool useLang) {
    std::string text = f4str(d4field(main, name));
    text.erase(text.find_last_not_of(' ') + 1);
    SortKeyToText(2, text, useLang);
    return text;
  };

  d4tagSelect(main, forward);
  ASSERT_EQ(d4seek(main, "house "), 0);
  EXPECT_FALSE(side("CSKY", false).empty());

  d4tagSelect(main, reverse);
  std::string key = Cp("dům");
  MakeSortKey(2, key, false);
  key.resize(20, ' ');
  ASSERT_EQ(d4seek(main, key), 0);
  std::set<std::string> english;
  for (int rc = 0; rc == 0 && f4str(d4field(main, "CSKY")) == key; rc = d4skip(main, 1))
    english.insert(side("ANGL", true));
  EXPECT_TRUE(english.count("house")) << english.size() << " entries";
  d4close(main);
}

// The engine opens the built pair as the program does: string tables and
// data files from the data folder, read-only so that the build's files stay
// as they are.
class StarterPairEngine : public StarterPair {
 protected:
  void SetUp() override {
    StarterPair::SetUp();
    if (IsSkipped()) return;
    pair_.emplace(settings_.Path());
    std::string error;
    ASSERT_TRUE(pair_->Ready(&error)) << error;
  }
  void TearDown() override { pair_.reset(); }

  TempDir settings_{"trn-starter-engine"};
  std::optional<StarterPairSetting> pair_;
};

// Every entry the passes' look-up gives for the word, as long as the headword
// stays the word.
std::vector<s_EntryLookup> EntriesOf(CTrnEngine& engine, const std::string& word) {
  std::vector<s_EntryLookup> entries;
  s_EntryLookup e;
  engine.LookupFirstEntry(word, e);
  for (int i = 0; i < 500 && e.source == word; ++i) {
    entries.push_back(e);
    engine.LookupNextEntry(e);
  }
  return entries;
}

TEST_F(StarterPairEngine, EngineLooksUpWordsInBothDirections) {
  CTrnEngine engine;
  ASSERT_EQ(engine.IsPairOpen(), 1) << testing::PrintToString(engine.PendingMessages());
  ASSERT_EQ(engine.GetDirection(), 0);
  EXPECT_EQ(engine.IsReadOnly(), 1);
  EXPECT_NE(engine.Lookups().table, nullptr);

  ASSERT_EQ(engine.FindWord("house", 0, 0), 1);
  std::string source, target, type, clen;
  engine.ReadEntry(source, target, type, clen);
  EXPECT_EQ(source.substr(0, 5), "house");

  const std::vector<s_EntryLookup> forward = EntriesOf(engine, "house");
  ASSERT_FALSE(forward.empty());
  std::set<std::string> czech;
  for (const s_EntryLookup& e : forward) czech.insert(Utf8(e.target));
  EXPECT_TRUE(czech.count("dům")) << testing::PrintToString(czech);

  ASSERT_EQ(engine.SwitchDirection(), 1);
  ASSERT_EQ(engine.GetDirection(), 1);
  const std::vector<s_EntryLookup> reverse = EntriesOf(engine, Cp("dům"));
  std::set<std::string> english;
  for (const s_EntryLookup& e : reverse) english.insert(e.target);
  EXPECT_TRUE(english.count("house")) << testing::PrintToString(english);
  // No case notes are derived in this direction.
  for (const s_EntryLookup& e : reverse) EXPECT_EQ(e.target.find(".p.)"), std::string::npos) << e.target;
}

// Opening the pair, closing it and opening it again in the same place: the
// second engine's passes look words up in its own dictionary, not through
// what was left of the first (run under AddressSanitizer).
TEST_F(StarterPairEngine, APairOpensAgainWhereItsLastEngineStood) {
  std::optional<CTrnEngine> engine;
  std::string first;
  for (int round = 0; round < 2; ++round) {
    engine.emplace();
    ASSERT_EQ(engine->IsPairOpen(), 1) << testing::PrintToString(engine->PendingMessages());
    s_EntryLookup entry;
    GetWordServices(&*engine)->LookupFirstEntry("house", entry);
    EXPECT_EQ(entry.source.substr(0, 5), "house");
    std::string text = "The house is old.";
    engine->TranslateString(text);
    if (round == 0) first = text;
    EXPECT_EQ(text, first);
    EXPECT_NE(text, "The house is old.");
    engine.reset();
  }
}

TEST_F(StarterPair, DbfreadReadsTheMainTable) {
  const std::string command =
      "/usr/bin/python3 -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1], encoding='latin-1'); "
      "print(sum(1 for r in t))\" " +
      (StarterPairFolder() / "ENCZ.DBF").string();
  std::string out;
  ASSERT_EQ(RunCommand(command, &out), 0) << out;
  CODE4 code;
  code.readOnly = 1;
  DATA4* main = d4open(&code, (StarterPairFolder() / "ENCZ.DBF").string());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(std::stol(out), d4recCountDo2(main));
  d4close(main);
}

// The data build writes the sorted lists in the order their records are
// kept (the ending list by its reversed keys), so that loading them moves
// nothing: record i is the file's line i.
TEST_F(StarterPair, SortedCorrectionListsAreWrittenInKeyOrder) {
  for (const char* name :
       {"CORRF.EN", "CORRX.EN", "CORR.EN", "CORR.EN0", "CORR.CZ", "CORR.CZ0", "CORR.PJS"}) {
    const std::filesystem::path path = StarterPairFolder() / name;
    const bool reversed = std::string_view(name) == "CORR.PJS";
    std::unique_ptr<CCorGrm> list =
        reversed ? std::unique_ptr<CCorGrm>(std::make_unique<CCorGrmPJS>()) : std::make_unique<CCorGrm>();
    ASSERT_EQ(list->LoadNow(path, 1), 1) << name;
    std::vector<std::string> keys;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
      std::string key(SplitCorGrmLine(line).key);
      if (reversed && key.empty()) continue;
      if (reversed) std::reverse(key.begin(), key.end());
      keys.push_back(key.substr(0, CorGrmRecord::kKeySize - 1));
    }
    ASSERT_GT(keys.size(), 1u) << name;
    ASSERT_EQ(list->GetCount(), keys.size()) << name;
    for (uint32_t i = 1; i <= list->GetCount(); ++i)
      EXPECT_EQ(list->RecordAt(i)->key, keys[i - 1]) << name << " " << i;
  }
}

}  // namespace
