/*
 * Builds small linkages by hand and checks what is read from them, with no parser or dictionary at
 * work. A helper turns a list of words and index pairs into linked words, and the base forms are
 * given a short fixed list of known words, so each expected text follows from the data in its
 * test. The checks cover the tab-separated line of each word, the bracketed parse, the penalty
 * that puts one linkage behind another, and the base forms by themselves.
 */
#include "3-services/parser/linkage_readings.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

// A linkage from words ("He is.v going.v home.r .") and links
// ("Ss 0-1"): each link joins a left word to a right word.
ParsedLinkage Make(const std::vector<std::pair<std::string, std::string>>& words,
                   const std::vector<std::tuple<std::string, int, int>>& links, std::string tree = {}) {
  ParsedLinkage linkage;
  // Each word starts without links; the loop below adds them by index, so the words must all be in
  // place first.
  for (const auto& [text, entry] : words) linkage.words.push_back({text, entry, {}});
  for (const auto& [label, left, right] : links) {
    // A link is stored at both of its words, and the flag says whether the other word lies to the
    // right. {"Ss", 0, 1} gives word 0 the link {"Ss", 1, true} and word 1 the link {"Ss", 0,
    // false}. The indices are not checked and must name words of the list.
    linkage.words[left].links.push_back({label, right, true});
    linkage.words[right].links.push_back({label, left, false});
  }
  linkage.tree = std::move(tree);
  return linkage;
}

EnglishBaseForms Bases() {
  // Static, because the function handed over below is used after this one has returned. Words such
  // as "study", "city" and "rain" are left out, though tests expect them as bases, so those forms
  // must be found without the list's help.
  static const std::set<std::string> known = {"make", "work", "stop", "like", "need", "add", "go", "box", "watch"};
  return EnglishBaseForms([](const std::string& w) { return known.count(w) > 0; });
}

TEST(LinkageReadings, LinesCarryFormBaseAndReading) {
  const ParsedLinkage linkage =
      Make({{"He", "he"}, {"is", "is.v"}, {"going", "going.v"}, {"home", "home.r"}, {".", "."}},
           {{"Ss", 0, 1}, {"Pgfb", 1, 2}, {"MVp", 2, 3}});
  // The first column keeps the capital of "He" and the second does not. The full stop has no
  // reading, and no line end follows the last line.
  EXPECT_EQ(LinkageParserLines(linkage, Bases()),
            "He\the\tNH PRON SG3\n"
            "is\tbe\tAUX V PRES\n"
            "going\tgo\tVA ING\n"
            "home\thome\tAH ADV\n"
            ".\t.");
}

// The "&" goes on the piece split off, "'s", and not on "It" before it.
TEST(LinkageReadings, SplitPiecesAreMarked) {
  const ParsedLinkage linkage = Make({{"It", "it"}, {"'s", "'s.v"}, {"raining", "raining.v"}},
                                     {{"Ss", 0, 1}, {"Pg", 1, 2}});
  EXPECT_EQ(LinkageParserLines(linkage, Bases()),
            "It\tit\tNH PRON SG3\n"
            "'s\tbe\t&AUX V PRES\n"
            "raining\train\tVA ING");
}

// "'d" can stand for "had" or "would"; before the participle "gone", joined by a PP link, it has
// to be read as a past form of "have".
TEST(LinkageReadings, ContractedHaveBeforeParticiple) {
  const ParsedLinkage linkage = Make({{"I", "I.p"}, {"'d", "'d.v"}, {"gone", "gone.v"}},
                                     {{"Sp", 0, 1}, {"PP", 1, 2}});
  EXPECT_EQ(LinkageParserLines(linkage, Bases()),
            "I\ti\tNH PRON\n"
            "'d\thave\t&AUX V PAST\n"
            "gone\tgo\tVA EN");
}

TEST(LinkageReadings, DeterminersLinkedToTheirNounAreDeterminers) {
  // The determiner's entry as the parser gives it, then as a pronoun when
  // it stands alone ("This is good.").
  const struct {
    const char* word;
    const char* entry;
  } cases[] = {{"this", "this.d"}, {"that", "that.j-d"}, {"every", "every.d"}, {"no", "no.e"}, {"which", "which"}};
  // The subscripts differ from case to case, and "which" has none, yet each word must read DET
  // when a Ds link joins it to the noun.
  for (const auto& c : cases) {
    const ParsedLinkage linkage =
        Make({{c.word, c.entry}, {"city", "city.n"}, {"grows", "grows.v"}}, {{"Ds", 0, 1}, {"Ss", 1, 2}});
    EXPECT_EQ(LinkageParserLines(linkage, Bases()),
              std::string(c.word) + "\t" + c.word + "\tDET\ncity\tcity\tNH N SG\ngrows\tgrow\tVA V PRES SG3")
        << c.entry;
  }
  const ParsedLinkage alone = Make({{"This", "this.p"}, {"is", "is.v"}, {"good", "good.a"}}, {{"Ss", 0, 1}, {"Pa", 1, 2}});
  // The 24 characters are the first line with its line end, 22, and the "is" of the second, so a
  // further reading of "This" would show.
  EXPECT_EQ(LinkageParserLines(alone, Bases()).substr(0, 24), "This\tthis\tNH PRON SG3\nis");
}

// The wall's link to word `to` ("Wi", "Wd" ...).
void LinkWall(ParsedLinkage& linkage, const std::string& label, int to) {
  // The wall is not in the word list, so -1 takes the place of its index and the link is stored at
  // the word's end only.
  linkage.words[to].links.push_back({label, -1, false});
}

TEST(LinkageReadings, CommandsReadAsImperatives) {
  struct Case {
    const char* name;
    ParsedLinkage linkage;
    std::vector<std::pair<std::string, int>> wall;
    // Index of the verb, which is also the number of its output line.
    int verb;
    const char* reading;
  };
  // In the comma case the wall is linked to the comma, word 3, so the verb can be reached only
  // through the comma's VJlp link. The statement is the counterexample: "close" has a subject and
  // stays present tense.
  const Case cases[] = {
      {"bare command", Make({{"Close", "close.v"}, {"the", "the"}, {"door", "door.n"}}, {{"Os", 0, 2}, {"Ds", 1, 2}}),
       {{"Wi", 0}}, 0, "VA V IMP"},
      {"command read by the other wall link",
       Make({{"Open", "open.v"}, {"your", "your"}, {"books", "books.n"}}, {{"Op", 0, 2}, {"Dmc", 1, 2}}), {{"Wg", 0}}, 0,
       "VA V IMP"},
      {"command joined by a comma",
       Make({{"Close", "close.v"}, {"the", "the"}, {"door", "door.n"}, {",", ",.j"}, {"please", "please.v"}},
            {{"Os", 0, 2}, {"Ds", 1, 2}, {"VJlp", 0, 3}, {"VJrp", 3, 4}}),
       {{"Wi", 3}}, 0, "VA V IMP"},
      {"statement", Make({{"They", "they"}, {"close", "close.v"}, {"the", "the"}, {"door", "door.n"}},
                         {{"Sp", 0, 1}, {"Os", 1, 3}, {"Ds", 2, 3}}),
       {{"Wd", 0}}, 1, "VA V PRES"},
  };
  for (const Case& c : cases) {
    // A copy, as the cases are const and the wall's links are added here.
    ParsedLinkage linkage = c.linkage;
    for (const auto& [label, to] : c.wall) LinkWall(linkage, label, to);
    const std::string lines = LinkageParserLines(linkage, Bases());
    size_t start = 0;
    // Steps over one line end for each word before the verb: for verb 1, start lands just after
    // the first line.
    for (int k = 0; k < c.verb; ++k) start = lines.find('\n', start) + 1;
    const std::string line = lines.substr(start, lines.find('\n', start) - start);
    // What follows the last tab is the last reading of the line.
    EXPECT_EQ(line.substr(line.rfind('\t') + 1), c.reading) << c.name;
  }
}

// The entry "one" is the same in both linkages; its link decides. Joined to a noun by Ds it is a
// numeral, as a subject it is a pronoun.
TEST(LinkageReadings, OneBeforeItsNounCounts) {
  const ParsedLinkage counting = Make({{"one", "one"}, {"cat", "cat.n"}, {"sleeps", "sleeps.v"}}, {{"Ds", 0, 1}, {"Ss", 1, 2}});
  const std::string lines = LinkageParserLines(counting, Bases());
  EXPECT_EQ(lines.substr(0, lines.find('\n')), "one\tone\t>N NUM CARD");
  const ParsedLinkage alone = Make({{"one", "one"}, {"sleeps", "sleeps.v"}}, {{"Ss", 0, 1}});
  EXPECT_EQ(LinkageParserLines(alone, Bases()).substr(0, 19), "one\tone\tNH PRON SG3");
}

// The tree has the parser's spelling, "he" and "going.v", while the result takes "He" and "going"
// from the words. The double blank and the line end of the tree disappear, and no links are
// needed.
TEST(LinkageReadings, BracketedParseTakesWordsAsWritten) {
  const ParsedLinkage linkage =
      Make({{"He", "he"}, {"is", "is.v"}, {"going", "going.v"}, {"home", "home.r"}, {".", "."}}, {},
           "(S (NP he) (VP is.v (VP going.v (PP home.r)))  .)\n");
  EXPECT_EQ(LinkageBracketedParse(linkage), "(S (NP-PRO He) (VP is (VP going (PP home))) .)");
}

// The tree has one leaf more than there are words. "bark.v" must stay, without its subscript, and
// not be dropped.
TEST(LinkageReadings, BracketedParseKeepsLeavesTheWordsLack) {
  const ParsedLinkage linkage = Make({{"Dogs", "dogs.n"}}, {}, "(S (NP dogs.n) (VP bark.v))");
  EXPECT_EQ(LinkageBracketedParse(linkage), "(S (NP Dogs) (VP bark))");
}

// "her" occurs twice: alone in its phrase it makes NP-PRO, before "dogs" the phrase stays NP.
TEST(LinkageReadings, PronounAloneMarksItsNounPhrase) {
  const ParsedLinkage linkage =
      Make({{"I", "I.p"}, {"gave", "gave.v-d"}, {"her", "her"}, {"the", "the"}, {"book", "book.n"}, {"her", "her"}}, {},
           "(S (NP I.p) (VP gave.v-d (NP her) (NP the book.n) (NP her dogs.n)))");
  EXPECT_EQ(LinkageBracketedParse(linkage), "(S (NP-PRO I) (VP gave (NP-PRO her) (NP the book) (NP her dogs)))");
}

// The penalty falls on an -ing word that is the object of "be", whether its entry is "working.g"
// or "going.v". An -ing word as the subject costs nothing, since the Ost link there leads to
// "fun".
TEST(LinkageReadings, GerundObjectOfBeIsPenalised) {
  const ParsedLinkage gerund = Make({{"They", "they"}, {"are", "are.v"}, {"working", "working.g"}},
                                    {{"Spx", 0, 1}, {"Ost", 1, 2}});
  const ParsedLinkage verb = Make({{"They", "they"}, {"are", "are.v"}, {"working", "working.v"}},
                                  {{"Spx", 0, 1}, {"Pg", 1, 2}});
  const ParsedLinkage subject = Make({{"Reading", "reading.g"}, {"is", "is.v"}, {"fun", "fun.n-u"}},
                                     {{"Ss", 0, 1}, {"Ost", 1, 2}});
  // "I am going with my friend.": the parser's cheapest linkage takes the
  // verb "going.v" as the object of "am".
  const ParsedLinkage verbAsObject = Make({{"I", "I.p"}, {"am", "am.v"}, {"going", "going.v"}},
                                          {{"SX", 0, 1}, {"Ost", 1, 2}});
  EXPECT_EQ(LinkagePreferencePenalty(verbAsObject), 1);
  EXPECT_EQ(LinkagePreferencePenalty(gerund), 1);
  EXPECT_EQ(LinkagePreferencePenalty(verb), 0);
  EXPECT_EQ(LinkagePreferencePenalty(subject), 0);
}

struct BaseCase {
  const char* word;
  // The class chooses the rules: 'v' for verbs, 'n' for nouns, 'a' for adjectives; with 'x' the
  // word comes back as it is.
  char wordClass;
  const char* base;
};
TRN_PRINT_FIELDS(BaseCase, 3)

class EnglishBase : public testing::TestWithParam<BaseCase> {};

TEST_P(EnglishBase, GivesTheBaseForm) {
  const BaseCase& c = GetParam();
  EXPECT_EQ(Bases().BaseOf(c.word, c.wordClass), c.base);
}

// Several cases guard against cutting too much or too little: "stopped" loses its doubled p but
// "adding" keeps both d's, "making" gets its e back but "working" gains none, and "glass" is no
// plural in spite of its s.
INSTANTIATE_TEST_SUITE_P(
    Forms, EnglishBase,
    testing::Values(BaseCase{"was", 'v', "be"}, BaseCase{"been", 'v', "be"}, BaseCase{"gave", 'v', "give"},
                    BaseCase{"making", 'v', "make"}, BaseCase{"working", 'v', "work"},
                    BaseCase{"stopped", 'v', "stop"}, BaseCase{"liked", 'v', "like"},
                    BaseCase{"needed", 'v', "need"}, BaseCase{"adding", 'v', "add"},
                    BaseCase{"studied", 'v', "study"}, BaseCase{"watches", 'v', "watch"},
                    BaseCase{"children", 'n', "child"}, BaseCase{"boxes", 'n', "box"},
                    BaseCase{"cities", 'n', "city"}, BaseCase{"glass", 'n', "glass"},
                    BaseCase{"better", 'a', "good"}, BaseCase{"the", 'x', "the"}),
    NamedBy([](const BaseCase& c) { return std::string(c.word) + "_" + c.wordClass; }));

// The roles are bits, so one form can have several and each is tested with &. "gave" is a past
// form but no participle, and a word that is no irregular verb form gives 0.
TEST(EnglishBaseForms, LexiconRolesOfIrregularForms) {
  const EnglishBaseForms bases = Bases();
  EXPECT_TRUE(bases.IrregularVerbRoles("gave") & EnglishBaseForms::kPast);
  EXPECT_FALSE(bases.IrregularVerbRoles("gave") & EnglishBaseForms::kParticiple);
  EXPECT_TRUE(bases.IrregularVerbRoles("read") & EnglishBaseForms::kPast);
  EXPECT_EQ(bases.IrregularVerbRoles("table"), 0u);
}

}  // namespace
