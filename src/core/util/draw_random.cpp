/*
 * Draws numbers through one replaceable source, which is created at its first use. Both the
 * program's source and the seeded ones wrap a 64-bit Mersenne Twister.
 */
#include "core/util/draw_random.h"

#include <memory>
#include <random>
#include <utility>

namespace skx {
namespace {

// uniform_int_distribution rejects the generator's surplus values, so every
// number of the range is equally likely.
DrawSource GeneratorSource(std::shared_ptr<std::mt19937_64> generator) {
  // Copies of the returned source share one generator through the pointer, so they continue a
  // single sequence instead of repeating it.
  return [generator = std::move(generator)](uint32_t bound) {
    return std::uniform_int_distribution<uint32_t>(0, bound - 1)(*generator);
  };
}

DrawSource ProgramSource() {
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
  return GeneratorSource(std::make_shared<std::mt19937_64>(seed));
}

DrawSource& CurrentSource() {
  static DrawSource source = ProgramSource();
  return source;
}

}  // namespace

uint32_t DrawBelow(uint32_t bound) {
  // With bound 0, the source's bound - 1 would wrap round to the largest uint32_t.
  if (bound == 0) return 0;
  return CurrentSource()(bound);
}

DrawSource SetDrawSource(DrawSource source) {
  DrawSource previous = std::move(CurrentSource());
  CurrentSource() = source ? std::move(source) : ProgramSource();
  return previous;
}

DrawSource SeededDrawSource(uint64_t seed) {
  return GeneratorSource(std::make_shared<std::mt19937_64>(seed));
}

}  // namespace skx
