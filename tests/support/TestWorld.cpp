/*
 * Gives each test a clean engine, backend, clock and data folder, and helpers to advance frames
 * and click. SetUp resets the shared engine and run state first, then installs the backend, the
 * temporary folder and the virtual clock; TearDown undoes these. The helpers move time only by
 * ticking the engine, so the device clock follows the frames rather than real time.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>

#include <atomic>

#include "tests/support/GameRunState.h"

#include "platform/io/DateTime.h"
#include "platform/io/Http.h"
#include "platform/ui/EventSystem.h"
#include "platform/services/backend/Client.h"

void TestWorld::SetUp() {
    eng::Engine::Reset();
    // After the engine's reset: objects destroyed there may still have written run state.
    ResetGameRunState();
    eng::SceneRegistry::Clear();
    eng::PrefabRegistry::Clear();
    // A fixed seed makes random draws repeat from run to run.
    eng::Random::InitState(12345);
    eng::Random::ClearScript();
    InstallBackend();
    eng::Log::ClearRecent();
    eng::ui::ClearQueuedInput();
    eng::ui::ResetPointer();
    eng::Application::SetSafeArea(std::nullopt);
    static std::atomic<int> counter{0};
    // The process id separates test binaries running at once, and the counter separates tests
    // within one process.
    dataDir = std::filesystem::temp_directory_path() /
              ("tollymere-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Application::SetPersistentDataPath(dataDir.string());
    // The device clock runs with the engine's unscaled time from a fixed start, in UTC.
    eng::DeviceClock::SetUtcOffset(eng::TimeSpan(0));
    // Ticks are 100 nanoseconds, so microseconds are multiplied by 10: one second is 1,000,000
    // microseconds, or 10,000,000 ticks after kClockStart.
    eng::DeviceClock::SetUtcNowSource(
        [] { return eng::DateTime(kClockStart.Ticks() + eng::Time::unscaledTimeUs() * 10, eng::DateTimeKind::Utc); });
}

void TestWorld::InstallBackend(const std::string& contentBaseUrl) {
    // Static, so the seed file is loaded once per process; each backend gets its own copy through
    // options.
    static const nlohmann::json seed =
        svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    svc::backend::LocalServer::Options options;
    options.seed = seed;
    options.randomSeed = 20240101;
    options.contentBaseUrl = contentBaseUrl;
    backend = std::make_shared<svc::backend::LocalServer>(std::move(options));
    auto& client = svc::backend::Client::Default();
    client.SetTransport(backend);
    if (seed.contains("titleId") && seed["titleId"].is_string()) client.SetTitleId(seed["titleId"]);
}

void TestWorld::TearDown() {
    eng::Engine::Reset();
    ResetGameRunState();
    eng::Http::SetResponder(nullptr);
    svc::backend::Client::Default().SetTransport(nullptr);
    backend.reset();
    // With an error code, a failed removal does not throw, and the clock is still restored below.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    eng::DeviceClock::ResetToReal();
}

void TestWorld::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) eng::Engine::Tick(dt);
}

void TestWorld::RunSeconds(float seconds, float dt) {
    // The end is fixed in whole microseconds and only whole frames run, so the last one may pass
    // it.
    int64_t end = eng::Time::unscaledTimeUs() + static_cast<int64_t>(seconds * 1e6);
    while (eng::Time::unscaledTimeUs() < end) eng::Engine::Tick(dt);
}

bool TestWorld::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        eng::Engine::Tick(dt);
    }
    // Checks once more after the last tick, so a condition met by that frame counts, and maxFrames
    // of 0 still tests once.
    return pred();
}

bool TestWorld::OpenScreen(const std::string& sceneName, int maxFrames) {
    auto op = eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Single);
    RunUntil([&] { return op->isDone(); }, maxFrames);
    return op->isDone() && !op->failed();
}

bool TestWorld::Click(const std::string& path) {
    eng::GameObject* go = eng::Find(path);
    if (!go) {
        eng::Log::Warning("Click: no active object at " + path);
        return false;
    }
    eng::GameObject* hit = eng::ui::Click(go);
    // The hit may be a child, such as a button's label, so descendants count as well.
    return hit && hit->transform()->IsChildOf(go->transform());
}
