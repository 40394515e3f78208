// A million questions from each maker of the mathematics area. Every reseed
// takes the next seed of a fixed sequence, so the questions vary as they would
// over a child's session and the runs are the same each time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "activities/math/LongSequence.h"
#include "activities/math/NumberQuestions.h"
#include "activities/math/PatternBanks.h"
#include "platform/Random.h"

namespace {

// Every benchmark runs exactly this many iterations, so each maker produces a million questions.
constexpr int kQuestions = 1000000;

// Replaces the random source with a sequence that starts at seed 1: each reseed gets seed *
// 2654435761 + 12345, wrapped to 32 bits. The first value is 2654448106.
void SeedRuns() {
  platform::ResetRandom();
  platform::SetRandomizeSource([seed = std::uint32_t{1}]() mutable {
    seed = seed * 2654435761u + 12345u;
    return seed;
  });
}

template <class Maker>
void RunMaker(benchmark::State& state, Maker maker) {
  SeedRuns();
  for (auto _ : state) {
    maker();
    benchmark::DoNotOptimize(math::CurrentQuestion());
    benchmark::DoNotOptimize(math::CurrentPattern());
  }
  state.SetItemsProcessed(state.iterations());
  // Restores the default source so a later benchmark does not inherit this one's sequence.
  // SeedRuns resets it at the start as well.
  platform::ResetRandom();
}

// round changes the arguments on every question: the third cycles from 0 to 10 and the fourth
// through 20, 30, 40, 50 and 60. For example, round 1 gives 1 and 30.
void Compare(benchmark::State& state) {
  int round = 0;
  RunMaker(state, [&] {
    ++round;
    math::MakeCompareQuestion(0, 100, round % 11, 10 * (2 + round % 5));
  });
}

void Counting(benchmark::State& state) {
  RunMaker(state, [] { math::MakeCountingQuestion(19, 21); });
}

void Sequence(benchmark::State& state) {
  int round = 0;
  // The third argument alternates 1, 0, 1, … from the first question on.
  RunMaker(state, [&] { math::MakeSequenceQuestion(0, 71, ++round % 2); });
}

void NumberPick(benchmark::State& state) {
  RunMaker(state, [] { benchmark::DoNotOptimize(math::MakeNumberPickQuestion()); });
}

void Arithmetic(benchmark::State& state) {
  RunMaker(state, [] { math::MakeArithmeticQuestion(10); });
}

void Observation(benchmark::State& state) {
  RunMaker(state, [] { math::PickObservationQuestion(); });
}

void Pattern(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int range = static_cast<int>(state.range(1));
  RunMaker(state, [&] { math::MakePatternQuestion(level, range); });
}

void LongSequence(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int range = static_cast<int>(state.range(1));
  // The reference is taken once. Before each question, terms 6 and 7 are set back to AbsentTerm,
  // so every call starts from the same marked state.
  auto& terms = math::CurrentPattern().PatternTerms;
  RunMaker(state, [&] {
    terms[6] = math::AbsentTerm;
    terms[7] = math::AbsentTerm;
    math::MakeLongSequence(level, range);
  });
}

}  // namespace

BENCHMARK(Compare)->Iterations(kQuestions);
BENCHMARK(Counting)->Iterations(kQuestions);
BENCHMARK(Sequence)->Iterations(kQuestions);
BENCHMARK(NumberPick)->Iterations(kQuestions);
BENCHMARK(Arithmetic)->Iterations(kQuestions);
BENCHMARK(Observation)->Iterations(kQuestions);
// ArgsProduct registers one benchmark for each pair of level 1 or 2 and range 0, 20, 100 or 1000:
// eight in all.
BENCHMARK(Pattern)
    ->ArgNames({"level", "range"})
    ->ArgsProduct({{1, 2}, {0, 20, 100, 1000}})
    ->Iterations(kQuestions);
// Four runs: level 1 or 2, with range 100 or 1000.
BENCHMARK(LongSequence)
    ->ArgNames({"level", "range"})
    ->ArgsProduct({{1, 2}, {100, 1000}})
    ->Iterations(kQuestions);
