// The small morphology containers of the foundation tests, built here too.
#include "tests/foundation/morph_container_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
