/*
 * Measures the tween system by calling its Update directly after setup, without running engine
 * frames, so the other systems add nothing to the timings. One benchmark holds a constant load of
 * endless tweens, the other includes creation and completion in each iteration.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/loop/Engine.h"
#include "platform/tween/TweenSystem.h"

using namespace Platform;

namespace {

// One update pass over 1,000 running tweens (moves, rotations, scales, jumps and number tweens on 1,000
// objects; endless yoyo loops so the count stays constant).
void BM_Update1000ConcurrentTweens(benchmark::State& state) {
    Engine engine;
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    // One slot for each number tween: i = 4 takes slot 0 and i = 999 takes slot 199. The setters
    // keep pointers into the vector, so it must not be resized while they run.
    std::vector<float> values(200, 0.0f);
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = GameObject::Create("t");
        Transform& t = o->transform();
        const float f = static_cast<float>(i);
        switch (i % 5) {
            // Durations range from 1.0 s at i = 0 to 1.995 s at i = 995, so the moves do not all
            // turn round in the same pass.
            case 0: Tween::Move(t, {f, 1, 2}, 1.0f + f * 0.001f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::Rotate(t, {0, 180, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo); break;
            case 2: Tween::Scale(t, 2.0f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
            case 3: Tween::Jump(t, {0, 0, 3}, 1.0f, 1, 0.8f).SetLoops(-1, LoopType::Yoyo); break;
            default: {
                float* v = &values[static_cast<size_t>(i / 5)];
                Tween::Float(0, 1, 1.2f, [v](float x) { *v = x; }).SetLoops(-1, LoopType::Yoyo);
            }
        }
    }
    // The first pass over new tweens is left untimed.
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    for (auto _ : state) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_Update1000ConcurrentTweens)->Unit(benchmark::kMicrosecond);

// Churn: each iteration starts 1,000 short tweens and runs them to completion (6 frames), with a completion
// callback each.
void BM_Start1000TweensAndFinishThem(benchmark::State& state) {
    Engine engine;
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(GameObject::Create("t"));
    int completed = 0;
    for (auto _ : state) {
        for (GameObject* o : objects)
            Tween::Move(o->transform(), {1, 0, 0}, 0.1f).OnComplete([&completed] { ++completed; });
        // 0.1 s is six steps of 1/60 s; the seventh leaves room for rounding, so no tween carries
        // over into the next iteration.
        for (int f = 0; f < 7; ++f) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_Start1000TweensAndFinishThem)->Unit(benchmark::kMicrosecond);

}  // namespace
