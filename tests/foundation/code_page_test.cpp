#include "2-foundation/code_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/cp1250_literal.h"

namespace {

TEST(CodePage, Utf8ToCodePages) {
  struct Case {
    const char* codePage;
    std::string utf8, expected;
  } cases[] = {
      {"CP1250", "P\xC5\x99\xC3\xADli\xC5\xA1", "P\xF8\xEDli\x9A"},  // Příliš
      {"CP1251", "\xD0\xBF\xD1\x80\xD0\xB8", "\xEF\xF0\xE8"},        // при
      {"CP1252", "\xC3\xA7\xC3\xA0 \xC3\xBF", "\xE7\xE0 \xFF"},      // çà ÿ
      {"CP1250",
       "a\xE4\xB8\xAD"
       "b",
       "a?b"},  // a character 1250 lacks
      {"CP1250",
       "a\xFF"
       "b",
       "a?b"},                      // a byte that is no UTF-8
      {"CP1250", "ab\xC5", "ab?"},  // a sequence cut short at the end
      {"CP1250", "", ""},
      {"CP1250", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.expected) << c.utf8;
}

TEST(CodePage, CodePagesToUtf8) {
  EXPECT_EQ(CodePageToUtf8("P\xF8\xEDli\x9A", "CP1250"), "P\xC5\x99\xC3\xADli\xC5\xA1");
  EXPECT_EQ(CodePageToUtf8("\xEF\xF0\xE8", "CP1251"), "\xD0\xBF\xD1\x80\xD0\xB8");
  EXPECT_EQ(CodePageToUtf8("x\x81y", "CP1250"), "x?y");  // 81 is undefined in 1250
  const std::string longText(100000, '\x9A');            // grows the output several times
  EXPECT_EQ(CodePageToUtf8(longText, "CP1250").size(), 200000u);
  EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(longText, "CP1250"), "CP1250"), longText);
}

// ASCII passes through the charsets that write it as ASCII untouched, and
// is still converted for those that do not.
TEST(CodePage, AsciiKeepsItsBytesOnlyWhereTheCharsetDoes) {
  struct Case {
    const char* from;
    const char* to;
    std::string text, expected;
  } cases[] = {
      {"UTF-8", "CP1250", "The cat.", "The cat."},
      {"UTF-8", "cp1251", "The cat.", "The cat."},
      {"CP1252", "UTF-8", "a\tb\n", "a\tb\n"},
      {"ISO-8859-2", "UTF-8", "plain", "plain"},
      {"UTF-8", "UTF-16LE", "Cat", std::string("C\0a\0t\0", 6)},
      {"UTF-16LE", "UTF-8", std::string("C\0a\0", 4), "Ca"},
      {"UTF-8", "CP1250", "Cat \xC5\xA1", "Cat \x9A"},  // one letter beyond ASCII: converted
  };
  for (const Case& c : cases) {
    const std::string out = std::string(c.from) == "UTF-8" ? Utf8ToCodePage(c.text, c.to) : CodePageToUtf8(c.text, c.from);
    EXPECT_EQ(out, c.expected) << c.from << " -> " << c.to;
  }
}

}  // namespace

namespace {

// Encodes the UTF-8 text (in pieces of `step` bytes), lets `translate`
// change the 8-bit text, and decodes the result.
std::string RoundTrip(const char* codePage, const std::string& utf8, size_t step,
                      const std::function<std::string(std::string)>& translate) {
  KeptCharacters kept(codePage);
  std::string text;
  for (size_t at = 0; at < utf8.size(); at += step)
    kept.Encode(std::string_view(utf8).substr(at, step), text);
  kept.Flush(text);
  EXPECT_EQ(kept.Position(), text.size());
  return kept.Decode(translate(text), kept.Position());
}

std::string Same(std::string text) { return text; }

// The tests' compile-time literals agree with iconv's code page 1250 on
// every byte, so a test's Czech is the text the core gets from the front.
TEST(CodePage, TestLiteralsMatchTheCodePage) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string utf8 = CodePageToUtf8(std::string(1, static_cast<char>(byte)), "CP1250");
    const char32_t listed = cp1250_literal::kUpperHalf[byte - 0x80];
    if (listed == 0) {
      EXPECT_EQ(utf8, "?") << byte;
      continue;
    }
    EXPECT_EQ(Utf8ToCodePage(utf8, "CP1250"), std::string(1, static_cast<char>(byte))) << byte;
    char32_t decoded = 0;
    for (unsigned char c : utf8)
      decoded = (c & 0xC0) == 0x80 ? (decoded << 6) | (c & 0x3F) : c & (c >= 0xE0 ? 0x0F : 0x1F);
    EXPECT_EQ(decoded, listed) << byte;
  }
  EXPECT_EQ(std::string(CP1250("Příliš žluťoučký kůň úpěl ďábelské ódy")),
            Utf8ToCodePage("Příliš žluťoučký kůň úpěl ďábelské ódy", "CP1250"));
}

TEST(KeptCharacters, CharactersTheCodePageLacksComeBackInTheirPlace) {
  struct Case {
    const char* codePage;
    std::string utf8;
  } cases[] = {
      {"CP1250", "pizza \xF0\x9F\x8D\x95"},                                           // pizza 🍕
      {"CP1250", "na\xC3\xAFve \xE2\x80\xA6 d\xC3\xA9j\xC3\xA0 vu"},                  // naïve … déjà vu
      {"CP1250", "Z\xC3\xBCrich \xE4\xB8\xAD\xE6\x96\x87 \xCE\xB1\xCE\xB2\xCE\xB3"},  // Zürich 中文 αβγ
      {"CP1252", "\xC5\x99\xC3\xA9 \xF0\x9F\x98\x80"},                                // řé 😀
      {"CP1251", "\xD0\xBC\xD0\xB8\xD1\x80 \xC3\xBC \xC5\x99"},                       // мир ü ř
      {"CP1250", ""},
  };
  for (const Case& c : cases) {
    for (size_t step : {size_t{1}, size_t{2}, size_t{3}, size_t{1000}})
      EXPECT_EQ(RoundTrip(c.codePage, c.utf8, step, Same), c.utf8)
          << c.codePage << " " << c.utf8 << " " << step;
  }
}

TEST(KeptCharacters, WordsThatMoveTakeTheirCharactersAlong) {
  // "中 α" translated into "α 中": the two words change places.
  const std::string utf8 = "\xE4\xB8\xAD \xCE\xB1";
  const std::string swapped = RoundTrip("CP1250", utf8, 100, [](std::string text) {
    EXPECT_EQ(text.size(), 3u);
    return std::string{text[2], ' ', text[0]};
  });
  EXPECT_EQ(swapped, "\xCE\xB1 \xE4\xB8\xAD");
  // A stand-in that the translation repeats gives its character again.
  EXPECT_EQ(RoundTrip("CP1250", "\xCE\xB1!", 100, [](std::string text) { return text + text; }),
            "\xCE\xB1!\xCE\xB1!");
}

TEST(KeptCharacters, BrokenInputBecomesAQuestionMark) {
  struct Case {
    std::string utf8, expected;
  } cases[] = {
      {"a\xFF"
       "b",
       "a?b"},                        // no UTF-8 at all
      {"a\xC3", "a?"},                // cut short at the end of the text
      {"a\xE4\xB8 b", "a? b"},        // cut short inside it
      {"\xC3\xA9\xC3", "\xC3\xA9?"},  // é, then a lead byte alone
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTrip("CP1250", c.utf8, 1, Same), c.expected) << c.utf8;
}

// Typeset hyphens reach the engine as '-', a soft hyphen not at all, so
// that the words around them are split and looked up as usual; every piece
// size gives the same text.
TEST(KeptCharacters, TypesetHyphensBecomePlainOnes) {
  struct Case {
    const char* codePage;
    std::string utf8, engineText;
  } cases[] = {
      {"CP1250", "Haupt\xE2\x80\x90 und Neben\xE2\x80\x90Ger\xC3\xA4te", "Haupt- und Neben-Ger\xE4te"},
      {"CP1250", "E\xE2\x80\x91Mail", "E-Mail"},               // non-breaking hyphen
      {"CP1250", "Bild\xC2\xADschirm\xC2\xAD", "Bildschirm"},  // soft hyphens
      {"CP1251", "\xD0\xB0\xC2\xAD\xD0\xB1", "\xE0\xE1"},      // а<SHY>б
      {"CP1252", "\xC2\xAD\xE2\x80\x90", "-"},
  };
  for (const Case& c : cases) {
    for (size_t step : {size_t{1}, size_t{2}, size_t{1000}}) {
      KeptCharacters kept(c.codePage);
      std::string text;
      for (size_t at = 0; at < c.utf8.size(); at += step)
        kept.Encode(std::string_view(c.utf8).substr(at, step), text);
      kept.Flush(text);
      EXPECT_EQ(text, c.engineText) << c.utf8 << " " << step;
      EXPECT_EQ(kept.Position(), text.size());
      EXPECT_EQ(kept.Uncarried(), 0u);
    }
  }
}

// Accents written apart (a letter, then U+0300-U+036F) read as the one
// letter they make, in every code page; a Cyrillic stress mark goes; a
// mark no letter takes stays what it was.
TEST(CodePage, DecomposedAccentsReadAsTheirLetters) {
  struct Case {
    const char* codePage;
    std::string utf8, expected;
  } cases[] = {
      {"CP1252", "cre\xCC\x81\x65\xCC\x81", "cr\xE9\xE9"},                 // créé
      {"CP1252", "Ni\xC3\xB1o a\xCC\x80 n\xCC\x83", "Ni\xF1o \xE0 \xF1"},  // mixed with a composed ñ
      {"CP1252", "c\xCC\xA7\x61 E\xCC\x80", "\xE7\x61 \xC8"},              // ça È
      {"CP1250",
       "c\xCC\x8C"
       "erve\xCC\x8C u\xCC\x8A",
       "\xE8\x65rv\xEC \xF9"},                 // červě ů
      {"CP1251", "\xD0\xB8\xCC\x86", "\xE9"},  // и + breve: й
      {"CP1251", "\xD0\xBC\xD0\xB0\xCC\x81\xD0\xBC\xD0\xB0",
       "\xEC\xE0\xEC\xE0"},              // a stressed vowel: the stress goes
      {"CP1250", "x\xCC\x81", "x?"},     // no such letter: the mark stays, and 1250 lacks it
      {"CP1252", "\xCC\x81\x61", "?a"},  // a mark before any letter
      {"CP1252", "e\xCC", "e?"},         // a mark cut short
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.expected) << c.utf8;
  // The translation's input: a piece with its accents apart reads the same.
  KeptCharacters kept("CP1252");
  std::string text;
  kept.Encode("Le fichier est cre\xCC\x81\xC3\xA9.", text);
  kept.Flush(text);
  EXPECT_EQ(text, "Le fichier est cr\xE9\xE9.");
  EXPECT_EQ(kept.Position(), text.size());
  EXPECT_EQ(kept.Uncarried(), 0u);
}

// Russian in, Czech out: the text comes back in the target's code page,
// and a kept character through a byte neither page assigns.
TEST(KeptCharacters, ATranslationComesBackInTheOutputCodePage) {
  KeptCharacters kept("CP1251", "CP1250");
  std::string text;
  kept.Encode("мир 🍕", text);
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text.substr(0, 3), Utf8ToCodePage("мир", "CP1251"));
  EXPECT_EQ(static_cast<unsigned char>(text[4]), 0x98);
  const std::string czech = Utf8ToCodePage("svět ", "CP1250") + text[4];
  EXPECT_EQ(kept.Decode(czech, kept.Position()), "svět 🍕");
}

TEST(KeptCharacters, EachPartOfATextTakesOnlyItsOwnCharacters) {
  // More distinct characters than stand-ins: ζ in the second part shares
  // its stand-in with one of the first part, which its translation dropped.
  KeptCharacters kept("CP1250");
  std::string text;
  kept.Encode("\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5 one. ", text);  // αβγδε
  const std::uint64_t firstEnd = kept.Position();
  kept.Encode("\xCE\xB6 two.", text);  // ζ
  EXPECT_EQ(kept.Decode("one. ", firstEnd), "one. ");
  EXPECT_EQ(kept.Decode(text.substr(firstEnd), kept.Position()), "\xCE\xB6 two.");
}

}  // namespace
