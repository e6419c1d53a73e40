/*
 * Times two costs of the scene layer: a frame that updates 1,000 one-component objects, and a
 * cycle that instantiates 1,000 two-object hierarchies, destroys them and runs a frame. Both
 * prepare their engine before the timed loop and reuse it in every iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/loop/Engine.h"

using namespace Platform;

namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override {
        angle += Time::deltaTime();
        transform().SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) GameObject::Create("o")->AddComponent<Spinner>();
    // Untimed, so whatever the engine does only for new objects stays out of the measurement.
    engine.RunFrame(1.0f / 60.0f);
    for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects);

void BM_Instantiate1000AndDestroy(benchmark::State& state) {
    Engine engine;
    engine.world().templates().Register("Bench/Runner", [] {
        GameObject* root = GameObject::Create("runner");
        root->AddComponent<Spinner>();
        GameObject::Create("body")->transform().SetParent(&root->transform());
        return root;
    });
    std::vector<GameObject*> made;
    made.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) made.push_back(Instantiate("Bench/Runner", {0, 0, float(i)}, {1, 0, 0, 0}));
        for (GameObject* o : made) Destroy(o);
        made.clear();
        // Belongs to the timed cycle, so destruction work left to the frame is counted too.
        engine.RunFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Instantiate1000AndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
