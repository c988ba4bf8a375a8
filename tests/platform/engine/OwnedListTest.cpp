#include "platform/engine/OwnedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "tests/support/TestWorld.h"

namespace {

// Writes its name into a shared list when destroyed.
struct Noted {
    Noted(std::string n, std::vector<std::string>& out) : name(std::move(n)), gone(&out) {}
    ~Noted() { gone->push_back(name); }
    std::string name;
    std::vector<std::string>* gone;
};

TEST(OwnedListTest, ReadsAsPlainPointersHandsOwnershipOnThroughTakeAndDestroysTheRestFirstToLast) {
    std::vector<std::string> gone;
    {
        eng::OwnedList<Noted> list;
        for (const char* n : {"a", "b", "c"}) list.push_back(std::make_unique<Noted>(n, gone));
        list.Insert(99, std::make_unique<Noted>("d", gone));  // clamped to the end
        ASSERT_EQ(list.size(), 4u);
        std::vector<std::string> walked;
        for (Noted* n : list) walked.push_back(n->name);
        EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "d"}));
        EXPECT_EQ(list.front()->name, "a");
        EXPECT_EQ(list.back()->name, "d");
        EXPECT_EQ(list.IndexOf(list[2]), 2u);

        std::unique_ptr<Noted> b = list.Take(list[1]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(list.Take(b.get()), nullptr) << "no longer listed";
        EXPECT_EQ(list.IndexOf(b.get()), list.size());
        EXPECT_TRUE(gone.empty()) << "taking destroys nothing";
        list.Insert(0, std::move(b));
        EXPECT_EQ(list.front()->name, "b");
        const std::vector<Noted*> snapshot = list.Snapshot();
        EXPECT_EQ(snapshot.size(), 4u);
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"b", "a", "c", "d"}));
}

class OwnedHierarchyTest : public TestWorld {};

// A child moved to another parent, or kept across loads, goes with its new owner and not its old one.
TEST_F(OwnedHierarchyTest, AMovedObjectOutlivesItsOldParentAndADestroyedOneCannotBeMoved) {
    auto* oldParent = eng::GameObject::Create("Old");
    auto* newParent = eng::GameObject::Create("New");
    auto* child = eng::GameObject::Create("Child", oldParent->transform());
    eng::GameObject::Create("Grandchild", child->transform());
    eng::Ref<eng::GameObject> keep(child);
    child->transform()->SetParent(newParent->transform());
    EXPECT_EQ(oldParent->transform()->childCount(), 0);
    eng::Destroy(oldParent);
    RunFrames(1);
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->transform()->parent(), newParent->transform());
    EXPECT_EQ(keep->transform()->GetChild(0)->gameObject()->name, "Grandchild");

    // Back to the scene's roots, then into the kept objects.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->scene()->roots.back(), child);
    eng::DontDestroyOnLoad(child);
    EXPECT_EQ(child->scene()->name, "DontDestroyOnLoad");
    EXPECT_EQ(child->scene()->roots.IndexOf(child), 0u);

    // An object destroyed at once has left every list: moving it is refused, and nothing else changes.
    auto* gone = eng::GameObject::Create("Gone", newParent->transform());
    eng::DestroyImmediate(gone);
    gone->transform()->SetParent(newParent->transform());
    EXPECT_TRUE(eng::Log::Contains("already destroyed"));
    EXPECT_EQ(newParent->transform()->childCount(), 0);
    RunFrames(1);
}

}  // namespace
