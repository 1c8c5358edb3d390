// The small morphology containers of the foundation tests, built here too.
#include "tests/phrase/synthesis/synthesis_fixture.h"

#include "foundation/morphology.h"
#include "tests/foundation/morph_container_fixture.cpp"  // NOLINT(bugprone-suspicious-include)

MorphLanguageData SynthesisCzechData() {
  MorphLanguageData czech;
  czech.endings = {// 0-11 hrad
                   "*S1sw", "u*S2sw", "u*S3sw", "*S4sw", "e*S6sw", "em*S7sw", "y*S1pw", "\xF9*S2pw",
                   "\xF9m*S3pw", "y*S4pw", "ech*S6pw", "y*S7pw",
                   // 12-23 žena
                   "a*S1sf", "y*S2sf", "\xEC*S3sf", "u*S4sf", "\xEC*S6sf", "ou*S7sf", "y*S1pf", "*S2pf",
                   "\xE1m*S3pf", "y*S4pf",
                   "\xE1"
                   "ch*S6pf",
                   "ami*S7pf",
                   // 24-41 mladý
                   "\xFD*A1sm", "\xFD*A1sw", "\xE1*A1sf", "\xE9*A1sn", "\xE9ho*A2sm", "\xE9*A2sf",
                   "\xE9mu*A3sm", "\xE9*A3sf", "\xE9ho*A4sm", "\xFD*A4sw", "ou*A4sf", "\xE9*A4sn",
                   "\xE9m*A6sw", "ou*A7sf", "\xED*A1pm", "\xE9*A1pw", "\xE9*A1pf", "\xE1*A1pn",
                   // 42-54 dělat
                   "at*V0", "\xE1m*V1s", "\xE1\x9A*V2s", "\xE1*V3s", "\xE1me*V1p", "\xE1te*V2p", "aj\xED*V3p",
                   "al*Vsmr", "al*Vswr", "ala*Vsfr", "alo*Vsnr", "ali*Vpmr", "aly*Vpfr", "ejte*V2pi",
                   // 56-68 b�t, whole forms
                   "jsem*V1s", "jsi*V2s", "je*V3s", "jsme*V1p", "jste*V2p", "jsou*V3p", "byl*Vsmr",
                   "byl*Vswr", "byla*Vsfr", "bylo*Vsnr", "byli*Vpmr", "byly*Vpfr", "b\xFDt*V0"};
  auto range = [](int from, int to) {
    std::vector<int> members;
    for (int i = from; i <= to; ++i) members.push_back(i);
    return members;
  };
  czech.paradigms = {range(0, 11), range(12, 23), range(24, 41), range(42, 55), range(56, 68)};
  // "byl" and "jsou" are forms written one by one that name their lemma's
  // paradigm.
  czech.lexicon = {"hrad0",
                   "\x9E"
                   "en1",
                   "mlad2",
                   "d\xECl3",
                   "nech3",
                   "b\xFDt*V0",
                   "by\x9D*V0",
                   "jsem*V1s*b\xFDt*V0",
                   "-je*V3s*b\xFDt*V0",
                   "byl*Vsmr*b\xFDt*V0*4",
                   "jsou*V3p*b\xFDt*V0*4",
                   "som*V1s*by\x9D*V0",
                   "nikdo*P1sm",
                   "kter2",
                   "\x9E\xE1"
                   "dn2",
                   "-na*R4",
                   "--k*R3"};
  AddFiller(czech.lexicon, kCzechFillerLetters, "S1sm");
  return czech;
}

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

CWrd MakeWord(std::string_view text, std::string_view classes, int value, std::string_view sourceWord,
              std::string_view sourceText) {
  return CWrd(nullptr, text, 0, sourceText, classes, value, sourceWord, 0, s_LinkG{});
}
