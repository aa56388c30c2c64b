#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Event.h"

// Every allocation of this program is counted, so a raise shows what it allocates.
#include "bench/CountedAllocations.h"

using holdout::bench::allocations;

namespace {

struct Listener {
    int heard = 0;
    void Hear(int value) { heard += value; }
};

// A battle event with three listeners, raised as the hub raises its notices.
void RaiseWithThreeHandlers(benchmark::State& state) {
    engine::Event<int> event;
    Listener listeners[3];
    for (Listener& listener : listeners) {
        event.Add(&listener, &Listener::Hear);
    }
    const long before = allocations.load();
    long raises = 0;
    for (auto _ : state) {
        event.Raise(1);
        ++raises;
    }
    state.counters["allocs_per_raise"] = static_cast<double>(allocations.load() - before) / static_cast<double>(raises);
    benchmark::DoNotOptimize(listeners[0].heard);
}
BENCHMARK(RaiseWithThreeHandlers);

}  // namespace
