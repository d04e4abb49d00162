/*
 * Flags the judge positions whose marks lie too far from the panel average. FillCorridorColumns
 * resets the flag texts, stores the averages and then lets one Corridor object per element or
 * component test the positions against them. PanelPositionOrder links a shown position to the
 * column holding its marks, so that shared order must be set before the call.
 */
#include "scoring/judges/corridor_analysis.h"

#include <cstdlib>

#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "scoring/calc/judge_averages.h"
#include "scoring/judges/judges_report_numbers.h"
#include "scoring/judges/judges_settings.h"
#include "scoring/judges/panel_position_order.h"

namespace skx::scoring {

namespace {

constexpr int ANALYSED_POSITIONS = JUDGE_SEATS;  // the referee's position is never analysed
// Characters 0 to 13 belong to the judges, 14 stays '0' and 15 holds the direction.
constexpr int DIRECTION = 15;                    // index of the direction letter
constexpr int COMPONENT_CORRIDOR = 150;
constexpr int16_t EMPTY_MARK = -9;
constexpr int SPREAD_ANALYSED = 2;

// The marks outside the corridor of one element or component.
class Corridor {
 public:
  // Writes straight into the caller's text; recorded_ carries over between checks, so each text
  // needs its own object.
  Corridor(char* marks, int width, bool keepMarks)
      : marks_(marks), width_(width), keepMarks_(keepMarks) {}

  // deviation: the average minus the judge's mark.
  void Check(int position, int deviation) {
    const int distance = std::abs(deviation);
    // A distance equal to the width is already outside: a component mark of 575 against an average
    // of 725 gives 150 and is flagged with 'M'.
    if (distance < width_) return;
    marks_[position] = '1';
    if (recorded_ < 0 || distance < recorded_) {
      recorded_ = distance;
      marks_[DIRECTION] = deviation < 0 ? 'P' : deviation > 0 ? 'M' : '-';
    }
    // The flag goes but the direction stays, so the text still tells the tendency without pointing
    // to a position.
    if (!keepMarks_) marks_[position] = '0';
  }

 private:
  char* marks_;
  int width_;
  bool keepMarks_;
  int recorded_ = -1;
};

bool ClearsJudgeMarks(int32_t report) {
  return report == REPORT_OWG_JUDGES_SCORES || report == REPORT_JUDGES_SCORES ||
         report == REPORT_JUDGES_SCORES_WITH_REFEREE;
}

}  // namespace

CorridorSettings ReadCorridorSettings(const char* iniPath) {
  return CorridorSettings{OacSetting1516(iniPath), UsGreyBar(iniPath), GoeCorridorWidth(iniPath)};
}

void FillCorridorColumns(int32_t report, const CorridorSettings& settings,
                         const store::ScpRecord& segment, const store::PrfRecord& performance,
                         store::JesRecord* row) {
  for (auto& marks : row->JES_CASEnn) CopyText(marks, "0000000000000000");
  for (auto& marks : row->JES_CASCnn) CopyText(marks, "0000000000000000");
  if (settings.analyse != 1) return;

  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    row->JES_GOAVnn[e] = static_cast<int16_t>(JudgesGoeAverage(segment, performance, e));
    row->JES_MINEnn[e] = SPREAD_ANALYSED;
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    row->JES_CRAVnn[c] = static_cast<int16_t>(JudgesComponentAverage(segment, performance, c));
    row->JES_MINCnn[c] = SPREAD_ANALYSED;
  }

  const bool keepMarks = settings.keepMarks == 1 || !ClearsJudgeMarks(report);
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    // These elements keep their sixteen '0', although their average is stored above.
    if (performance.PRF_XBVEnn[e] == 0) continue;
    Corridor corridor(row->JES_CASEnn[e], settings.goeCorridor, keepMarks);
    for (int p = 0; p < ANALYSED_POSITIONS; ++p) {
      const int column = PanelPositionOrder[p];
      if (column < 0) continue;
      const int16_t grade = performance.PRF_EnnJnn[e][column];
      if (!IsGoeCode(grade)) continue;
      // The deviation is kept in 16 bits, as the averages are.
      const int16_t deviation =
          static_cast<int16_t>(row->JES_GOAVnn[e] - GoeCodeIndex(grade) * 100);
      // An average of 140 and a grade of index 3 give 140 - 300 = -160, so a corridor of 150 flags
      // the position with 'P'.
      corridor.Check(p, deviation);
    }
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    Corridor corridor(row->JES_CASCnn[c], COMPONENT_CORRIDOR, keepMarks);
    for (int p = 0; p < ANALYSED_POSITIONS; ++p) {
      const int column = PanelPositionOrder[p];
      if (column < 0) continue;
      const int16_t mark = performance.PRF_CnnJnn[c][column];
      // A mark of 0 is still compared; only -9 is passed over.
      if (mark == EMPTY_MARK) continue;
      corridor.Check(p, row->JES_CRAVnn[c] - mark);
    }
  }
}

}  // namespace skx::scoring
