#pragma once

#include <gtest/gtest.h>

#include <string>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/synthesis/target_word.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/temp_dir.h"

// A Czech lexicon for the synthesis: hrad, žena, mladý, dělat, nechat, být
// (with jsem, je; byl and jsou naming its paradigm), Slovak byť (som),
// nikdo, žádný, který, the prepositions na and k, and a few filler words.
MorphLanguageData SynthesisCzechData();

// An English-Czech pair whose morphology container is written by the test
// and opened through the real reader; the Czech lexicon is selected.
class SynthesisTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TempDir dir_;
};

CFeatureSet Features(uint32_t value);
// A word as a one-word variant builds it.
CWrd MakeWord(std::string_view text, std::string_view classes = "", int value = 1,
              std::string_view sourceWord = "", std::string_view sourceText = "");
