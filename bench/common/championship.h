// A championship-sized data folder for the benchmarks: up to 4,000
// elements with the detail and difficulty-group lists, thousands of persons,
// and one free skating segment of up to 100 entries whose performances hold
// 12 executed elements, 5 components and one majority deduction, marked in
// all 15 mark columns. The segment's own elements can be placed first, in
// the middle, last or spread over the element list (ELM_SORT order).
#pragma once

#include <string>

#include <cstdint>

namespace skx::bench {

inline constexpr int BENCH_JUDGES = 14;  // every judge's seat (1-14) and the referee by default
inline constexpr int BENCH_ELEMENTS = 12;
inline constexpr int BENCH_OFFICIALS = 16;  // persons 1-16: the judges, the referee last

enum class Place { kFirst, kMiddle, kLast, kSpread };
inline constexpr const char* kPlaceNames[] = {"first", "middle", "last", "spread"};

// The segment's elements get ids 1..12, the others follow; ELL and DGR rows
// make the detail and group lists championship-sized as well.
void FillElementTables(int elementCount);

// Moves the segment's elements to the place in the element list.
void PlaceSegmentElements(Place place, int elementCount);

// The options of a benchmark on a championship folder: --elements,
// --persons, --entries, its count of rounds (named roundsName: "--rounds",
// "--ticks") and --keep DIR. The caller sets the defaults first; false on an
// unknown option or a missing value.
struct ChampionshipOptions {
  int elements = 4000;
  int persons = 5000;
  int entries = 96;
  int rounds = 11;
  std::string keep;
};
bool ParseChampionshipOptions(int argc, char** argv, const char* roundsName,
                              ChampionshipOptions* o);

struct Ids {
  int32_t event, category, segment;
};

// The event, its category and segment with `judges` seated judges (at most
// 14) and the referee, the persons and the entries with their marked
// performances.
Ids BuildChampionship(int entries, int persons, int judges = BENCH_JUDGES);

}  // namespace skx::bench
