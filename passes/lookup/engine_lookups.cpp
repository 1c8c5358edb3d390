/*
 * Keeps one process-wide list that pairs an engine's address with the services registered for it,
 * so a pass that knows only the engine can reach them. Registering again replaces the entry, and
 * registering null removes it.
 */
#include "passes/lookup/engine_lookups.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<const CTrnEngine*, WordServices*>>& Registry() {
  static std::vector<std::pair<const CTrnEngine*, WordServices*>> registry;
  return registry;
}

}  // namespace

WordServices* GetWordServices(const CTrnEngine* engine) {
  for (const auto& [key, services] : Registry()) {
    if (key == engine) return services;
  }
  return nullptr;
}

void SetWordServices(const CTrnEngine* engine, WordServices* services) {
  auto& registry = Registry();
  for (auto it = registry.begin(); it != registry.end(); ++it) {
    if (it->first == engine) {
      if (services == nullptr) {
        registry.erase(it);
      } else {
        it->second = services;
      }
      // Leaving at once matters: after the erase the iterator is no longer valid.
      return;
    }
  }
  if (services != nullptr) registry.emplace_back(engine, services);
}
