// Foreign-word normalisation, stems, paradigm endings and the tokenizer.
#include "2-foundation/morphology_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "2-foundation/code_page.h"
#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Sets the global language code for one scope. Objects in the same scope are destroyed in reverse
// order, so each puts back the code it found. Only the pointer is kept, so the code passed in must
// outlive the object; the tests pass literals.
class LangCode {
 public:
  explicit LangCode(const char* code) : saved_(g_pszLangCode) { g_pszLangCode = code; }
  ~LangCode() { g_pszLangCode = saved_; }

 private:
  const char* saved_;
};

std::string Normalized(const char* word) {
  std::string text = word;
  NormalizeForeignWord(text);
  return text;
}

TEST(NormalizeForeignWord, RussianTransliteration) {
  LangCode russian("ru");
  // The inputs are code page 1251 bytes. Some are written through CP1250 as the Czech character
  // with the same byte: "ŮČ" is D9 C8, which reads ЩИ in 1251. The results are code page 1250.
  const struct {
    const char* cyrillic;
    const char* latin;
  } cases[] = {
      {"\xD5\xCB\xC5\xC1", "CHLEB"},               // ХЛЕБ
      {"\xD5\xEB\xE5\xE1", "Chleb"},               // Хлеб
      {CP1250("ŮČ"), CP1250("ŠČI")},               // ЩИ
      {"\xEE\xE1\xFA\xE5\xEA\xF2", "obekt"},       // объект
      {"\xE4\xFF\xE4\xFF", "djadja"},              // дядя
      {"\xEC\xE0\xEC\xDF", "mamJa"},               // мамЯ: after a small letter
      {"\xCC\xC0\xCC\xDF", "MAMJA"},               // МАМЯ
      {CP1250("ß"), "JA"},                         // a one-letter word
      {"\xA8\xEB\xEA\xE0", "Jolka"},               // Ёлка
      {"\xEF\xEE\xF8\xB8\xEB", CP1250("pošjol")},  // пошёл
      {CP1250("ůč"), CP1250("šči")},               // щи
      {"\xF7\xE0\xE9 2", CP1250("čaj 2")},         // чай 2
      {"\xDE\xEB\xE8\xFF", "Julija"},              // Юлия
  };
  // When a capital becomes two Latin letters, its neighbours decide the case of the second: Х
  // gives "CH" before a capital but "Ch" before a small letter. At the end of a word the letter
  // before decides, so МАМЯ ends in "JA" and мамЯ in "Ja".
  for (const auto& c : cases) EXPECT_EQ(Normalized(c.cyrillic), c.latin) << c.latin;

  // With true as the second argument both letters are capitals even before a small one: "CHleb",
  // where the table above has "Chleb".
  std::string capitals = "\xD5\xEB\xE5\xE1";
  TransliterateCyrillic(capitals, true);
  EXPECT_EQ(capitals, "CHleb");
}

TEST(NormalizeForeignWord, OtherLanguagesStripAccents) {
  LangCode german("GR");
  EXPECT_EQ(Normalized(CP1250("Straße")), "Strasse");
  EXPECT_EQ(Normalized(CP1250("Größe")), "Grosse");
  EXPECT_EQ(Normalized(CP1250("Žluťoučký kůň")), "Zlutoucky kun");
  EXPECT_EQ(Normalized("\xC1\xC2\xC3\xC4\xA5\xD8\xDD\x8F\x8E\xAF"), "AAAAARYZZZ");
  // Characters that are not accented letters pass through, including byte 80, which is above
  // ASCII.
  EXPECT_EQ(Normalized("a-1 \x80"), "a-1 \x80");
  LangCode none("");
  EXPECT_EQ(Normalized(CP1250("été")), "ete");
}

// French, Spanish and Italian words (code page 1252) keep the accented
// letters code page 1250 holds at the same byte and lose the others.
TEST(WestEuropeanToCzechLetters, LettersCodePage1250LacksLoseTheirAccent) {
  const struct {
    const char* utf8;
    const char* expected;  // code page 1250, written in UTF-8
  } cases[] = {
      {"jusqu'à", "jusqu'a"}, {"niño", "nino"},       {"città", "citta"}, {"cœur", "coeur"},
      {"été", "été"},         {"garçon", "garçon"},  {"Ñandú", "Nandú"}, {"PERCHÈ", "PERCHE"},
      {"", ""},
  };
  for (const auto& c : cases) {
    // The same byte means different letters in the two pages: à is E0 in 1252, but E0 is ŕ in
    // 1250. Without the conversion "città" would read "cittŕ", while é is E9 in both and can stay.
    std::string word = Utf8ToCodePage(c.utf8, "CP1252");
    WestEuropeanToCzechLetters(word);
    EXPECT_EQ(CodePageToUtf8(word, "CP1250"), c.expected) << c.utf8;
  }
  // NormalizeForeignWord has to treat French input as code page 1252 before it strips accents;
  // taken as 1250, the à would come out as "r".
  LangCode french("FR");
  EXPECT_EQ(Normalized(Utf8ToCodePage("à côté", "CP1252").c_str()), "a cote");
}

TEST(GenderTags, CompatiblePairs) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"S1sm", "S1sy", 1}, {"S1sm", "S1sf", 0}, {"S1s", "S1sm", 0},  {"A1sx", "A1sf", 1},
      {"A1sf", "A1sx", 1}, {"A1sz", "A1sw", 0}, {"S1sm", "S1sm", 1}, {"S1sm", "S2sy", 0},
      {"A1su", "A1sn", 1}, {"A1sf", "A1su", 0}, {"", "", 1},
  };
  // Only the last letter may differ between compatible tags: "S1sm" goes with "S1sy" but not with
  // "S2sy", where the digit differs too.
  for (const auto& c : cases) EXPECT_EQ(GenderTagsCompatible(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(NextToken, SplitsInPlaceWithoutHiddenState) {
  // A writable array is needed because NextToken ends the token inside the text. The two leading
  // commas are skipped, and the comma after "ab" is overwritten and handed back in delimiter.
  char text[] = ",,ab,c";
  char delimiter = 'x';
  char* token = NextToken(text, ",", &delimiter);
  ASSERT_NE(token, nullptr);
  EXPECT_STREQ(token, "ab");
  EXPECT_EQ(delimiter, ',');
  // The caller holds the position and resumes one past the token's terminator. That is valid only
  // while delimiter is not 0; after the last token the step would leave the text.
  token = NextToken(token + std::strlen(token) + 1, ",", &delimiter);
  ASSERT_NE(token, nullptr);
  EXPECT_STREQ(token, "c");
  EXPECT_EQ(delimiter, 0);

  char only[] = " ;; ";
  EXPECT_EQ(NextToken(only, " ;", &delimiter), nullptr);
  char empty[] = "";
  EXPECT_EQ(NextToken(empty, ",", &delimiter), nullptr);
  EXPECT_EQ(NextToken(nullptr, ",", &delimiter), nullptr);
}

// Tables of set 1: ending strings and three paradigms over them.
class ParadigmTest : public ::testing::Test {
 protected:
  // The strings and paradigms are appended, so the numbers 0, 1 and 2 used by the tests hold only
  // if g_MorphTables[0] starts empty.
  void SetUp() override {
    saved_ = g_MorphTables[0];
    savedSet_ = g_nTableSet;
    savedMode_ = g_nLexiconMode;
    g_nTableSet = 1;
    g_nLexiconMode = 2;
    MorphTables& t = g_MorphTables[0];
    // Each string is an ending, '*' and its tag; the first ending is empty. addParadigm refers to
    // them by position in this list, so reordering them changes the paradigms.
    const std::string strings[] = {"*S1sw", "a*S2sw", "y*S1pw", "ech*S6pw", "a*S1sf", "y*S2sf", "e*S6sf"};
    std::vector<size_t> offsets;
    for (const std::string& s : strings) {
      offsets.push_back(t.endings.size());
      t.endings.insert(t.endings.end(), s.begin(), s.end());
      t.endings.push_back('\0');
    }
    auto addParadigm = [&](std::initializer_list<int> members) {
      t.paradigmIndex.push_back(static_cast<uint16_t>(t.paradigms.size()));
      for (int m : members) {
        // An offset is stored as two base-255 digits, low one first, each raised by 1 so that no
        // byte is 0, the value that closes a paradigm. "ech*S6pw" starts at offset 20 and is
        // stored as 21, 1.
        t.paradigms.push_back(static_cast<unsigned char>(offsets[m] % 255 + 1));
        t.paradigms.push_back(static_cast<unsigned char>(offsets[m] / 255 + 1));
      }
      t.paradigms.push_back(0);
    };
    addParadigm({0, 1, 2, 3});  // hrad
    addParadigm({4, 5, 6});     // žena
    addParadigm({});
  }
  void TearDown() override {
    g_MorphTables[0] = saved_;
    g_nTableSet = savedSet_;
    g_nLexiconMode = savedMode_;
  }
  MorphTables saved_;
  int16_t savedSet_ = 1;
  int16_t savedMode_ = 0;
};

TEST_F(ParadigmTest, EndingByCompatibleTag) {
  char out[8] = "junk";
  // The tag needs only to be compatible: "S6py" finds the ending stored under "S6pw".
  EXPECT_EQ(GetParadigmEnding(0, "S6py", out, sizeof out), 1);
  EXPECT_STREQ(out, "ech");
  EXPECT_EQ(GetParadigmEnding(0, "S1sw", out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(GetParadigmEnding(0, "S6py", out, 3), 0);  // "ech" needs four bytes
  EXPECT_STREQ(out, "");
  EXPECT_EQ(GetParadigmEnding(1, "S1sw", out, sizeof out), 0);
  // The fixture has paradigms 0 to 2, so 3 is the first number past the end. A failed call must
  // still empty the buffer.
  for (int16_t bad : {-1, 3, 400}) {
    std::strcpy(out, "junk");
    EXPECT_EQ(GetParadigmEnding(bad, "S1sw", out, sizeof out), 0);
    EXPECT_STREQ(out, "");
  }
}

TEST_F(ParadigmTest, FormForFeatures) {
  char out[8] = "junk";
  CFeatureSet set;
  // The first two entries lead to no ending in this paradigm and must not stop the search before
  // the third.
  set.Add(0).Add(0x10 | 0x800000).Add(0x1 | 0x100000 | 0x400 | 0x1000);  // nothing, V0, S6pw
  EXPECT_EQ(GetFormForFeatures(0, set, out, sizeof out), 1);
  EXPECT_STREQ(out, "ech");
  EXPECT_EQ(GetFormForFeatures(1, set, out, sizeof out), 0);
  CFeatureSet genitive;
  genitive.Add(0x1 | 0x10000 | 0x200 | 0x2000);  // S2sf
  EXPECT_EQ(GetFormForFeatures(1, genitive, out, sizeof out), 1);
  EXPECT_STREQ(out, "y");
  EXPECT_EQ(GetFormForFeatures(1, CFeatureSet(), out, sizeof out), 0);
}

TEST_F(ParadigmTest, FormsAndBestParadigm) {
  EXPECT_EQ(IsParadigmForm("hrad", 0, "hradech"), 1);
  EXPECT_EQ(IsParadigmForm("hrad", 0, "hrad"), 1);
  // "e" is an ending of paradigm 1 only, so "hrade" is not a form here.
  EXPECT_EQ(IsParadigmForm("hrad", 0, "hrade"), 0);
  EXPECT_EQ(IsParadigmForm("hrad", 9, "hrad"), 0);
  // Paradigm 1 has all three endings, while paradigm 0 has only "a" and "y".
  EXPECT_EQ(FindBestParadigm({"a", "y", "e"}), 1);
  EXPECT_EQ(FindBestParadigm({"ech"}), 0);
  EXPECT_EQ(FindBestParadigm({"ou"}), 0xFFFF);
  EXPECT_EQ(FindBestParadigm({}), 0xFFFF);  // scores of 0 never win
}

TEST_F(ParadigmTest, LexiconNounList) {
  EXPECT_EQ(IsLexiconNoun("house"), 0);  // the table is not a word list
  MorphTables& t = g_MorphTables[0];
  // The length 26 is given because the text holds terminators; without it the string would stop
  // after "*0".
  const std::string list("*0\0house*S\0houses*S\0run*V\0", 26);
  t.endings.assign(list.begin(), list.end());
  EXPECT_EQ(IsLexiconNoun("house"), 1);
  EXPECT_EQ(IsLexiconNoun("houses"), 1);
  EXPECT_EQ(IsLexiconNoun("hous"), 0);
  EXPECT_EQ(IsLexiconNoun("run"), 0);
  EXPECT_EQ(IsLexiconNoun("averyveryverylongword"), 0);
  // Set numbers count from 1 and g_MorphTables from 0, so set 2 must not see the list stored in
  // g_MorphTables[0].
  g_nTableSet = 2;
  EXPECT_EQ(IsLexiconNoun("house"), 0);
}

TEST_F(ParadigmTest, SameStem) {
  // Sorted by the endings read backwards, so that every form of hrad has
  // the stem "hrad".
  const std::string sorted("*S1sw\0a*S2sw\0ech*S6pw\0y*S1pw\0", 29);
  g_MorphTables[0].endings.assign(sorted.begin(), sorted.end());
  EXPECT_EQ(HaveSameStem("hrady", "hradech"), 1);
  EXPECT_EQ(HaveSameStem("hrad", "hrada"), 1);
  EXPECT_EQ(HaveSameStem("hrady", "hrudech"), 0);
  // Czech look-ups of a source-only pair also refuse a space after the
  // common part. Without endings both stems here are 3.
  g_MorphTables[0].endings.clear();
  // TearDown does not restore g_bSourceOnly, so it is saved and put back here. The checks between
  // are EXPECTs, which do not leave the test when they fail.
  const int16_t savedSourceOnly = g_bSourceOnly;
  g_bSourceOnly = 1;
  g_nLexiconMode = 1;
  EXPECT_EQ(HaveSameStem("abc", "abc de"), 0);
  g_nLexiconMode = 2;
  EXPECT_EQ(HaveSameStem("abc", "abc de"), 1);
  g_bSourceOnly = savedSourceOnly;
}

}  // namespace
