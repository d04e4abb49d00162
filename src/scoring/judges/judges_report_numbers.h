// Numbers of the judges' evaluation reports in the built-in report table of
// the outputs (the report preparation passes them in). Until the outputs
// keep that table, these are the numbers it gives them.
#pragma once

#include <cstdint>

namespace skx::scoring {

inline constexpr int32_t REPORT_OWG_JUDGES_SCORES = 104;           // "OWG_JudgesScores"
inline constexpr int32_t REPORT_JEV_TES_AND_PLACES = 116;          // "JEVTESandPlaces"
inline constexpr int32_t REPORT_JEV_TCS_AND_PLACES = 117;          // "JEVTCSandPlaces"
inline constexpr int32_t REPORT_JEV_TSS_AND_PLACES = 118;          // "JEVTSSandPlaces"
inline constexpr int32_t REPORT_JUDGES_SCORES = 120;               // "JudgesScores"
inline constexpr int32_t REPORT_JEV_JUDGES_SCORES = 121;           // "JEVJudgesScores"
inline constexpr int32_t REPORT_JEV_ELEMENT_GOE = 122;             // "JEVTElmGOE"
inline constexpr int32_t REPORT_JEV_GOE_ELEMENTS = 123;            // "JEVGOEElements"
inline constexpr int32_t REPORT_JEV_GOE_COMPONENTS = 124;          // "JEVGOEComponents"
inline constexpr int32_t REPORT_JEV_GOE_ELEMENTS_WN = 125;         // "JEVGOEElementsWN"
inline constexpr int32_t REPORT_JEV_GOE_COMPONENTS_WN = 126;       // "JEVGOEComponentsWN"
inline constexpr int32_t REPORT_JUDGES_SCORES_WITH_REFEREE = 127;  // "JudgesScoresWithReferee"
inline constexpr int32_t REPORT_JUDGES_GOE_COUNTER = 149;          // "JudgesGOECounterForSegment"

}  // namespace skx::scoring
