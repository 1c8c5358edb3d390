/*
 * Tests how a target word gets its shown form: Analyze finds the word's features and, where one is
 * needed, a model word; Inflect makes the form for the required features; AddAuxiliaries puts
 * auxiliary verbs and "ne" in front. Expected texts with accents are wrapped in CP1250 because the
 * comparisons are made on code page bytes. The Slovak flag, the language code and the registered
 * model word lists are global, so a test has to set them before the call it checks. The last tests
 * cover the pronoun lookup and the word lists for negation and determiners.
 */
#include <gtest/gtest.h>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/agreement_rules.h"
#include "4-translation/phrase/synthesis/model_word_lists.h"
#include "4-translation/phrase/synthesis/personal_pronouns.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

using WordInflection = SynthesisTest;

// Masks for one feature set, joined with |. The meaning of a bit depends on the word class beside
// it: 0x8000 is kCase1 with a noun or adjective but kPerson1 with a verb, and 0x20000 is kCase3 or
// kPerson3 in the same way.
constexpr uint32_t kNoun = 0x1, kAdj = 0x2, kVerb = 0x10, kNeg = 0x100, kSg = 0x200, kPl = 0x400;
constexpr uint32_t kMascAnim = 0x800, kMascInan = 0x1000, kFem = 0x2000;
constexpr uint32_t kCase1 = 0x8000, kCase2 = 0x10000, kCase3 = 0x20000, kCase4 = 0x40000, kCase6 = 0x100000,
                   kCase7 = 0x200000;
constexpr uint32_t kPerson1 = 0x8000, kPerson3 = 0x20000;
constexpr uint32_t kFuture = 0x4000000, kPresent = 0x8000000, kWordInflectionPast = 0x10000000;

// Takes the word by value, so the caller's word stays as built. The requirement is given twice, as
// the word's agreement and as the argument of Inflect. The result is the displayed text, so a word
// for which no form is made comes back as itself, as "qqqq" does below.
std::string Inflected(CWrd word, uint32_t required) {
  const CFeatureSet req = Features(required);
  word.agreement = req;
  word.Inflect(req, CFeatureSet());
  return word.GetDisplayText();
}

TEST_F(WordInflection, FormsByParadigmAndModel) {
  struct Case {
    const char* text;
    const char* classes;
    int value;
    uint32_t required;
    const char* shown;
  };
  // The future forms of "být" end in a blank, and the comparison is exact, so the blank belongs to
  // the expected text. "nechat" begins with the letters "ne" without being negated: its negated
  // form must be "nenechá", not "nechá".
  const Case cases[] = {
      {"hrad", "A", 1, kNoun | kSg | kMascInan | kCase6, "hrade"},
      {CP1250("žena"), "A", 1, kNoun | kPl | kFem | kCase3, CP1250("ženám")},
      // A name declined like "žena": one letter cut, the model's ending added.
      {"Jana", "A#O", -154, kNoun | kSg | kFem | kCase2, "Jany"},
      {"Jana", "A#O", -154, kNoun | kSg | kFem | kCase1, "Jana"},
      // Possessive adjectives take the possessive endings.
      {CP1250("otcův"), "B", 0, kAdj | kSg | kFem | kCase3, CP1250("otcově")},
      {CP1250("otcův"), "B", 0, kAdj | kSg | kMascInan | kCase4, CP1250("otcův")},
      {CP1250("mladý"), "B", 1, kAdj | kSg | kFem | kCase7, "mladou"},
      {CP1250("dělat"), "C", 1, kVerb | kPresent | kPerson1 | kSg, CP1250("dělám")},
      {CP1250("dělat"), "C", 1, kVerb | kWordInflectionPast | kPerson1 | kSg | kMascAnim, CP1250("jsem dělal")},
      {CP1250("dělat"), "C", 1, kVerb | kWordInflectionPast | kPerson3 | kSg | kFem, CP1250("dělala")},
      {CP1250("dělat"), "C", 1, kVerb | kPresent | kPerson3 | kSg | kNeg, CP1250("nedělá")},
      {"nechat", "C", 1, kVerb | kPresent | kPerson3 | kSg | kNeg, CP1250("nenechá")},
      {CP1250("být"), "C", 1, kVerb | kFuture | kPerson1 | kSg | kNeg, "nebudu "},
      {CP1250("být"), "C", 1, kVerb | kFuture | kPerson3 | kPl, "budou "},
      {"-je", "C", 1, kVerb | kPresent | kPerson3 | kSg | kNeg, CP1250("není")},
      // Unknown to the lexicon and caught by no rule: the dictionary form.
      {"qqqq", "A", 1, kNoun | kSg | kCase2, "qqqq"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // "-je" only labels the row in a failure message; the word under test is "je".
    if (text == "-je") text = "je";
    EXPECT_EQ(Inflected(MakeWord(text, c.classes, c.value), c.required), c.shown) << c.text;
  }
}

TEST_F(WordInflection, SlovakNegatedBeForms) {
  // The flag must be set before Inflect runs. The two forms are negated differently: "ne" is
  // joined to the future form, giving "nebudem ", while the present "som" takes a separate "nie".
  g_bSlovakTarget = 1;
  EXPECT_EQ(Inflected(MakeWord(CP1250("byť"), "C"), kVerb | kFuture | kPerson1 | kSg | kNeg), "nebudem ");
  EXPECT_EQ(Inflected(MakeWord("som", "C"), kVerb | kPresent | kPerson1 | kSg | kNeg), "nie som");
}

// The auxiliary and "ne" in front of a form that is already made.
TEST_F(WordInflection, AuxiliariesAndNegation) {
  struct Case {
    const char* output;
    uint32_t required;
    const char* classes;
    int fixed;
    bool slovak;
    const char* result;
  };
  // 32 letters, which makes 34 once "ne" is joined.
  const std::string longForm(32, 'x');
  // A form that already carries its negation stays as it is ("nevidí", "neviděl", "nechytá"), but
  // "nese" and "nechat" only begin with those letters and still need one. An added auxiliary goes
  // first and "ne" joins the verb: "dělal" becomes "jsem nedělal".
  const Case cases[] = {
      {"nese", kVerb | kPresent | kPerson3 | kSg | kNeg, "C", 0, false, "nenese"},
      {CP1250("nevidí"), kVerb | kPresent | kPerson3 | kSg | kNeg, "C", 0, false, CP1250("nevidí")},
      {"nechat", kVerb | 0x800000 | kNeg, "C", 0, false, "nenechat"},
      {CP1250("nechytá"), kVerb | kPresent | kPerson3 | kSg | kNeg, "C", 0, false, CP1250("nechytá")},
      {CP1250("dělal"), kVerb | 0x2000000 | kPerson1 | kSg | kNeg, "C", 0, false, CP1250("bych nedělal")},
      {CP1250("dělal"), kVerb | 0x2000000 | kPerson1 | kSg, "C", 0, true, CP1250("by som dělal")},
      {CP1250("neviděl"), kVerb | kWordInflectionPast | kPerson1 | kSg | kNeg, "C", 0, false, CP1250("jsem neviděl")},
      // An English participle after "did" or "have" keeps the auxiliary
      // that the blank English one leaves to it.
      {CP1250("dělal"), kVerb | kWordInflectionPast | kPerson1 | kSg | kNeg, "C'", 0, false, CP1250("jsem nedělal")},
      // German-source verbs: no auxiliary verbs generated.
      {CP1250("dělat"), kVerb | kFuture | kPerson1 | kSg, "C", -1, false, CP1250("dělat")},
      {CP1250("mladý"), kAdj | kNeg, "B", 0, false, CP1250("nemladý")},
      {CP1250("nesú"), kVerb | kPresent | kPerson3 | kPl, "C", 0, true, CP1250("nesú")},
      // Only a joined "ne" makes the written-apart forms.
      {"-je", kVerb | kPresent | kPerson3 | kSg | kNeg, "C", 0, true, "nie je"},
  };
  for (const Case& c : cases) {
    g_bSlovakTarget = c.slovak ? 1 : 0;
    CWrd word = MakeWord("x", c.classes);
    word.fixed = c.fixed;
    // AddAuxiliaries rewrites output, so the finished form is put there by hand and the word's own
    // text "x" never shows in the result. Comparing with a std::string compares letters; two char
    // pointers would compare addresses.
    word.output = c.output == std::string("-je") ? "je" : c.output;
    word.AddAuxiliaries(Features(c.required), CFeatureSet());
    EXPECT_EQ(word.output, c.result) << c.output;
  }
  g_bSlovakTarget = 0;
  {
    // A German participle has its auxiliary as a word of its own ("habe"):
    // none is added, but the negation stays.
    const char* saved = g_pszLangCode;
    // Form, classes and features are those of the table row that expects "jsem nedělal"; only the
    // language code differs. The code is put back right after the call because it is global.
    g_pszLangCode = "GR";
    CWrd participle = MakeWord("x", "C'");
    participle.output = CP1250("dělal");
    participle.AddAuxiliaries(Features(kVerb | kWordInflectionPast | kPerson1 | kSg | kNeg), CFeatureSet());
    g_pszLangCode = saved;
    EXPECT_EQ(participle.output, CP1250("nedělal"));
  }
  // A form too long for a word slot keeps its "ne": the meaning must not flip.
  CWrd word = MakeWord("x", "C");
  word.output = longForm;
  word.AddAuxiliaries(Features(kVerb | kPresent | kPerson3 | kSg | kNeg), CFeatureSet());
  EXPECT_EQ(word.output, "ne" + longForm);
}

TEST_F(WordInflection, WordsThatKeepTheirText) {
  // The brace in the last argument stops Inflect before any analysis: the old output is emptied,
  // analysed stays 0, and the display falls back to the base text instead of showing "old".
  CWrd braced = MakeWord("hrad", "A", 1, "", "x}");
  braced.output = "old";
  braced.Inflect(Features(kNoun | kSg | kCase2), CFeatureSet());
  EXPECT_EQ(braced.output, "");
  EXPECT_EQ(braced.GetDisplayText(), "hrad");
  EXPECT_EQ(braced.analysed, 0);

  CWrd fixedWord = MakeWord("hrad", "A");
  // A fixed word ignores the requirement: case 2 is asked for and "hrad" is still shown.
  fixedWord.fixed = 1;
  fixedWord.Inflect(Features(kNoun | kSg | kCase2), CFeatureSet());
  EXPECT_EQ(fixedWord.GetDisplayText(), "hrad");

  // The analysis works on a copy: the word's own text is unchanged.
  CWrd unknown = MakeWord("Qqqq", "A");
  unknown.Analyze(CFeatureSet());
  EXPECT_EQ(unknown.baseText, "Qqqq");
  // A word that nothing recognises still gets one entry, with no bits set, so GetAt(0) stays valid
  // after Analyze. The count is asserted first because the next line depends on it.
  ASSERT_EQ(unknown.ownFeatures.GetCount(), 1);
  EXPECT_EQ(unknown.ownFeatures.GetAt(0), 0u);

  // Not every numeral gets the 0x8 bit: "12" has it, while "4" ends with an empty entry.
  CWrd number = MakeWord("12");
  number.Analyze(CFeatureSet());
  EXPECT_EQ(number.ownFeatures.GetAt(0), 0x8u);
  CWrd small = MakeWord("4");
  small.Analyze(CFeatureSet());
  EXPECT_EQ(small.ownFeatures.GetAt(0), 0u);

  CWrd third = MakeWord(CP1250("dělat"), "C", 1, "works", "works=SG3");
  // 0x8020210 is kPresent | kPerson3 | kSg | kVerb, which agrees with the SG3 tag of the source
  // text. The adjective bit 0x2 passed in does not survive, and the word's own features and its
  // phrase features end up the same.
  third.Analyze(Features(0x2));
  EXPECT_EQ(third.ownFeatures.GetAt(0), 0x8020210u);
  EXPECT_EQ(third.phraseFeatures.GetAt(0), 0x8020210u);
}

// The lists the engine answers model words from, for the test.
class ListsForTest : public ModelWordLists {
 public:
  // One status answers for both lists, so a test tells the lists apart by leaving one text empty.
  // The fields are public because the tests change them between two analysed words.
  short status = 1;
  std::string numberText;
  std::string endingText;
  short LookupNumberListCurrent(CTrnEngine*, std::string_view, std::string_view, std::string& text,
                                short& number) const override {
    text = numberText;
    number = 0;
    return status;
  }
  short LookupEndingListCurrent(CTrnEngine*, std::string_view, std::string_view,
                                std::string& text) const override {
    text = endingText;
    return status;
  }
  uint64_t State(CTrnEngine*) const override { return state; }
  uint64_t state = 0;
};

TEST_F(WordInflection, ModelWordChoice) {
  struct Case {
    const char* text;
    const char* classes;
    int value;
    const char* model;
    bool possessive;
  };
  // An empty model means that none was chosen. Endings alone do not decide: "poznání" is declined
  // like "kamení", but "paní", with the same last letters, gets no model. "oni" serves as its own
  // model.
  const Case cases[] = {
      {"Jana", "A#O", 5, CP1250("žena"), false},
      {CP1250("Dvořák"), "A#H", 5, CP1250("pán"), false},
      {CP1250("poznání"), "A", 5, CP1250("kamení"), false},
      {CP1250("paní"), "A", 5, "", false},
      {"oni", "T", 5, "oni", false},
      // A name tag "#T" is no pronoun letter "T".
      {"Smith", "A#T", 5, "", false},
      {CP1250("otcův"), "B", 0, CP1250("mladý"), true},
      {"matkin", "B", 0, CP1250("mladý"), true},
      // A surname of the names table ending in "in" is no possessive.
      {"Darwin", "A", -154, "", false},
      {CP1250("nejvnější"), "B", 5, CP1250("vedlejší"), false},
  };
  for (const Case& c : cases) {
    CWrd word = MakeWord(c.text, c.classes, c.value);
    word.Analyze(CFeatureSet());
    EXPECT_EQ(word.modelText, c.model) << c.text;
    // Flag 8 marks a possessive adjective. Both "otcův" and "matkin" take "mladý" as their model,
    // so the flag is what sets them apart from an ordinary adjective declined like it.
    EXPECT_EQ((word.flags & 8) != 0, c.possessive) << c.text;
    // savedText is checked only where a model was chosen: it keeps the word's own text beside that
    // of the model, so that the display can still show the word.
    if (*c.model != '\0') {
      EXPECT_EQ(word.savedText, c.text);
    }
  }
}

TEST_F(WordInflection, ModelWordsFromTheListsOnlyWhenFound) {
  ListsForTest lists;
  lists.numberText = CP1250("žena");
  SetModelWordLists(&lists);
  struct Case {
    short status;
    bool used;
  };
  // Statuses 1 and -3 both count as found. With 0, -1 or -2 the text must be ignored, even though
  // the list has filled it in with "žena".
  for (const Case c : {Case{1, true}, Case{-3, true}, Case{0, false}, Case{-1, false}, Case{-2, false}}) {
    lists.status = c.status;
    CWrd word = MakeWord("Eva", "A", 5);
    word.Analyze(CFeatureSet());
    EXPECT_EQ(word.modelText, c.used ? CP1250("žena") : "") << c.status;
  }
  // The ending list serves only words the lexicon does not know.
  lists.numberText.clear();
  lists.endingText = "hrad";
  lists.status = 1;
  CWrd unknown = MakeWord("Brod", "A", 5);
  unknown.Analyze(CFeatureSet());
  EXPECT_EQ(unknown.modelText, "hrad");
  // Declined like its model: "hrad" gives "hrade" in case 6, so "Brod" gives "Brode".
  EXPECT_EQ(Inflected(MakeWord("Brod", "A", 5), kNoun | kSg | kMascInan | kCase6), "Brode");
  CWrd known = MakeWord("hrad", "A", 5);
  known.Analyze(CFeatureSet());
  EXPECT_EQ(known.modelText, "");
  // The lists object is local to this test, so it must be unregistered before the test returns.
  SetModelWordLists(nullptr);
}

TEST(PersonalPronouns, TableAndClassLetters) {
  struct Case {
    const char* word;
    const char* classes;
    bool slovak;
    int found;
    uint32_t person, gender, number;
  };
  // The word itself is tried without regard to case, and its list depends on the target language:
  // "ja" is found only for Slovak. A word that is not listed can still be recognised by its class
  // letters, as "xyz" is with "BO" or "Y" but not with "AB".
  const Case cases[] = {
      {CP1250("Já"), "", false, 1, 0x8000, 0x800, 0x200},
      {"ja", "", true, 1, 0x8000, 0x800, 0x200},
      {"ony", "", false, 1, 0x20000, 0x2000, 0x400},
      {"ONA", "", false, 1, 0x20000, 0x2000, 0x200},
      {"xyz", "BO", false, 1, 0x20000, 0x2000, 0x200},
      {"xyz", "Y", false, 1, 0x10000, 0x800, 0x200},
      {"xyz", "AB", false, 0, 0, 0, 0},
      {"ja", "", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g_bSlovakTarget = c.slovak ? 1 : 0;
    // The outputs start at 0, so the rows that find nothing also check that no stray bits are left
    // in them.
    uint32_t person = 0, gender = 0, number = 0;
    EXPECT_EQ(LookupPersonalPronoun(c.word, c.classes, person, gender, number), c.found) << c.word;
    EXPECT_EQ(person, c.person) << c.word;
    EXPECT_EQ(gender, c.gender) << c.word;
    EXPECT_EQ(number, c.number) << c.word;
  }
  // These are plain TESTs without a fixture, so the global flag is put back by hand.
  g_bSlovakTarget = 0;
}

TEST(NegativeWords, ZadnyTest) {
  // The sense is inverted: 0 means that the word is "žádný", in small letters or capitals. The
  // bare stem "žádn" counts as another word.
  EXPECT_EQ(MakeWord(CP1250("žádný")).IsNotZadny(), 0);
  EXPECT_EQ(MakeWord(CP1250("ŽÁDNÝ")).IsNotZadny(), 0);
  EXPECT_EQ(MakeWord(CP1250("žádn")).IsNotZadny(), 1);
  EXPECT_EQ(MakeWord("nikdo").IsNotZadny(), 1);
}

// The word-list tests fold case through the letter table without a copy:
// capitals of the code page (Ž, Č) count, a longer or shorter word does not.
TEST(NegativeWords, ListsIgnoreCaseOnly) {
  struct Case {
    const char* word;
    bool slovak;
    bool negative;
  };
  const Case cases[] = {
      {CP1250("žádný"), false, true}, {CP1250("ŽÁDNÝ"), false, true}, {"Nikdo", false, true},
      {"NIKDY", false, true},         {"nikd", false, false},          {"nikdoz", false, false},
      {"", false, false},             {CP1250("NIČ"), true, true},     {CP1250("Žiadny"), true, true},
      {"nic", true, false},           {"nikto", false, false},         {"nic ", false, false},
  };
  // The answer depends on the target language: "nic" is not negative when the target is Slovak,
  // nor "nikto" when it is not.
  for (const Case& c : cases) {
    g_bSlovakTarget = c.slovak ? 1 : 0;
    EXPECT_EQ(IsNegativeWord(c.word), c.negative) << c.word;
  }
  g_bSlovakTarget = 0;

  for (const char* word : {"the", "The", "THESE", "yours", "A"}) EXPECT_TRUE(IsDeterminer(word)) << word;
  // Whole words only: "th" is too short, "yourself" goes on after "yours", and the blank in "an "
  // counts as a letter.
  for (const char* word : {"thee", "th", "", "an ", "yourself"}) EXPECT_FALSE(IsDeterminer(word)) << word;

  EXPECT_TRUE(LowersTo(CP1250("ČÁST"), CP1250("část")));
  EXPECT_FALSE(LowersTo(CP1250("část"), CP1250("ČÁST")));  // the second text is taken as lower case
  EXPECT_TRUE(StartsWithNoCase(CP1250("NEJDE"), "ne"));
  // A text shorter than the prefix is a mismatch, not a partial match.
  EXPECT_FALSE(StartsWithNoCase("N", "ne"));
}

}  // namespace
