/*
 * Keeps one pump pointer for the whole process, without a lock.
 */
#include "1-platform/ui/event_pump.h"

namespace {
EventPump* g_pump = nullptr;
}

void SetEventPump(EventPump* pump) { g_pump = pump; }
EventPump* GetEventPump() { return g_pump; }
