/*
 * Draws the random order in which anonymous judges are printed, or writes the plain order when no
 * draw applies. Clock, seeding and random numbers are reached through replaceable functions, so a
 * caller can make the draw repeatable. The result tells the caller whether a new order was drawn
 * and needs storing.
 */
#include "outputs/report_tables/anonymous_seat_order.h"

#include <ctime>
#include <random>

#include "core/block/competition_block.h"

namespace skx::outputs {

namespace {

constexpr int ORDER_LENGTH = 15;
constexpr char NO_JUDGE = 'a' - 1;  // the grave accent

std::minstd_rand generator;

int64_t SystemClockSeconds() { return static_cast<int64_t>(std::time(nullptr)); }
void SeedBuiltIn(uint32_t seed) { generator.seed(seed); }
uint32_t NextBuiltIn() { return static_cast<uint32_t>(generator()); }

int64_t (*clockSeconds)() = SystemClockSeconds;
void (*seedRandom)(uint32_t) = SeedBuiltIn;
uint32_t (*nextRandom)() = NextBuiltIn;
// No seeding yet: the clock does not give -1, so the first draw seeds.
int64_t lastSeeding = -1;

}  // namespace

void SetSeatOrderRandomness(int64_t (*clock)(), void (*seed)(uint32_t), uint32_t (*next)()) {
  clockSeconds = clock != nullptr ? clock : SystemClockSeconds;
  seedRandom = seed != nullptr ? seed : SeedBuiltIn;
  nextRandom = next != nullptr ? next : NextBuiltIn;
  lastSeeding = -1;
}

int32_t DrawAnonymousSeatOrder(char* order) {
  const int judges = block::Live->JudgeCount;
  if (block::LoadedCategory->CAT_ANOJDG == 1 && judges > 0) {
    // A drawn order must survive later calls, or each new print would shuffle the judges again.
    if (order[0] != '\0') return 0;
    const int n = judges < ORDER_LENGTH - 1 ? judges : ORDER_LENGTH - 1;
    for (int p = 0; p < ORDER_LENGTH; ++p) order[p] = p < n ? NO_JUDGE : static_cast<char>('a' + p);
    const int64_t now = clockSeconds();
    // Seeding twice with the same second would give two segments the same order.
    if (now != lastSeeding) {
      seedRandom(static_cast<uint32_t>(now));
      lastSeeding = now;
    }
    for (int p = 0; p < n; ++p) {
      bool taken = true;
      // Draws again until the letter is new among positions 0 to p-1. With n = 3 the draws b, b,
      // a, c give "bac", followed by d to n and the grave accent. A replacement generator must
      // reach all n remainders, or this loop does not end.
      while (taken) {
        order[p] = static_cast<char>('a' + nextRandom() % static_cast<uint32_t>(n));
        taken = false;
        for (int q = 0; q < p; ++q) taken = taken || order[q] == order[p];
      }
    }
    order[ORDER_LENGTH - 1] = NO_JUDGE;
    order[ORDER_LENGTH] = '\0';
    return 1;
  }
  for (int p = 0; p < ORDER_LENGTH - 1; ++p) order[p] = static_cast<char>('a' + p);
  order[ORDER_LENGTH - 1] = NO_JUDGE;
  order[ORDER_LENGTH] = '\0';
  return 0;
}

}  // namespace skx::outputs
