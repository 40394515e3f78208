/*
 * Keeps the seed, a queue of forced draws and an optional seed source in one function-local
 * static. Random and RandomRange take a queued value first; otherwise they step the seed and scale
 * it into range.
 */
#include "platform/Random.h"

#include <chrono>
#include <deque>

namespace platform {
namespace {

struct RandomState {
  std::uint32_t seed = 0;
  std::deque<int> queued;
  std::function<std::uint32_t()> source;
};

RandomState& State() {
  static RandomState state;
  return state;
}

std::uint32_t ClockSeed() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

bool TakeQueued(int n, int& value) {
  auto& queue = State().queued;
  if (queue.empty()) return false;
  value = queue.front();
  queue.pop_front();
  if (n <= 0) {
    value = 0;
  } else {
    // C++ % keeps the sign of the left side, so a queued -3 with n 5 first gives -3, then 2.
    value %= n;
    if (value < 0) value += n;
  }
  return true;
}

}  // namespace

int Random(int n) {
  int value = 0;
  // A queued draw returns before the seed steps, so queued values leave the sequence that follows
  // unchanged.
  if (TakeQueued(n, value)) return value;
  auto& seed = State().seed;
  seed = seed * 134775813u + 1u;
  // The seed steps even when n <= 0, so Random(0) still moves the sequence on.
  if (n <= 0) return 0;
  // Keeps the high word of seed times n: seed 0x80000000 with n 10 gives 5, always below n.
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

int RandomRange(int from, int to) {
  int low = from < to ? from : to;
  int span = from < to ? to - from : from - to;
  return Random(span) + low;
}

// Never takes queued draws.
double RandomReal() {
  auto& seed = State().seed;
  seed = seed * 134775813u + 1u;
  return static_cast<double>(seed) / 4294967296.0;
}

void Randomize() {
  auto& state = State();
  state.seed = state.source ? state.source() : ClockSeed();
}

void SetRandSeed(std::uint32_t seed) {
  State().seed = seed;
}
std::uint32_t RandSeed() {
  return State().seed;
}
void SetRandomizeSource(std::function<std::uint32_t()> source) {
  State().source = std::move(source);
}

void QueueDraws(const std::vector<int>& values) {
  State().queued.insert(State().queued.end(), values.begin(), values.end());
}
void ClearQueuedDraws() {
  State().queued.clear();
}
std::size_t QueuedDrawCount() {
  return State().queued.size();
}

void ResetRandom() {
  State() = RandomState{};
}

}  // namespace platform
