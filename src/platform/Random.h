#pragma once
// The one process-wide random generator. Draws follow the classic linear
// congruential generator so that a seed gives the same sequence everywhere;
// tests may queue the next draws to reproduce a worked example exactly.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A whole number uniformly in 0..n-1; 0 when n <= 0.
int Random(int n);
// A whole number in min(from,to) .. max(from,to)-1 from one draw of
// Random(|to-from|); RandomRange(a, a) is a.
int RandomRange(int from, int to);
// A real number in [0, 1).
double RandomReal();

// Reseeds from the seed source (the wall clock unless a runner set another).
void Randomize();
void SetRandSeed(std::uint32_t seed);
std::uint32_t RandSeed();
void SetRandomizeSource(std::function<std::uint32_t()> source);

// The next draws of Random/RandomRange return these values (taken modulo n
// when out of range, so a queued draw can never index outside a list).
void QueueDraws(const std::vector<int>& values);
void ClearQueuedDraws();
std::size_t QueuedDrawCount();

// Back to the start-of-program state: fixed seed, no queue, clock source.
void ResetRandom();

}  // namespace platform
