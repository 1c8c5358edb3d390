#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"

// A test whose engine looks words up in the fixture's dictionary in memory.
class EngineWordsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<CTrnEngine>();
    SetWordServices(engine_.get(), &dict_);
  }
  void TearDown() override {
    SetWordServices(engine_.get(), nullptr);
    engine_.reset();
  }
  CPhraseArray& Phrases() { return *engine_->PhraseArray(); }

  FixtureWordServices dict_;
  std::unique_ptr<CTrnEngine> engine_;
};
