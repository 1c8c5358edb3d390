// The word services the passes hold for an engine go with the engine: a new
// engine, even one made where the last one stood, never gets services that
// were set for the one before.
#include <gtest/gtest.h>

#include <optional>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "tests/passes/word_services_fixture.h"

namespace {

TEST(EngineWordServices, GoWithTheirEngine) {
  FixtureWordServices fixture;
  std::optional<CTrnEngine> engine;
  engine.emplace();
  const CTrnEngine* first = &*engine;
  SetWordServices(first, &fixture);
  ASSERT_EQ(GetWordServices(&*engine), &fixture);
  engine.reset();

  engine.emplace();  // in the same storage: the same address
  ASSERT_EQ(&*engine, first);
  WordServices* services = GetWordServices(&*engine);
  ASSERT_NE(services, nullptr);
  EXPECT_NE(services, &fixture);
  // The engine's own services answer for the new engine.
  EXPECT_EQ(services->GetSplitOption(), engine->GetSplitOption());
  engine.reset();
}

}  // namespace
