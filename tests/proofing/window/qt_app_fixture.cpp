// Every test of this program runs with one offscreen application object.
#include "tests/support/offscreen_application.h"

namespace {

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new OffscreenApplication("proofing_window_tests"));

}  // namespace
