/*
 * Passes file and memory error reports to the one receiver currently set.
 */
#include "foundation/dyn_prom_messages.h"

namespace {
DynPromMessageSink* g_sink = nullptr;
}

// The sink is not owned and must outlive its registration.
void SetDynPromMessageSink(DynPromMessageSink* sink) { g_sink = sink; }

void ReportFileError(const std::string& path, int kind) {
  if (g_sink != nullptr) g_sink->FileError(path, kind);
}

void ReportOutOfMemory() {
  if (g_sink != nullptr) g_sink->OutOfMemory();
}
