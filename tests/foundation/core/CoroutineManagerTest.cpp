/*
 * Checks the single host object that runs coroutines for code without an object of its own. Inst
 * returns the host it knows, takes one supplied by a scene, or creates COROUTINE_MANAGER. The host
 * and its routines live on through scene changes, but an engine reset clears the stored instance
 * and the next call makes a new one.
 */
#include "foundation/core/CoroutineManager.h"

#include "tests/support/TestWorld.h"

namespace {
class CoroutineManagerTest : public TestWorld {
protected:
    int ticks = 0;
    void SetUp() override {
        TestWorld::SetUp();
        eng::SceneRegistry::Register("scene_one", [] { eng::GameObject::Create("one"); });
        eng::SceneRegistry::Register("scene_two", [] { eng::GameObject::Create("two"); });
    }
    static int CountNamed(const std::string& name) {
        // Counts root objects by name, so a duplicate host would be noticed.
        int n = 0;
        for (auto* root : eng::AllRootObjects())
            if (root->name == name) ++n;
        return n;
    }
};

eng::Routine CountFrames(int* ticks) {
    // The loop has no end, so the count goes up once a frame for as long as the host runs it.
    for (;;) {
        ++*ticks;
        co_await eng::NextFrame();
    }
}
}  // namespace

TEST_F(CoroutineManagerTest, OneHostIsCreatedAndSurvivesSceneChanges) {
    ASSERT_TRUE(OpenScreen("scene_one"));
    EXPECT_FALSE(CoroutineManager::instance);
    CoroutineManager* host = CoroutineManager::Inst();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name, "COROUTINE_MANAGER");
    EXPECT_EQ(CoroutineManager::Inst(), host);
    EXPECT_EQ(CountNamed("COROUTINE_MANAGER"), 1);
    eng::Ref<CoroutineManager> ref(host);

    host->StartCoroutine(CountFrames(&ticks));
    ASSERT_TRUE(OpenScreen("scene_two"));
    // The old scene's object is gone, which proves that the scene really was replaced.
    EXPECT_EQ(eng::Find("one"), nullptr);
    ASSERT_TRUE(ref);
    EXPECT_EQ(CoroutineManager::Inst(), host);
    EXPECT_EQ(CountNamed("COROUTINE_MANAGER"), 1);
    // Read after the change, so the three further ticks come from the new scene alone.
    const int before = ticks;
    RunFrames(3);
    EXPECT_EQ(ticks, before + 3);  // its routine runs on across the change
}

TEST_F(CoroutineManagerTest, AHostSuppliedByASceneIsTaken) {
    eng::SceneRegistry::Register("scene_with_host",
                                 [] { eng::GameObject::Create("Services")->AddComponent<CoroutineManager>(); });
    ASSERT_TRUE(OpenScreen("scene_with_host"));
    CoroutineManager* host = CoroutineManager::Inst();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name, "Services");
    // Taking the scene's host must not create a second one beside it.
    EXPECT_EQ(CountNamed("COROUTINE_MANAGER"), 0);
    ASSERT_TRUE(OpenScreen("scene_one"));
    EXPECT_EQ(CoroutineManager::Inst(), host);
}

TEST_F(CoroutineManagerTest, AnEngineResetForgetsTheHost) {
    CoroutineManager::Inst();
    eng::Engine::Reset();
    EXPECT_FALSE(CoroutineManager::instance);
    EXPECT_NE(CoroutineManager::Inst(), nullptr);
    // One host, not two: the reset also removed the old object.
    EXPECT_EQ(CountNamed("COROUTINE_MANAGER"), 1);
}
