// The German passes: pronouns by their verbs, infinitives joined to their
// modal verbs, and nouns after the plural article.
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/german/german_zu_infinitives.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/sentence_driver.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/driver/tokenizer.h"
#include "tests/passes/passes_fixture.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// A word of a test sentence: its text and first feature value (0: none).
struct Word {
  const char* code;
  uint32_t features = 0;
  uint32_t forms = 0;  // the second feature value
};

class GermanPassesTest : public PassesTest {
 protected:
  void SetUp() override {
    PassesTest::SetUp();
    SetPair("GR");
    SetWordServices(Engine(), &dict_);
  }
  void TearDown() override {
    SetWordServices(Engine(), nullptr);
    PassesTest::TearDown();
  }
  void Sentence(const std::vector<Word>& words) {
    std::vector<PhraseDesc> descs;
    for (const Word& w : words) descs.push_back({w.code, {{w.code, "", ""}}});
    MakePhrases(descs);
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i].features != 0) Phrases()[static_cast<int>(i)].features.Add(words[i].features);
      if (words[i].forms != 0) Phrases()[static_cast<int>(i)].targetFeatures.Add(words[i].forms);
      Phrases()[static_cast<int>(i)].spaceBefore = i == 0 ? "" : " ";
    }
  }
  // The variants a pass added after the word's own, from 21000 up.
  std::vector<std::string> Added(int i) {
    std::vector<std::string> texts;
    const CPhrase& phrase = Phrases()[i];
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      std::string text, marks, classes;
      int score = 0, record = 0;
      phrase.GetVariant(k, text, score, record, marks, classes);
      if (score == 21000) texts.push_back(text);
    }
    return texts;
  }
  FixtureWordServices dict_;
};

constexpr uint32_t kVerb = 0x10;
constexpr uint32_t kNoun = 0x1;

struct PronounCase {
  std::vector<Word> words;
  int pronoun;
  std::vector<std::string> forms;
  int slovak = 0;
};

TEST_F(GermanPassesTest, PronounsFollowTheirVerbs) {
  const PronounCase cases[] = {
      {{{"Sie"}, {"kommt", kVerb}}, 0, {"Ona"}},
      {{{"Sie"}, {"kommen", kVerb}, {"."}}, 0, {"Vy", "Oni"}},
      {{{"Kommen", kVerb}, {"Sie"}, {"morgen"}, {"?"}}, 1, {"Vy"}},
      {{{"Ich"}, {"wasche", kVerb}, {"mich"}}, 2, {"se"}},
      {{{"Ich"}, {"wasche", kVerb}, {"mich"}}, 2, {"sa [si]"}, 1},
      {{{"Ich"}, {"kaufe", kVerb}, {"mir"}, {"ein"}, {"Buch", kNoun}}, 2, {"si"}},
      {{{"Ihr"}, {"Auto", kNoun}, {"ist", kVerb}, {"neu"}}, 0, {CP1250("Váš")}},
      {{{"Ihr"}, {"Auto", kNoun}, {"neu"}}, 0, {}},  // no verb in the clause
      {{{"Er"}, {"kann", kVerb}, {"krank"}, {"sein"}}, 3, {CP1250("být")}},
      {{{","}, {"dass"}, {"er"}, {"krank"}, {"sein", kVerb}, {"kann", kVerb}}, 4, {CP1250("být")}},
  };
  for (const auto& c : cases) {
    SetPair("GR", 0, c.slovak);
    Sentence(c.words);
    ResolveGermanPronouns(Phrases());
    EXPECT_EQ(Added(c.pronoun), c.forms) << c.words[0].code << " " << c.words[1].code;
  }
}

TEST_F(GermanPassesTest, QuestionSubjectMovesToTheFront) {
  Sentence({{"Hast", kVerb}, {"du", 0x4}, {"Zeit", kNoun}, {"?"}});
  ResolveGermanPronouns(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Du", "hast", "Zeit", "?"}));
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "Du");
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "hast");
  EXPECT_EQ(Phrases()[0].spaceBefore, "");
  EXPECT_EQ(Phrases()[1].spaceBefore, " ");
  // A statement keeps its order; so does the reverse direction.
  Sentence({{"Hast", kVerb}, {"du", 0x4}, {"Zeit", kNoun}, {"."}});
  ResolveGermanPronouns(Phrases());
  EXPECT_EQ(Codes()[0], "Hast");
  SetPair("GR", 1);
  Sentence({{"Hast", kVerb}, {"du", 0x4}, {"Zeit", kNoun}, {"?"}});
  ResolveGermanPronouns(Phrases());
  EXPECT_EQ(Codes()[0], "Hast");
}

// A clause opened by a verb in -en and "Sie" is the polite imperative: the
// verb takes the imperative of the second person plural and "Sie" goes
// silent. A question, an auxiliary, a verb inside the clause or "Sie" before
// the verb is no imperative.
TEST_F(GermanPassesTest, VerbAndSieOpeningAClauseAreThePoliteImperative) {
  constexpr uint32_t kPoliteImperative = 0x1000000 | 0x10000 | 0x400 | kVerb;
  struct Case {
    std::vector<Word> words;
    int verb;
    bool imperative;
  } cases[] = {
      {{{"Geben", kVerb}, {"Sie"}, {"einen"}, {"Namen", kNoun}, {"an"}, {"."}}, 0, true},
      {{{"Bitte"}, {"versuchen", kVerb}, {"Sie"}, {"es"}, {"."}}, 1, true},
      {{{"Fertig"}, {"."}, {"Speichern", kVerb}, {"Sie"}, {"die"}, {"Datei", kNoun}, {"."}}, 2, true},
      {{{"Geben", kVerb}, {"Sie"}, {"einen"}, {"Namen", kNoun}, {"an"}, {"?"}}, 0, false},
      {{{"Haben", kVerb}, {"Sie"}, {"Zeit", kNoun}, {"."}}, 0, false},
      {{{"Heute"}, {"geben", kVerb}, {"Sie"}, {"Namen", kNoun}, {"an"}, {"."}}, 1, false},
      {{{"Sie"}, {"geben", kVerb}, {"Namen", kNoun}, {"an"}, {"."}}, 1, false},
      {{{"Gibt", kVerb}, {"Sie"}, {"Namen", kNoun}, {"an"}, {"."}}, 0, false},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    ResolveGermanPronouns(Phrases());
    const CFeatureSet& forms = Phrases()[c.verb].targetFeatures;
    const int sie = c.words[0].code == std::string("Sie") ? 0 : c.verb + 1;
    if (c.imperative) {
      ASSERT_EQ(forms.GetCount(), 1) << c.words[c.verb].code;
      EXPECT_EQ(forms.GetAt(0), kPoliteImperative) << c.words[c.verb].code;
      EXPECT_EQ(Added(sie), (std::vector<std::string>{" "})) << c.words[c.verb].code;
    } else {
      EXPECT_EQ(forms.GetCount(), 0) << c.words[0].code << " " << c.words.back().code;
      EXPECT_NE(Added(sie), (std::vector<std::string>{" "})) << c.words[0].code;
    }
  }
}

TEST_F(GermanPassesTest, InfinitivesJoinTheirModalVerbs) {
  constexpr uint32_t kMussForms = 0x8000 | 0x200 | 0x10 | 0x8000000;  // first person singular, finite
  struct Case {
    const char* modal;
    bool joined;
  } cases[] = {{"muss", true}, {CP1250("muß"), true}, {"mus", false}, {"kann", true}};
  for (const auto& c : cases) {
    Sentence({{"Ich"}, {c.modal, kVerb, kMussForms}, {"heute"}, {"arbeiten", kVerb}, {"."}});
    JoinGermanModalInfinitives(Phrases());
    const std::vector<std::string> expected = {"Ich", c.modal, c.joined ? "arbeiten" : "heute",
                                               c.joined ? "heute" : "arbeiten", "."};
    EXPECT_EQ(Codes(), expected) << c.modal;
    if (c.joined) {
      EXPECT_EQ(Phrases()[2].targetFeatures.GetAt(0), 0x800010u) << c.modal;
      EXPECT_EQ(Phrases()[1].targetFeatures.GetAt(0), (kMussForms & ~0x8000u)) << c.modal;
    }
  }
}

// A noun subject gives the modal no form: it takes the third person of its
// own reading ("kann" is first or third singular), else it would come out
// as an infinitive. A subject pronoun next to it gives the form instead.
TEST_F(GermanPassesTest, ModalWithoutSubjectFormTakesItsOwnReading) {
  constexpr uint32_t kFirst = 0x8000 | 0x200 | 0x10 | 0x8000000;
  constexpr uint32_t kThird = 0x20000 | 0x200 | 0x10 | 0x8000000;
  constexpr uint32_t kConditionalThird = 0x20000 | 0x200 | 0x10 | 0x2000000;
  struct Case {
    std::vector<Word> words;
    int modal;
    uint32_t own[2];
    uint32_t wanted;
  } cases[] = {
      {{{"Der"}, {"Mann", kNoun}, {"kann"}, {"lesen", kVerb}, {"."}}, 2, {kFirst, kThird}, kThird},
      {{{"Der"}, {"Mann", kNoun}, {"kann"}, {"lesen", kVerb}, {"."}}, 2, {kThird, kFirst}, kThird},
      {{{"Das"}, {CP1250("könnte")}, {"helfen", kVerb}, {"."}}, 1, {0x8000 | 0x200 | 0x10 | 0x2000000, kConditionalThird},
       kConditionalThird},
      // The pronoun gives the person; the modal's own reading is not taken.
      {{{"Ich"}, {"kann"}, {"lesen", kVerb}, {"."}}, 1, {kFirst, kThird}, kVerb},
      {{{"Heute"}, {"kann"}, {"ich"}, {"lesen", kVerb}, {"."}}, 1, {kFirst, kThird}, kVerb},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    CPhrase& modal = Phrases()[c.modal];
    for (uint32_t value : c.own) modal.features.Add(value);
    modal.targetFeatures.Add(kVerb);
    JoinGermanModalInfinitives(Phrases());
    ASSERT_EQ(Phrases()[c.modal].targetFeatures.GetCount(), 1) << c.words[c.modal].code;
    EXPECT_EQ(Phrases()[c.modal].targetFeatures.GetAt(0), c.wanted) << c.words[0].code;
    EXPECT_EQ(Phrases()[c.modal + 1].targetFeatures.GetAt(0), 0x800010u) << c.words[0].code;
  }
}

// A finite verb with a noun subject takes its own third-person reading;
// one with a subject pronoun beside it, one that may be the infinitive and
// one of the first or second person alone are left to the pronoun.
TEST_F(GermanPassesTest, FiniteVerbOfANounSubjectTakesItsThirdPerson) {
  constexpr uint32_t kSecond = 0x10000 | 0x200 | kVerb | 0x8000000;
  constexpr uint32_t kThird = 0x20000 | 0x200 | kVerb | 0x8000000;
  constexpr uint32_t kThirdPlural = 0x20000 | 0x400 | kVerb | 0x8000000;
  struct Case {
    const char* subject;
    std::vector<uint32_t> own;
    uint32_t before;  // the verb's form before the pass; 0 for none
    uint32_t wanted;  // 0: the verb keeps what it had
  } cases[] = {
      {"Mann", {kSecond, kThird}, 0, kThird},
      {"Mann", {kThird}, 0, kThird},
      {"Mann", {kSecond, kThird}, 0x110, kThird | 0x100},  // "nicht" gave the negation
      {"er", {kSecond, kThird}, 0, 0},
      {"Mann", {0x800010, kThirdPlural}, 0, 0},
      {"Mann", {0x8000 | 0x200 | kVerb | 0x8000000}, 0, 0},
  };
  for (const auto& c : cases) {
    Sentence({{"Der"}, {c.subject, kNoun}, {"liest"}, {"das"}, {"Buch", kNoun}, {"."}});
    for (uint32_t value : c.own) Phrases()[2].features.Add(value);
    if (c.before != 0) Phrases()[2].targetFeatures.Add(c.before);
    JoinGermanModalInfinitives(Phrases());
    const CFeatureSet& forms = Phrases()[2].targetFeatures;
    if (c.wanted == 0) {
      EXPECT_EQ(forms.GetCount(), c.before != 0 ? 1 : 0) << c.subject << " " << c.own[0];
      continue;
    }
    ASSERT_EQ(forms.GetCount(), 1) << c.subject << " " << c.own[0];
    EXPECT_EQ(forms.GetAt(0), c.wanted) << c.subject << " " << c.own[0];
  }
}

// Every form of the modal list is found: the search stops at the first
// entry past the word, so one out of order hides the rest.
TEST_F(GermanPassesTest, EveryModalFormIsFound) {
  for (const char* const* form = kGermanModalVerbs; *form != nullptr; ++form)
    EXPECT_NE(IsInSortedList(*form, kGermanModalVerbs), 0) << *form;
}

TEST_F(GermanPassesTest, WerdenAndWuerdeGiveTheirFormsToTheInfinitive) {
  constexpr uint32_t kWirdForms = 0x20000 | 0x200 | 0x800 | 0x10;  // third person singular masculine
  struct Case {
    std::vector<Word> words;
    std::vector<std::string> order;
    int infinitive;  // after the pass
    uint32_t tense;
  } cases[] = {
      {{{"Er"}, {"wird", kVerb, kWirdForms}, {"kommen", kVerb}, {"."}},
       {"Er", "wird", "kommen", "."},
       2,
       0x4000010},
      {{{"Er"}, {CP1250("würde"), kVerb, kWirdForms}, {"das"}, {"Buch", kNoun}, {"lesen", kVerb}, {"."}},
       {"Er", CP1250("würde"), "lesen", "das", "Buch", "."},
       2,
       0x2000010},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    JoinGermanModalInfinitives(Phrases());
    EXPECT_EQ(Codes(), c.order);
    EXPECT_EQ(Phrases()[c.infinitive].targetFeatures.GetAt(0), c.tense | (kWirdForms & ~0x10u));
    EXPECT_EQ(Added(1), (std::vector<std::string>{" "}));
  }
}

// Without a form from its subject the auxiliary's own reading gives the
// infinitive its person and number, the one of a subject pronoun beside it
// where the form is shared ("werden": first or third plural); the
// auxiliary's blank stays chosen against later selections.
TEST_F(GermanPassesTest, WerdenWithoutSubjectFormGivesItsOwnReading) {
  constexpr uint32_t kFinite = 0x8000000;
  constexpr uint32_t kConditional = 0x2000000;
  const uint32_t first = 0x8000, third = 0x20000, singular = 0x200, plural = 0x400;
  struct Case {
    std::vector<Word> words;
    std::vector<uint32_t> own;  // the auxiliary's readings
    uint32_t wanted;            // the infinitive's form
  } cases[] = {
      {{{"Der"}, {"Mann", kNoun}, {"wird"}, {"kommen", kVerb}, {"."}},
       {kFinite | third | singular | kVerb},
       0x4000010 | third | singular},
      {{{"Wir"}, {"werden"}, {"kommen", kVerb}, {"."}},
       {kFinite | first | plural | kVerb, kFinite | third | plural | kVerb},
       0x4000010 | first | plural},
      {{{"Die"}, {"Leute", kNoun}, {"werden"}, {"kommen", kVerb}, {"."}},
       {kFinite | first | plural | kVerb, kFinite | third | plural | kVerb},
       0x4000010 | third | plural},
      {{{"Ich"}, {CP1250("würde"), kVerb}, {"lesen", kVerb}, {"."}},
       {kConditional | third | singular | kVerb, kConditional | first | singular | kVerb},
       0x2000010 | first | singular},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    const int a = c.words.size() == 4 ? 1 : 2;
    for (uint32_t value : c.own) Phrases()[a].features.Add(value);
    JoinGermanModalInfinitives(Phrases());
    ASSERT_EQ(Phrases()[a + 1].targetFeatures.GetCount(), 1) << c.words[a].code;
    EXPECT_EQ(Phrases()[a + 1].targetFeatures.GetAt(0), c.wanted) << c.words[0].code;
    std::string text, marks, classes;
    int score = 0, record = 0;
    Phrases()[a].GetVariant(0, text, score, record, marks, classes);
    EXPECT_EQ(text, " ") << c.words[0].code;
    EXPECT_EQ(Phrases()[a].fixed, 1) << c.words[0].code;
  }
}

// "sein" ending its clause is the infinitive the analysis read as the
// possessive: it joins its modal as "být"; the possessive before its noun
// is left alone.
TEST_F(GermanPassesTest, SeinEndingItsClauseIsTheInfinitive) {
  constexpr uint32_t kMussForms = 0x20000 | 0x200 | 0x10 | 0x8000000;
  Sentence({{"Das"}, {"muss", kVerb, kMussForms}, {"ein"}, {"Fehler", kNoun}, {"sein", 0x2}, {"."}});
  JoinGermanModalInfinitives(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Das", "muss", "sein", "ein", "Fehler", "."}));
  EXPECT_EQ(Phrases()[2].targetFeatures.GetAt(0), 0x800010u);
  EXPECT_EQ(Added(2), (std::vector<std::string>{CP1250("být")}));
  std::string text, marks, classes;
  int score = 0, record = 0;
  Phrases()[2].GetVariant(0, text, score, record, marks, classes);
  EXPECT_EQ(text, CP1250("být"));

  Sentence({{"Er"}, {"muss", kVerb, kMussForms}, {"sein", 0x2}, {"Buch", kNoun}, {"lesen", kVerb}, {"."}});
  JoinGermanModalInfinitives(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Er", "muss", "lesen", "sein", "Buch", "."}));
  EXPECT_TRUE(Added(3).empty());
  EXPECT_EQ(Phrases()[3].targetFeatures.GetCount(), 0);
}

// A sentence without a finite verb whose first clause ends in an
// infinitive is a command: the verb goes first, with the first word's
// spacing and capital. A subject pronoun, a finite verb or a modal keep
// the order.
TEST_F(GermanPassesTest, CommandInfinitiveGoesFirst) {
  constexpr uint32_t kInfinitiveReading = 0x800000 | kVerb;
  constexpr uint32_t kFiniteReading = 0x8000000 | 0x20000 | 0x200 | kVerb;
  struct Case {
    std::vector<Word> words;
    std::vector<std::string> order;
  } cases[] = {
      {{{"Das"}, {"Buch", kNoun}, {"lesen", kInfinitiveReading}, {"."}}, {"lesen", "Das", "Buch", "."}},
      {{{"Jede"},
        {"Datei", kNoun},
        {"schreiben", kInfinitiveReading},
        {","},
        {"die"},
        {"Zeile", kNoun},
        {"."}},
       {"schreiben", "Jede", "Datei", ",", "die", "Zeile", "."}},
      {{{"Wir"}, {"lesen", kInfinitiveReading}, {"."}}, {"Wir", "lesen", "."}},
      {{{"Der"},
        {"Mann", kNoun},
        {"sagt", kFiniteReading},
        {"Buch", kNoun},
        {"lesen", kInfinitiveReading},
        {"."}},
       {"Der", "Mann", "sagt", "Buch", "lesen", "."}},
      {{{"Buch", kNoun}, {"lesen", kInfinitiveReading}, {","}, {"er"}, {"liest", kFiniteReading}, {"."}},
       {"Buch", "lesen", ",", "er", "liest", "."}},
      {{{"lesen", kInfinitiveReading}, {"."}}, {"lesen", "."}},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    JoinGermanModalInfinitives(Phrases());
    EXPECT_EQ(Codes(), c.order) << c.words[0].code;
    if (Codes() == std::vector<std::string>(c.order) && c.order[0] != c.words[0].code) {
      EXPECT_EQ(Phrases()[0].spaceBefore, "") << c.words[0].code;
      EXPECT_EQ(Phrases()[1].spaceBefore, " ") << c.words[0].code;
      const std::string source = Phrases()[0].items.GetAt(0).text;
      EXPECT_EQ(source.substr(0, 1), c.order[0].substr(0, 1) == "l" ? "L" : "S") << c.words[0].code;
    }
  }
}

// A participle the word rules have made a perfect or a passive of keeps
// its form: "wird ... gelesen" is no future.
TEST_F(GermanPassesTest, ParticipleWithItsFormIsNoInfinitive) {
  constexpr uint32_t kPassiveForm = 0x20000 | 0x200 | 0x8000010;
  Sentence({{"Die"}, {"Datei", kNoun}, {"wird", kVerb}, {"gelesen", 0x10400010, kPassiveForm}, {"."}});
  Phrases()[3].extra = 1;
  JoinGermanModalInfinitives(Phrases());
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Die", "Datei", "wird", "gelesen", "."}));
  ASSERT_EQ(Phrases()[3].targetFeatures.GetCount(), 1);
  EXPECT_EQ(Phrases()[3].targetFeatures.GetAt(0), kPassiveForm);
  EXPECT_TRUE(Added(2).empty());
  // Without the rules' form the same participle joins "wird" as before.
  Sentence({{"Die"}, {"Datei", kNoun}, {"wird", kVerb}, {"gelesen", 0x10400010}, {"."}});
  JoinGermanModalInfinitives(Phrases());
  EXPECT_EQ(Added(2), (std::vector<std::string>{" "}));
}

TEST_F(GermanPassesTest, MasculineAndNeuterNounsAfterDieArePlural) {
  dict_.Add("Tisch", CP1250("stůl"), " ", "r");
  struct Case {
    const char* article;
    const char* classes;
    bool plural;
  } cases[] = {{"die", "r", true}, {"Die", "s", true}, {"die", "e", false}, {"der", "r", false}};
  for (const auto& c : cases) {
    MakePhrases({{c.article, {{"ta", "", ""}}}, {"Tische", {{"stoly", "", c.classes, 100, 1}}}});
    BuildTargetPhrases(Phrases());
    EXPECT_EQ(ApplyGermanArticleCase(Phrases()), c.plural ? 1 : 0) << c.article << c.classes;
    std::string text, marks, classes;
    int score = 0, record = 0;
    Phrases()[1].GetVariant(0, text, score, record, marks, classes);
    EXPECT_EQ(marks.find('\xF8') != std::string::npos, c.plural) << c.article << c.classes;
    EXPECT_EQ(text, c.plural ? CP1250("stůl") : "stoly") << c.article << c.classes;  // read again
  }
}

}  // namespace

namespace {

// What the German analysis gives a word: its lemma and its feature values.
struct Analysis {
  const char* lemma = nullptr;
  uint32_t features = 0;
  uint32_t forms = 0;
};

struct DriverCase {
  const char* text;
  std::vector<std::string> codes;  // after the sentence went through
  int phrase;                      // whose translations are checked
  std::vector<std::string> added;  // its variants with the rules' score
};

// The sentence through the driver: the real tokenizer, word-level pass and
// German passes; the analysis stands in for the German morphology.
TEST_F(GermanPassesTest, SentencesThroughTheDriver) {
  dict_.Add("Buch", "kniha", " ", "A")
      .Add("anfangen", CP1250("začít"), " ", "C")
      .Add("Tische", "stoly", " ", "r");
  const std::map<std::string, Analysis> analyses = {
      {"hat", {nullptr, 0x10, 0x200 | 0x10 | 0x800}},
      {"gelesen", {nullptr, 0x10400010, 0}},
      {CP1250("fängt"), {"fangen", 0x10 | 0x200, 0}},
      {"an", {nullptr, 0x200, 0}},
      {"kommt", {nullptr, 0x10, 0}},
      {"Hast", {nullptr, 0x10, 0}},
      {"du", {nullptr, 0x4, 0}},
      {"Zeit", {nullptr, 0x1, 0}},
      {"muss", {nullptr, 0x10, 0x8000 | 0x200 | 0x10 | 0x8000000}},
      {"arbeiten", {nullptr, 0x10, 0}},
  };
  RecordingPasses passes;
  passes.table.Tokenize = [](CPhraseArray& phrases, const std::string& text, const CFormatArray* runs,
                             int flags) { Tokenize(phrases, text, runs, flags); };
  passes.table.AnalyzeSyntax = [&analyses](CPhraseArray& phrases, std::string*, std::string&, int stage) {
    if (stage != 0) return 0;
    for (int i = 0; i < phrases.GetSize(); ++i) {
      CPhrase& phrase = phrases.GetAt(i);
      if (phrase.GetItemCount() == 0) phrase.AddVariant(phrase.codes[0], 20000, 0, " ", " ");
      auto it = analyses.find(phrase.codes[0]);
      if (it == analyses.end()) continue;
      if (it->second.lemma != nullptr) phrase.codes[1] = it->second.lemma;
      if (it->second.features != 0) phrase.features.Add(it->second.features);
      if (it->second.forms != 0) phrase.targetFeatures.Add(it->second.forms);
    }
    return 0;
  };
  passes.table.ApplyWordRules = [](CPhraseArray& phrases) {
    phrases.ApplyWordRules();
    return 0;
  };
  passes.table.ResolveGermanPronouns = ResolveGermanPronouns;
  passes.table.JoinGermanModalInfinitives = JoinGermanModalInfinitives;
  passes.table.ApplyGermanArticleCase = ApplyGermanArticleCase;

  const DriverCase cases[] = {
      {"Er hat das Buch gelesen.", {"Er", "hat", "gelesen", "das", "Buch", "."}, 1, {" "}},
      {CP1250("Er fängt morgen an."), {"Er", CP1250("fängt"), "morgen", "an", "."}, 1, {}},
      {"Sie kommt", {"Sie", "kommt"}, 0, {"Ona"}},
      {"Hast du Zeit?", {"Du", "hast", "Zeit", "?"}, 0, {}},
      {"Ich muss heute arbeiten.", {"Ich", "muss", "arbeiten", "heute", "."}, 1, {}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunSentencePasses(Engine(), c.text, nullptr, 0, passes.table), 1) << c.text;
    EXPECT_EQ(Codes(), c.codes) << c.text;
    EXPECT_EQ(Added(c.phrase), c.added) << c.text;
  }
  // The separable verb took the joined verb as its source entry.
  ASSERT_EQ(RunSentencePasses(Engine(), CP1250("Er fängt morgen an."), nullptr, 0, passes.table), 1);
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "anfangen");
  EXPECT_EQ(Phrases()[1].items.GetAt(1).text, CP1250("začít"));
  // The noun after the plural article.
  ASSERT_EQ(RunSentencePasses(Engine(), "die Tische", nullptr, 0, passes.table), 1);
  EXPECT_NE(Phrases()[1].items.GetAt(1).sourceText.find('\xF8'), std::string::npos);
}

// A zu-infinitive written as one word is the particle's verb with "zu"
// inside; only an infinitive the lexicon knows counts, and a word the
// lexicon has whole stays one.
TEST(GermanZuInfinitive, FindsTheVerbBehindTheInfix) {
  const std::set<std::string> lexicon = {"fortfahren", "anzeigen", "herunterladen", "zuordnen", "zur\xFC\x63ksetzen",
                                         "abzug", "ausrufen", "einzugeben"};
  const auto isWord = [&](const std::string& w) { return lexicon.contains(w); };
  const struct {
    const char* word;
    const char* infinitive;
  } cases[] = {
      {"fortzufahren", "fortfahren"},
      {"anzuzeigen", "anzeigen"},
      {"herunterzuladen", "herunterladen"},  // the longer particle, not "her"
      {"zuzuordnen", "zuordnen"},
      {"zur\xFC\x63kzusetzen", "zur\xFC\x63ksetzen"},
      {"Anzuzeigen", "Anzeigen"},            // keeps its capital for the caller
      {"einzugeben", ""},                     // the lexicon has the word whole
      {"abzug", ""},                          // no infinitive ending
      {"anzufen", ""},                        // "anfen" is no verb
      {"zuzen", ""},                          // too short a verb after "zu"
      {"umzusteigen", ""},                    // "umsteigen" unknown here
      {"verzuladen", ""},                     // "ver" is no separable particle
  };
  for (const auto& c : cases) EXPECT_EQ(GermanZuInfinitive(c.word, isWord), c.infinitive) << c.word;
}

}  // namespace
