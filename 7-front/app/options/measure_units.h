#pragma once

#include <array>
#include <string>

// A unit of length of the editors' ruler and page settings, in twips
// (1/1440 inch). The abbreviation comes from the string tables at start.
struct CMeasureUnit {
  int twipsPerUnit = 0;
  int smallDivision = 0;
  int mediumDivision = 0;
  int largeDivision = 0;
  int minimumMove = 0;
  int abbreviationId = 0;  // string resource of the abbreviation
  int spaceBefore = 0;     // 1: a blank goes between number and abbreviation
  std::string abbreviation;
};

inline constexpr int kMeasureUnitCount = 7;

// The units the application's "Units" setting indexes: inch, centimetre,
// point, pica, then inch again under three more abbreviations.
extern std::array<CMeasureUnit, kMeasureUnitCount> g_MeasureUnits;

// Loads the abbreviation of every unit from the current string table.
void LoadUnitAbbreviations();
// A stored unit index, or the default when it is not one of the table's.
int ClampUnitIndex(int stored, int defaultIndex);
