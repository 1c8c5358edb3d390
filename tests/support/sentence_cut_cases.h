#pragma once

// The cutting cases both callers of the sentence rules are tested with: the
// source editor's cutter (tests/workspace) and the plain-text cut of the
// command line (tests/engine). Each text is walked from its start; the
// sentences are what each cut hands over, in order.
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "tests/support/print_fields.h"

struct SentenceCutCase {
  std::string name;
  std::string text;  // code page 1250
  bool commaEnds;
  std::vector<std::string> sentences;
  int language = kLangEnglish;
};
TRN_PRINT_FIELDS(SentenceCutCase, 5)

inline std::string RepeatText(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

inline const std::vector<SentenceCutCase>& SentenceCutCases() {
  const auto cp = [](const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); };
  static const std::vector<SentenceCutCase> cases = {
      {"PeriodThenCapital", "Hello world. Next one.", false, {"Hello world. ", "Next one."}},
      {"MrIsAnAbbreviation", "Dear Mr. Smith came. It rained.", false, {"Dear Mr. Smith came. ", "It rained."}},
      {"MissAndMrsInAnyCase", "Dear MISS. Jones and Mrs. Smith came.", false, {"Dear MISS. Jones and Mrs. Smith came."}},
      {"PeriodShortlyAfterAPeriod", "See e.g. this. Then that.", false, {"See e.g. this. ", "Then that."}},
      // A decimal point ends nothing; a number after a sentence's period
      // begins the next one.
      {"DecimalPoint", "It costs 3.5 crowns. Then more.", false, {"It costs 3.5 crowns. ", "Then more."}},
      {"DigitAfterAPeriod", "He came at 5. 6 more came.", false, {"He came at 5. ", "6 more came."}},
      // Quotes and brackets end nothing by themselves.
      {"QuotesInsideASentence",
       "Click the \"Save\" button to keep your work. Then close it.",
       false,
       {"Click the \"Save\" button to keep your work. ", "Then close it."}},
      {"QuoteAfterTheEndMark", "He said \"Go.\" Then he left.", false, {"He said \"Go.\" ", "Then he left."}},
      {"BracketInsideASentence",
       "Save the file (Ctrl+S) Before you close it.",
       false,
       {"Save the file (Ctrl+S) Before you close it."}},
      {"QuestionMark", "Why? Because.", false, {"Why? ", "Because."}},
      {"LowerCaseAfterAPeriodContinues", "He came. she left", false, {"He came. she left"}},
      {"ColonCuts", "First part: second part", false, {"First part: ", "second part"}},
      {"SemicolonEllipsisDash",
       cp("One; two… three— four"),
       false,
       {"One; ", cp("two… "), cp("three— "), "four"}},
      {"CommaWithoutTheOption", "Yes, sir.", false, {"Yes, sir."}},
      {"CommaWithTheOption", "Yes, sir.", true, {"Yes, ", "sir."}},
      {"BreakBeforeLowerCase", "one line\r\ngoes on.", false, {"one line\r\ngoes on."}},
      {"BreakBeforeCapital", "One.\r\nTwo.", false, {"One.\r\n", "Two."}},
      {"BreakBeforeCapitalWithoutAPeriod", "Line one\r\nLine two", false, {"Line one\r\n", "Line two"}},
      {"BreakBeforeParenthesis", "One.\r\n(two)", false, {"One.\r\n", "(two)"}},
      {"BreakBeforeDigitAfterAPeriod", "One.\r\n5 more", false, {"One.\r\n", "5 more"}},
      {"BreakBeforeDigitWithoutAPeriod", "one\r\n5 more", false, {"one\r\n5 more"}},
      {"EmptyLineEnds", "one\r\n\r\ntwo", false, {"one\r\n", "\r\ntwo"}},
      {"CzechCapitalAfterAPeriod",
       cp("Byl to špatný den. Šest hodin čekal."),
       false,
       {cp("Byl to špatný den. "), cp("Šest hodin čekal.")},
       kLangCzech},
      // At the length bound a sentence is cut at its last blank, never
      // inside a word; a word of a thousand letters is cut at the bound.
      {"BoundInsideAWord", RepeatText("words ", 200), false, {RepeatText("words ", 166), RepeatText("words ", 34)}},
      {"BoundAfterABlank", RepeatText("word ", 240), false, {RepeatText("word ", 200), RepeatText("word ", 40)}},
      {"BoundInALongWord", std::string(1200, 'x'), false, {std::string(1000, 'x'), std::string(200, 'x')}},
      {"Empty", "", false, {}},
  };
  return cases;
}
