// The engine core on its own: frames over a tree of ticking behaviours, component searches down a
// deep hierarchy, and building and destroying object trees through templates.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace {

struct Ticker : eng::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
};

struct Marker : eng::Component {};

struct Waiter : eng::Behaviour {
    int wakes = 0;
    void Start() override { StartCoroutine(Loop()); }
    eng::Routine Loop() {
        for (;;) {
            co_await eng::NextFrame();
            ++wakes;
        }
    }
};

// A tree of fanout^depth leaves below one root, every object carrying a Ticker.
eng::GameObject* BuildTree(int depth, int fanout, eng::Transform* parent = nullptr) {
    auto* g = eng::GameObject::Create("node", parent);
    g->AddComponent<Ticker>();
    if (depth > 0)
        for (int i = 0; i < fanout; ++i) BuildTree(depth - 1, fanout, g->transform());
    return g;
}

void BM_FrameWithBehaviours(benchmark::State& state) {
    eng::Engine::Reset();
    BuildTree(3, static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) eng::GameObject::Create("waiter")->AddComponent<Waiter>();
    eng::Engine::TickUs(16667);
    for (auto _ : state) eng::Engine::TickUs(16667);
    state.SetItemsProcessed(state.iterations());
    eng::Engine::Reset();
}

void BM_FindComponentInDeepTree(benchmark::State& state) {
    eng::Engine::Reset();
    eng::GameObject* root = BuildTree(4, 5);
    eng::Transform* leaf = root->transform();
    while (leaf->childCount() > 0) leaf = leaf->GetChild(leaf->childCount() - 1);
    leaf->gameObject()->AddComponent<Marker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->GetComponentInChildren<Marker>());
        benchmark::DoNotOptimize(root->GetComponentsInChildren<Ticker>().size());
        benchmark::DoNotOptimize(leaf->gameObject()->GetComponentInParent<Ticker>());
    }
    eng::Engine::Reset();
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
    eng::Engine::Reset();
    eng::Prefab prefab{"tree", [] { return BuildTree(2, 6); }};
    eng::GameObject* holder = eng::GameObject::Create("holder");
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            eng::GameObject* g = eng::Instantiate(prefab, holder->transform());
            g->transform()->SetAsFirstSibling();
            eng::Destroy(g);
        }
        eng::Engine::TickUs(16667);
    }
    state.SetItemsProcessed(state.iterations() * 10);
    eng::Engine::Reset();
}

}  // namespace

// The argument is the fanout of a three-level tree (1 + f + f^2 + f^3 ticking objects).
BENCHMARK(BM_FrameWithBehaviours)->Arg(4)->Arg(8);
BENCHMARK(BM_FindComponentInDeepTree);
BENCHMARK(BM_InstantiateAndDestroy);
