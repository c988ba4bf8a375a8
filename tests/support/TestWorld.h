#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/ui/EventSystem.h"

// A fresh engine per test: virtual clock, seeded random stream, temporary data folder, and an
// in-memory local backend seeded from content/backend behind svc::backend::Client::Default().
class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr float kFrame = 1.0f / 60.0f;
    void RunFrames(int n, float dt = kFrame);
    void RunSeconds(float seconds, float dt = kFrame);
    // Runs frames until pred is true or maxFrames pass; answers pred's last value.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600, float dt = kFrame);
    // Loads a scene alone and runs frames until it is loaded.
    bool OpenScreen(const std::string& sceneName, int maxFrames = 60);
    eng::GameObject* FindObject(const std::string& path) { return eng::Find(path); }
    // Clicks the centre of the object at path through the UI hit test, as a player would. True when
    // the click reached that object or one of its descendants (false when something covers it, or
    // when there is no such active object).
    // 3D objects (a bingo card) take the click when no UI element covers them.
    bool Click(const std::string& path);
    // Clicks where a world point shows through the main camera (one tile of a 3D card), through the
    // same hit test. Answers what was hit.
    eng::GameObject* ClickWorldPoint(eng::Vector3 world) { return eng::ui::ClickWorldPoint(world); }

    std::filesystem::path dataDir;
    // The virtual device clock's UTC time at frame 0.
    static inline const eng::DateTime kClockStart{2026, 6, 1, 12, 0, 0, eng::DateTimeKind::Utc};
    // Replaces the local backend with a fresh in-memory one (SetUp calls it); content download
    // addresses start with contentBaseUrl when one is given.
    void InstallBackend(const std::string& contentBaseUrl = "");
    std::shared_ptr<svc::backend::LocalServer> backend;
};
