/*
 * Checks how the grade columns of an element are worked out from its base value. ELM_VAL holds
 * eleven columns: 0 to 4 for the grades -5 to -1, the base value in 5, and 6 to 10 for +1 to +5.
 * Each discipline function rewrites the record in place, and only for its own element groups.
 */
#include "scoring/calc/scale_of_values.h"

#include <gtest/gtest.h>

#include <array>

#include "scoring/element_rows.h"

namespace skx::scoring {
namespace {

using Values = std::array<int16_t, 11>;

Values ValuesOf(const store::ElmRecord& e) {
  Values v{};
  for (int i = 0; i < 11; ++i) v[i] = e.ELM_VAL[i];
  return v;
}

// The base goes in after the fill with 7, which would otherwise overwrite column 5. The code is
// stored in ELM_SNAMWL only; the short name is "X" throughout.
store::ElmRecord Element(char group, char type, const char* snamwl, int16_t calcBase,
                         int16_t base) {
  store::ElmRecord e = test::MakeElement({1, "X", group, type, base, ' ', snamwl});
  for (int16_t& v : e.ELM_VAL) v = 7;  // to see which columns are computed
  e.ELM_VAL[5] = base;
  e.ELM_CALCBV = calcBase;
  return e;
}

TEST(ScaleOfValues, DisciplineScales) {
  struct Case {
    const char* what;
    void (*calc)(store::ElmRecord*);
    store::ElmRecord element;
    Values values;
    int16_t calcBase;
  };
  // Plain steps are a tenth of the base for singles, pairs and synchronized, and 15 percent in ice
  // dance: 790 gives 118.5, stored as 119. Choreographic ice dance is lopsided, 22 a grade down
  // and 83 up. Without a calculation base, pairs take column 5 and store it, while ice dance
  // computes zeros.
  const Case cases[] = {
      {"singles",
       CalcSinglesPairsSov,
       Element('S', 'J', "3T", 420, 420),
       {-210, -168, -126, -84, -42, 420, 42, 84, 126, 168, 210},
       420},
      {"pairs, base taken from ELM_VAL4",
       CalcSinglesPairsSov,
       Element('P', 'J', "3T", 0, 420),
       {-210, -168, -126, -84, -42, 420, 42, 84, 126, 168, 210},
       420},
      {"choreographic sequence",
       CalcSinglesPairsSov,
       Element('S', 'S', "ChSq1", 300, 300),
       {-250, -200, -150, -100, -50, 300, 50, 100, 150, 200, 250},
       300},
      {"step sequence is not choreographic",
       CalcSinglesPairsSov,
       Element('S', 'T', "ChSq1", 300, 300),
       {-150, -120, -90, -60, -30, 300, 30, 60, 90, 120, 150},
       300},
      {"ice dance",
       CalcDanceSov,
       Element('I', 'S', "StSq3", 790, 790),
       {-593, -474, -356, -237, -119, 790, 119, 237, 356, 474, 593},
       790},
      {"ice dance choreographic",
       CalcDanceSov,
       Element('R', 'M', "ChSt1", 110, 110),
       {-110, -88, -66, -44, -22, 110, 83, 166, 249, 332, 415},
       110},
      {"ice dance without calculation base",
       CalcDanceSov,
       Element('C', 'M', "Tw1", 0, 300),
       {0, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0},
       0},
      {"synchronized",
       CalcSynchroSov,
       Element('U', 'o', "B2", 0, 350),
       {-175, -140, -105, -70, -35, 350, 35, 70, 105, 140, 175},
       350},
      {"other group left alone",
       CalcSynchroSov,
       Element('S', 'J', "3T", 420, 420),
       {7, 7, 7, 7, 7, 420, 7, 7, 7, 7, 7},
       420},
      {"other group left alone",
       CalcDanceSov,
       Element('T', 'o', "B2", 420, 420),
       {7, 7, 7, 7, 7, 420, 7, 7, 7, 7, 7},
       420},
      {"other group left alone",
       CalcSinglesPairsSov,
       Element('D', 'M', "X", 0, 420),
       {7, 7, 7, 7, 7, 420, 7, 7, 7, 7, 7},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store::ElmRecord e = c.element;
    c.calc(&e);
    EXPECT_EQ(ValuesOf(e), c.values);
    EXPECT_EQ(e.ELM_CALCBV, c.calcBase);
  }
}

TEST(ScaleOfValues, StepValueNeverComputesTheBaseValue) {
  store::ElmRecord e = Element('S', 'J', "3T", 420, 400);
  // The two bases differ on purpose: 50 percent of ELM_CALCBV 420 is 210, while column 5 would
  // give 200.
  SovStepValue(&e, 5, 50);
  EXPECT_EQ(e.ELM_VAL[5], 400);
  SovStepValue(&e, 0, 50);
  EXPECT_EQ(e.ELM_VAL[0], -210);
  SovStepValue(&e, 10, 12.5);  // 5250 -> (5250 + 50) / 100
  EXPECT_EQ(e.ELM_VAL[10], 53);
}

}  // namespace
}  // namespace skx::scoring
