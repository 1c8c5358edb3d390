// Each written-out pass of the HTML to RTF conversion does what its regular
// expression does: both run over the same texts (made of the pieces the
// patterns look for, in random order) and must give the same result. Then
// the passes take linear time where the expressions take quadratic.
#include "5-models/html/rtf_passes.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "5-models/html/html_to_rtf.h"
#include "tests/support/growth.h"

namespace {

// Ties a regular expression and its replacement to the hand-written pass that has to give the same
// result. The pattern serves twice: it is run as the reference, and it labels the failures of its
// row.
struct PassCase {
  const char* pattern;
  const char* replacement;  // in the regular expressions' format
  // The passes take different extra arguments, such as a tag name, a replacement or a flag. Each
  // row's lambda fixes these, so that the tests can call every pass with the text alone.
  std::function<std::string(const std::string&)> pass;
};

// The backslashes are written differently in the two columns. A raw string such as R"(\\par )"
// holds two backslashes, which the replacement format turns into one, while the ordinary literal
// "\\par " given to a pass already holds just one. Both sides therefore write \par. In a new row,
// doubling them in the pass argument or halving them in the raw string makes the comparison fail.
const PassCase kPasses[] = {
    {"([{|}])", R"(\\($1))", [](const std::string& t) { return EscapeRtfBraces(t); }},
    {"<DIV[^>]*>[\t| ]*", R"(\\par )",
     [](const std::string& t) { return ReplaceTagsStartingWith(t, "<DIV", "\\par ", true); }},
    {"< */ *DIV>", R"(\\par )",
     [](const std::string& t) { return ReplaceSpacedTag(t, "DIV", true, "\\par "); }},
    {"Version.*<!DOCTYPE[^>]*>", "", [](const std::string& t) { return RemoveClipboardHeader(t); }},
    {"<!--.*?(-->)", "", [](const std::string& t) { return RemoveComments(t); }},
    {"<SCRIPT[^>]*>.*?(</SCRIPT>)", "", [](const std::string& t) { return RemoveElements(t, "SCRIPT"); }},
    {"(<BR>)* *< */ *TD *>", R"(\\tab )",
     [](const std::string& t) { return ReplaceCellEnds(t, "TD", false); }},
    {"(<BR>)* < */ *TH *>", R"(\\tab )", [](const std::string& t) { return ReplaceCellEnds(t, "TH", true); }},
    {"<BR>", R"(\\par )", [](const std::string& t) { return ReplaceLiteral(t, "<BR>", "\\par "); }},
    {"< *P[^>]*>", R"(\\par\\par )",
     [](const std::string& t) { return ReplaceSpacedTagsStartingWith(t, "P", "\\par\\par "); }},
    {"</P[^>]*>", R"(\\par )",
     [](const std::string& t) { return ReplaceTagsStartingWith(t, "</P", "\\par "); }},
    {"< *UL>", R"(\\par\\par )",
     [](const std::string& t) { return ReplaceSpacedTag(t, "UL", false, "\\par\\par "); }},
    {"<B> *", R"( \\b1 )", [](const std::string& t) { return ReplaceLiteral(t, "<B>", " \\b1 ", true); }},
    {"[\t| ]*</A>", R"(\\ul0\\cf0 \\ )", [](const std::string& t) { return ReplaceLinkEnds(t); }},
    {"<A[^class=]*?(href=).*?(>) *", R"(\\b0\\cf1\\ul )",
     [](const std::string& t) { return ReplaceLinkStarts(t); }},
    {"<TITLE>(.*)</TITLE>", "", [](const std::string& t) { return RemoveTitle(t); }},
    {"(<HEAD>|</HEAD>|</source>|<source([^>]*)>)", "",
     [](const std::string& t) { return RemoveHeadAndSource(t); }},
    {" *class=([^ ]*)", " color=($1)", [](const std::string& t) { return ClassToColor(t); }},
    {" *color=#FFFFFF", "", [](const std::string& t) { return ReplaceColorValue(t, "#FFFFFF", ""); }},
    {" *color=red", " color=#FF0000",
     [](const std::string& t) { return ReplaceColorValue(t, "red", " color=#FF0000"); }},
    {"< *TD *(color=[^ ]*)[^>]*>([^</TD>]*)</TD>", R"(<FONT ($1)>($2)</FONT>\\par  )",
     [](const std::string& t) { return ColouredCellsToFonts(t); }},
    {"<FONT[^@|>]*>", "", [](const std::string& t) { return RemovePlainFontTags(t); }},
    {"(<FONT[^>]*?(size=@([0-9]+))[^>]*>)", R"(($1)\\fs($3) )",
     [](const std::string& t) { return ApplyFontAttribute(t, "size", "fs", false); }},
    {"<FONT[^>]*?(color=@([0-9]+))[^>]*>", R"(\\cf($2) )",
     [](const std::string& t) { return ApplyFontAttribute(t, "color", "cf", true); }},
    {"</H.?>", R"(\\par\\fs24\\b0 )",
     [](const std::string& t) { return ReplaceHeadingEnds(t, "\\par\\fs24\\b0 "); }},
    {"<[^>]*>", "", [](const std::string& t) { return RemoveTags(t); }},
    {R"(\\par(?:[ \t]|\\tab)*\\par(?:[ \t]|\\tab)*\\par)", R"(\\par )",
     [](const std::string& t) { return CollapseParagraphMarks(t); }},
};

// Texts made of the pieces the patterns look for.
std::vector<std::string> Texts() {
  // Whole tags stand beside fragments, so that random joining gives both complete matches and near
  // misses: "<", "BR" and ">" in a row make a <BR>, while "<FONT" followed by "<P" leaves a tag
  // open. Many tags come in upper and lower case, because letter case must be treated alike on
  // both sides. A new pattern needs its own pieces here, or the random texts will hardly ever
  // reach it.
  static const char* const kPieces[] = {"<",
                                        ">",
                                        "/",
                                        " ",
                                        "  ",
                                        "\t",
                                        "|",
                                        "x",
                                        "p",
                                        "P",
                                        "BR",
                                        "<BR>",
                                        "<br>",
                                        "TD",
                                        "td>",
                                        "TH",
                                        "</TD>",
                                        "</th>",
                                        "<P",
                                        "</p>",
                                        "<DIV",
                                        "div>",
                                        "<UL>",
                                        "<A ",
                                        "<a",
                                        "href=",
                                        "class=",
                                        "c",
                                        "l",
                                        "=",
                                        "color=",
                                        "#FFFFFF",
                                        "red",
                                        "<FONT",
                                        "<font ",
                                        "size=@",
                                        "face=@",
                                        "color=@",
                                        "12",
                                        "7",
                                        "@",
                                        "<!--",
                                        "-->",
                                        "-",
                                        "<SCRIPT",
                                        "</script>",
                                        "<TITLE>",
                                        "</title>",
                                        "<HEAD>",
                                        "</head>",
                                        "<source",
                                        "</source>",
                                        "Version",
                                        "<!DOCTYPE",
                                        "\\par",
                                        "\\PAR",
                                        "\\tab",
                                        "</H",
                                        "1",
                                        "<B>",
                                        "</A>",
                                        "ab",
                                        "</DIV>",
                                        "< / div>",
                                        "<TD color=",
                                        "<td color=x>",
                                        "size=@30",
                                        "color=@4",
                                        "<a href=",
                                        " color=red",
                                        " color=#ffffff",
                                        "\\par ",
                                        "\\par\\tab ",
                                        "<font size=@26>",
                                        "<FONT color=@2 size=@1>",
                                        "</td>",
                                        "</H1>",
                                        "</h>",
                                        "\\par \\tab\\par\t"};
  // These texts are tried whatever the random ones turn out to be: empty input, a lone bracket,
  // blanks before a cell end, two <BR> before a header cell end, and three paragraph marks with
  // only blanks and tabs between them, which the last pattern joins into one.
  std::vector<std::string> texts = {
      "", "<", ">", "<p>x</p>", "a  </TD>", "<BR><BR> </TH>", "<a href=x>y</a>", "\\par \\tab\\par\t\\par"};
  // The seed is fixed and the numbers are reduced with a plain remainder instead of a library
  // distribution. The standard fixes the output of mt19937 but not that of the distributions, so a
  // failing text comes back on the next run and with another standard library.
  std::mt19937 random(7);
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    // Gives 1 to 24 pieces, so a random text is never empty; the empty one is in the fixed list
    // above.
    const int pieces = 1 + static_cast<int>(random() % 24);
    // The quotient of the sizes is the number of entries in kPieces, so pieces can be added
    // without changing a count. Adding, removing or moving one does change which random texts come
    // out.
    for (int k = 0; k < pieces; ++k) text += kPieces[random() % (sizeof kPieces / sizeof kPieces[0])];
    texts.push_back(text);
  }
  return texts;
}

// The regular expression is the reference and the pass is what is being tested, so a difference is
// reported with the expression's result as the wanted one. Every pass gets the same 1508 texts, 8
// fixed and 1500 random.
TEST(RtfPasses, EachDoesWhatItsPatternDoes) {
  const std::vector<std::string> texts = Texts();
  for (const PassCase& pass : kPasses) {
    SCOPED_TRACE(pass.pattern);
    // Counted afresh for each pass, so that one bad pass does not use up the reports of the next.
    int differences = 0;
    for (const std::string& text : texts) {
      std::string failure;
      const std::string expected = RegexReplace(pass.pattern, pass.replacement, text, &failure);
      // RegexReplace gives the text back unchanged when the expression fails, which would look
      // like a valid result with no match in it. Stopping here keeps such a result from being
      // compared.
      ASSERT_EQ(failure, "");
      const std::string got = pass.pass(text);
      // The count goes up only on a mismatch, because && skips its right side when the texts
      // agree. The first three mismatches of a pass are printed; later ones stay silent, but the
      // test has failed by then.
      if (got != expected && ++differences <= 3)
        ADD_FAILURE() << "text: " << text << "\nwant: " << expected << "\ngot:  " << got;
    }
  }
}

// Texts that make a regular expression search again from every position:
// many starts of a tag that never ends, long runs of blanks before nothing.
TEST(RtfPasses, TakeLinearTimeOnHostileText) {
  // One unit is 66 characters: 40 of tag starts, 24 blanks and "w ". At scale 1 the loop stops
  // after 63 units, at 4158 characters, the first length not below 4096. No comment, script or
  // title is ever closed, so a pass that looked for the end again from each start would do
  // quadratic work.
  auto run = [](size_t scale) {
    std::string text;
    while (text.size() < scale * 4096)
      text += "<!--<SCRIPT x<TITLE><A h <P <FONT size=@" + std::string(24, ' ') + "w ";
    // The results are dropped, since only the time counts here. All passes run over the one text,
    // so a single slow pass shows in the total.
    for (const PassCase& pass : kPasses) pass.pass(text);
  };
  // On a text 16 times as long, linear work takes about 16 times the time and quadratic work about
  // 256 times. The limit of 48 leaves threefold room for noise and still tells the two apart.
  EXPECT_LT(GrowthAt16x(run, 2), 48.0);
}

// The comparison of the passes relies on this behaviour: an expression that cannot be used has to
// report a message, or its unchanged text would pass for a result.
TEST(RtfPasses, TheRegularExpressionsSayWhenTheyFail) {
  std::string failure;
  // The group is never closed, so the pattern is invalid. The input "text" comes back, not the
  // replacement "x".
  EXPECT_EQ(RegexReplace("(", "x", "text", &failure), "text");
  EXPECT_NE(failure, "");
}

}  // namespace
