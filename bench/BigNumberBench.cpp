// Cost of one BigNumber add, multiply, compare and display, the operations a coin counter runs every frame.
#include <array>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "game/foundation/economy/BigNumber.h"

namespace {

// Operands across thousands groups and splits, so that normalisation and exponent gaps vary as in play.
std::array<game::BigNumber, 8> MakeOperands() {
  return {game::BigNumber(1.5, 3), game::BigNumber(999.5, 0),    game::BigNumber(5, 4),     game::BigNumber(50, 3),
          game::BigNumber(2.5, 6), game::BigNumber(123.456, 12), game::BigNumber(7.25, 40), game::BigNumber(250, -3)};
}

void BM_BigNumberAdd(benchmark::State& state) {
  const auto operands = MakeOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const game::BigNumber sum = operands[i & 7] + operands[(i + 3) & 7];
    benchmark::DoNotOptimize(sum);
    ++i;
  }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberMultiply(benchmark::State& state) {
  const auto operands = MakeOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const game::BigNumber product = operands[i & 7] * operands[(i + 3) & 7];
    benchmark::DoNotOptimize(product);
    ++i;
  }
}
BENCHMARK(BM_BigNumberMultiply);

void BM_BigNumberCompare(benchmark::State& state) {
  const auto operands = MakeOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const bool atLeast = operands[i & 7] >= operands[(i + 3) & 7];
    benchmark::DoNotOptimize(atLeast);
    ++i;
  }
}
BENCHMARK(BM_BigNumberCompare);

void BM_BigNumberToString(benchmark::State& state) {
  const auto operands = MakeOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = operands[i & 7].ToString();
    benchmark::DoNotOptimize(text);
    ++i;
  }
}
BENCHMARK(BM_BigNumberToString);

}  // namespace
