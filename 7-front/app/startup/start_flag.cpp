#include "7-front/app/startup/start_flag.h"

#include "7-front/app/base/app_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionTranslation = 32;
constexpr char kStartedKey[] = "SPUSTENO";
constexpr int kRunning = 1;
constexpr int kClean = 2;
constexpr int kAfterUncleanEnd = 3;

}  // namespace

bool RecordProgramStart() {
  const std::string section = LoadResourceString(kStrSectionTranslation);
  const int stored = AppProfileInt(section, kStartedKey, 0);
  const bool unclean = stored == kRunning || stored == kAfterUncleanEnd;
  // 3 marks a run that started after an unclean end; it too must be seen
  // ending, so the run after it is judged on its own.
  WriteAppProfileInt(section, kStartedKey, stored == kRunning ? kAfterUncleanEnd : kRunning);
  return unclean;
}

void RecordCleanExit() {
  WriteAppProfileInt(LoadResourceString(kStrSectionTranslation), kStartedKey, kClean);
}
