// The corridor analysis of a judges' scores row: the judges' averages and,
// per element and component, which judge position lies outside the corridor
// around the average and in which direction the closest such deviation goes.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

struct CorridorSettings {
  int32_t analyse;      // "OAC1516": 1 fills the averages and runs the analysis
  int32_t keepMarks;    // "US_GREYBAR": 1 keeps the per-judge marks on every report
  int32_t goeCorridor;  // hundredths of a grade step
};

// Reads the three settings from the INI file.
CorridorSettings ReadCorridorSettings(const char* iniPath);

// Every JES_CASEee and JES_CASCcc := sixteen '0'. With the analysis on:
// the averages JES_GOAVee and JES_CRAVcc, the spread flags set to 2, and for
// positions 1-14 of PanelPositionOrder with a valid mark: '1' at the
// position when the mark lies at least the corridor (components: 1.50
// points) away from the average, and character 16 'P' (above), 'M' (below)
// or '-' for the smallest such deviation, the earlier position on a tie.
// The anonymous judges' scores reports (104, 120, 127) clear the '1's again
// unless keepMarks is 1.
void FillCorridorColumns(int32_t report, const CorridorSettings& settings,
                         const store::ScpRecord& segment, const store::PrfRecord& performance,
                         store::JesRecord* row);

}  // namespace skx::scoring
