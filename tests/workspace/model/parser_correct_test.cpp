// The editors' word parser and the correction of a word when a break is
// typed after it.
#include "5-models/workspace_model/parser_correct.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "2-foundation/letters.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

// lastWord is the word that ends right before the final break. previousSentenceWord keeps its
// closing mark, as in "ends.", and is empty when the word before does not end a sentence.
struct ParseCase {
  const char* text;
  const char* lastWord;
  const char* previousSentenceWord;
};
TRN_PRINT_FIELDS(ParseCase, 3)

class ParserCorrectTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParserCorrectTest, FindsTheTypedWordAndTheWordBeforeTheSentence) {
  EXPECT_EQ(CParserCorrect::GetLastWord(GetParam().text), GetParam().lastWord);
  EXPECT_EQ(CParserCorrect::GetPreviousSentenceWord(GetParam().text), GetParam().previousSentenceWord);
}

// In "It ends. Next " the final space ends "Next", and the word before it closes a sentence, so
// "ends." comes back. A comma, as in "on, next ", closes none. Two spaces before the word are
// accepted ("Really?  why "), but a line break there gives no previous word. Two breaks at the
// very end, as in "two  " or "Wow! ", leave no last word.
INSTANTIATE_TEST_SUITE_P(Texts, ParserCorrectTest,
                         testing::Values(ParseCase{"hello world,", "world", ""},
                                         ParseCase{"hello ", "hello", ""},
                                         ParseCase{"a", "", ""},
                                         ParseCase{"", "", ""},
                                         ParseCase{"It ends. Next ", "Next", "ends."},
                                         ParseCase{"It goes on, next ", "next", ""},
                                         ParseCase{"Really?  why ", "why", "Really?"},
                                         ParseCase{"end.\r\nnext ", "next", ""},
                                         ParseCase{"two  ", "", ""},
                                         ParseCase{"Wow! ", "", "Wow!"}));

TEST(ParserCorrect, WordBreaksAreControlsSpaceAndSixMarks) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int ch = 0; ch < 256; ++ch) {
    // Codes 0 to 32 are settled by the comparison, so the search only has to find the six marks;
    // 33 is already the first of them, "!".
    const bool expected = ch < 33 || std::string("!.;,?:").find(static_cast<char>(ch)) != std::string::npos;
    EXPECT_EQ(CParserCorrect::IsWordBreak(static_cast<unsigned char>(ch)), expected) << ch;
  }
}

// Lists as a test sets them up.
class ListAnswers : public CorrectionAnswers {
 public:
  // A word that is not in the list comes back unchanged, which is how the caller sees that there
  // is nothing to replace.
  std::string ReplaceWord(std::string_view word) const override {
    const auto found = replacements.find(std::string(word));
    return found == replacements.end() ? std::string(word) : found->second;
  }
  bool IsCapitalizeSentenceOn() const override { return capitalize; }
  bool IsFirstLetterException(std::string_view word) const override { return exceptions.count(std::string(word)) > 0; }

  // The lookup is exact, so the keys match only in lower case: "teh" is found and "Teh" is not.
  std::map<std::string, std::string> replacements{{"teh", "the"}, {"adn", "and"}};
  std::set<std::string> exceptions{"etc."};
  bool capitalize = true;
};

// The text after the correction, as the editor puts it in.
std::string Typed(const std::string& left, const CorrectionAnswers& answers) {
  // start and length mark the part of left that fix.text replaces, and fix is read only when
  // CorrectTypedWord returns true.
  TypedCorrection fix;
  if (!CorrectTypedWord(left, answers, fix)) return left;
  std::string out = left;
  out.replace(fix.start, fix.length, fix.text);
  return out;
}

struct TypingCase {
  const char* before;
  const char* after;
  bool capitalize;
};
TRN_PRINT_FIELDS(TypingCase, 3)

class TypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, ReplacesAndCapitalisesTheWordJustEnded) {
  ListAnswers answers;
  answers.capitalize = GetParam().capitalize;
  EXPECT_EQ(Typed(GetParam().before, answers), GetParam().after);
}

// Replacement and capital work together: in "end. teh," the list turns "teh" into "the", and the
// sentence closed by "end." makes it "The". The first word of a text gets a capital as well.
// "etc." ends with a full stop but is in the exceptions, so "next" after it stays small, while a
// digit such as "3" has no capital to take.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypingTest,
    testing::Values(TypingCase{"teh ", "The ", true},      // the first word of the text
                    TypingCase{"teh ", "the ", false},     // capitals off: only the list
                    TypingCase{"so teh ", "so the ", true},
                    TypingCase{"end. next ", "end. Next ", true},
                    TypingCase{"end. next ", "end. next ", false},
                    TypingCase{"end. teh,", "end. The,", true},
                    TypingCase{"see etc. next ", "see etc. next ", true},  // an exception
                    TypingCase{"Is it? sure.", "Is it? Sure.", true},
                    TypingCase{"a, b ", "a, b ", true},
                    TypingCase{"end. Next ", "end. Next ", true},          // a capital already
                    TypingCase{"end. 3 ", "end. 3 ", true},
                    TypingCase{"word", "word", true}));                    // no break typed

TEST(Typing, CapitalisesCzechLettersByTheSystemsTables) {
  ListAnswers answers;
  // The text is in single CP1250 bytes, so a capital outside ASCII needs a table lookup; the
  // second text checks the same for the first word, with no sentence before it.
  EXPECT_EQ(Typed(CP1250("Hotovo. čekal "), answers), CP1250("Hotovo. Čekal "));
  EXPECT_EQ(Typed(CP1250("žluť "), answers), CP1250("Žluť "));
}

}  // namespace
