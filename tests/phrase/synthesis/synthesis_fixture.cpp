// A small Czech lexicon for the synthesis tests.
#include "tests/phrase/synthesis/synthesis_fixture.h"

#include "2-foundation/morphology.h"
#include "tests/support/cp1250_literal.h"

// Builds a Czech lexicon in memory and serves it to each test through the real morphology reader.
// The endings form one flat list, the paradigms pick stretches of it by position, and lexicon
// entries name a paradigm by number, so the order of endings and paradigms matters. SetUp packs
// the Czech and English data into one temporary file and opens it; TearDown frees the morphology
// and resets the global switches. Two small helpers build feature sets and words as test input.
MorphLanguageData SynthesisCzechData() {
  MorphLanguageData czech;
  czech.endings = {
      // 0-11 hrad
      "*S1sw", "u*S2sw", "u*S3sw", "*S4sw", "e*S6sw", "em*S7sw", "y*S1pw", CP1250("ů*S2pw"),
      CP1250("ům*S3pw"), "y*S4pw", "ech*S6pw", "y*S7pw",
      // 12-23 žena
      "a*S1sf", "y*S2sf", CP1250("ě*S3sf"), "u*S4sf", CP1250("ě*S6sf"), "ou*S7sf", "y*S1pf", "*S2pf",
      CP1250("ám*S3pf"), "y*S4pf", CP1250("ách*S6pf"), "ami*S7pf",
      // 24-41 mladý
      CP1250("ý*A1sm"), CP1250("ý*A1sw"), CP1250("á*A1sf"), CP1250("é*A1sn"), CP1250("ého*A2sm"),
      CP1250("é*A2sf"), CP1250("ému*A3sm"), CP1250("é*A3sf"), CP1250("ého*A4sm"), CP1250("ý*A4sw"), "ou*A4sf",
      CP1250("é*A4sn"), CP1250("ém*A6sw"), "ou*A7sf", CP1250("í*A1pm"), CP1250("é*A1pw"), CP1250("é*A1pf"),
      CP1250("á*A1pn"),
      // 42-54 dělat
      "at*V0", CP1250("ám*V1s"), CP1250("áš*V2s"), CP1250("á*V3s"), CP1250("áme*V1p"), CP1250("áte*V2p"),
      CP1250("ají*V3p"), "al*Vsmr", "al*Vswr", "ala*Vsfr", "alo*Vsnr", "ali*Vpmr", "aly*Vpfr", "ejte*V2pi",
      // 56-68 být, whole forms
      "jsem*V1s", "jsi*V2s", "je*V3s", "jsme*V1p", "jste*V2p", "jsou*V3p", "byl*Vsmr", "byl*Vswr",
      "byla*Vsfr", "bylo*Vsnr", "byli*Vpmr", "byly*Vpfr", CP1250("být*V0")};
  // Both ends are included, so range(0, 11) gives twelve positions.
  auto range = [](int from, int to) {
    std::vector<int> members;
    for (int i = from; i <= to; ++i) members.push_back(i);
    return members;
  };
  // An ending inserted above shifts every later range. The digit after a stem is an index into
  // this list: "žen1" takes range(12, 23), where "ou*S7sf" yields "ženou".
  czech.paradigms = {range(0, 11), range(12, 23), range(24, 41), range(42, 55), range(56, 68)};
  // "byl" and "jsou" are forms written one by one that name their lemma's
  // paradigm.
  czech.lexicon = {"hrad0",
                   CP1250("žen1"),
                   "mlad2",
                   CP1250("děl3"),
                   "nech3",
                   CP1250("být*V0"),
                   CP1250("byť*V0"),
                   CP1250("jsem*V1s*být*V0"),
                   CP1250("-je*V3s*být*V0"),
                   CP1250("byl*Vsmr*být*V0*4"),
                   CP1250("jsou*V3p*být*V0*4"),
                   CP1250("som*V1s*byť*V0"),
                   "nikdo*P1sm",
                   "kter2",
                   CP1250("žádn2"),
                   "-na*R4",
                   "--k*R3"};
  AddFiller(czech.lexicon, kCzechFillerLetters, "S1sm");
  return czech;
}

// A failed ASSERT here makes gtest skip the test body, but TearDown still runs.
void SynthesisTest::SetUp() {
  const MorphLanguageData czech = SynthesisCzechData();
  const MorphLanguageData english = EnglishMorphData();
  const std::vector<PackedSubFile> subFiles = {TablesSubFile(czech),    LexiconSubFile(czech),
                                               RulesSubFile(czech),     TablesSubFile(english),
                                               LexiconSubFile(english), RulesSubFile(english)};
  const std::string path = (dir_ / "morph.dat").string();
  ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer(subFiles)));
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  ASSERT_EQ(SelectLexicon(1), 1);
}

// The language and direction switches are globals, so a value set by one test would otherwise
// reach the next.
void SynthesisTest::TearDown() {
  g_bSlovakTarget = 0;
  SetReverseDirection(0);
  FreeMorphology();
}

CFeatureSet Features(uint32_t value) {
  CFeatureSet set;
  set.Add(value);
  return set;
}

// The constructor takes the source text before the source word, the reverse of this helper; both
// are string views, so a swap would still compile.
CWrd MakeWord(std::string_view text, std::string_view classes, int value, std::string_view sourceWord,
              std::string_view sourceText) {
  return CWrd(nullptr, text, 0, sourceText, classes, value, sourceWord, 0, s_LinkG{});
}
