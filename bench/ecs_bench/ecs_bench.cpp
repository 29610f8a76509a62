// Entity framework costs per entity. Records hold one float each; every entity of an iteration
// benchmark carries every record its filter includes. Items processed = entities touched.
#include "platform/ecs/EcsWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace wb;

struct A {
    float v;
};
struct B {
    float v;
};
struct C {
    float v;
};
struct D {
    float v;
};

/// `count` entities carrying A and B, and C as well when `withC`.
std::vector<EcsEntity> Spawn(EcsWorld& world, int count, bool withC = true) {
    std::vector<EcsEntity> made;
    made.reserve(count);
    for (int i = 0; i < count; ++i) {
        EcsEntity e = world.NewEntity();
        e.Add<A>().v = 1;
        e.Add<B>().v = 2;
        if (withC)
            e.Add<C>().v = 3;
        made.push_back(e);
    }
    return made;
}

void DestroyAll(std::vector<EcsEntity>& entities) {
    for (const EcsEntity& e : entities)
        e.Destroy();
    entities.clear();
}

void BM_EcsCreate2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    std::vector<EcsEntity> made = Spawn(world, n, false); // warm-up: the timed runs reuse ids and slots
    DestroyAll(made);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            EcsEntity e = world.NewEntity();
            e.Add<A>().v = 1;
            e.Add<B>().v = 2;
            made.push_back(e);
        }
        state.PauseTiming();
        DestroyAll(made);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_EcsDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    std::vector<EcsEntity> made;
    for (auto _ : state) {
        state.PauseTiming();
        made = Spawn(world, n, false); // the old buffer is freed here, outside the timing
        state.ResumeTiming();
        for (const EcsEntity& e : made)
            e.Destroy();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Attaching D moves the entity into the one filter over it; removing moves it back out.
void BM_EcsAttachRemove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    const std::vector<EcsEntity> made = Spawn(world, n);
    for (auto _ : state) {
        for (const EcsEntity& e : made) {
            e.Add<D>().v = 4;
            e.Del<D>();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_EcsIterate1(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    Spawn(world, n);
    auto& filter = world.GetFilter<EcsFilter<Inc<A>>>();
    for (auto _ : state) {
        for (int i : filter)
            filter.Get<A>(i).v += 1.0f;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}

void BM_EcsIterate2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    Spawn(world, n);
    auto& filter = world.GetFilter<EcsFilter<Inc<A, B>>>();
    for (auto _ : state) {
        for (int i : filter) {
            auto& a = filter.Get<A>(i);
            auto& b = filter.Get<B>(i);
            a.v += b.v;
            b.v += 1.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}

void BM_EcsIterate3(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    Spawn(world, n);
    auto& filter = world.GetFilter<EcsFilter<Inc<A, B, C>>>();
    for (auto _ : state) {
        for (int i : filter) {
            auto& a = filter.Get<A>(i);
            auto& b = filter.Get<B>(i);
            auto& c = filter.Get<C>(i);
            a.v += b.v;
            b.v += c.v;
            c.v += 1.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}

// Every other entity also carries the excluded D, so the iterated records are interleaved with others.
void BM_EcsIterate2Exclude1(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    for (int i = 0; i < 2 * n; ++i) {
        EcsEntity e = world.NewEntity();
        e.Add<A>().v = 1;
        e.Add<B>().v = 2;
        if (i % 2 == 1)
            e.Add<D>();
    }
    auto& filter = world.GetFilter<EcsFilter<Inc<A, B>, Exc<D>>>();
    for (auto _ : state) {
        for (int i : filter) {
            auto& a = filter.Get<A>(i);
            auto& b = filter.Get<B>(i);
            a.v += b.v;
            b.v += 1.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * filter.GetEntitiesCount());
}

// Each visited entity gets D, which excludes it from the iterated filter: the move is queued and
// applied when the loop ends. The timed part includes applying the queue.
void BM_EcsIterateWhileMoving(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EcsWorld world;
    const std::vector<EcsEntity> made = Spawn(world, n);
    auto& filter = world.GetFilter<EcsFilter<Inc<A, B>, Exc<D>>>();
    for (auto _ : state) {
        for (int i : filter) {
            auto& a = filter.Get<A>(i);
            auto& b = filter.Get<B>(i);
            a.v += b.v;
            b.v += 1.0f;
            filter.GetEntity(i).Add<D>().v = a.v;
        }
        state.PauseTiming();
        for (const EcsEntity& e : made)
            e.Del<D>();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The floor: the work of BM_EcsIterate2 over two plain arrays.
void BM_RawIterate2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<A> as(n, A{1});
    std::vector<B> bs(n, B{2});
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            as[i].v += bs[i].v;
            bs[i].v += 1.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

#define WB_ECS_BENCH(name) BENCHMARK(name)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond)

WB_ECS_BENCH(BM_EcsCreate2);
WB_ECS_BENCH(BM_EcsDestroy);
WB_ECS_BENCH(BM_EcsAttachRemove);
WB_ECS_BENCH(BM_EcsIterate1);
WB_ECS_BENCH(BM_EcsIterate2);
WB_ECS_BENCH(BM_EcsIterate3);
WB_ECS_BENCH(BM_EcsIterate2Exclude1);
WB_ECS_BENCH(BM_EcsIterateWhileMoving);
WB_ECS_BENCH(BM_RawIterate2);

} // namespace

BENCHMARK_MAIN();
