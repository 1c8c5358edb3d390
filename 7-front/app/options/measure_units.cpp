/*
 * Holds the table of length units, whose abbreviations stay empty until LoadUnitAbbreviations has
 * run.
 */
#include "7-front/app/options/measure_units.h"

#include "2-foundation/string_table.h"

std::array<CMeasureUnit, kMeasureUnitCount> g_MeasureUnits = {{
    {1440, 180, 720, 1440, 90, 19, 0, {}},
    {568, 142, 284, 568, 142, 23, 1, {}},
    {20, 120, 720, 720, 100, 24, 1, {}},
    {240, 240, 1440, 1440, 120, 25, 1, {}},
    {1440, 180, 720, 1440, 90, 20, 0, {}},
    {1440, 180, 720, 1440, 90, 21, 0, {}},
    {1440, 180, 720, 1440, 90, 22, 0, {}},
}};

void LoadUnitAbbreviations() {
  for (CMeasureUnit& unit : g_MeasureUnits) unit.abbreviation = LoadResourceString(unit.abbreviationId);
}

int ClampUnitIndex(int stored, int defaultIndex) {
  // With seven units, 0 to 6 pass, while -1 or 7 gives the default, which is not checked itself.
  return stored >= 0 && stored < kMeasureUnitCount ? stored : defaultIndex;
}
