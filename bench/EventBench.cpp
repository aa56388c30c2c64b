#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Event.h"

// Every allocation of this program is counted, so a raise shows what it allocates.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// Kept out of line: inlined, the compiler pairs malloc and free with new and delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
