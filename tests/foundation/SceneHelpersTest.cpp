/*
 * Builds one small object tree per test and checks the static scene helpers on it: tree searches,
 * parenting with a reset, copying local transforms, destruction and list filling. The search
 * helpers leave their last result in static fields of KXUtils, so the order of calls within a test
 * matters. Application::isPlaying is shared too: it decides whether an object is destroyed at once
 * or at the end of the frame, and whether components meant for authoring remove their object.
 */
#include "foundation/core/AutoDestroyOnPlay.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/GenericRemoveOnPlay.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabHolder.h"
#include "tests/support/TestWorld.h"

using eng::GameObject;

namespace {
class SceneHelpersTest : public TestWorld {
protected:
    // root
    //   a
    //     x
    //   x
    //     y
    GameObject* root = nullptr;
    // Two nodes carry the name "x": ax sits under a, x directly under the root. The duplicate is
    // what lets the search tests tell a first match from a last one.
    GameObject *a = nullptr, *ax = nullptr, *x = nullptr, *xy = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        root = GameObject::Create("root");
        a = GameObject::Create("a", root->transform());
        ax = GameObject::Create("x", a->transform());
        x = GameObject::Create("x", root->transform());
        xy = GameObject::Create("y", x->transform());
        // Play mode is on for every test here; a test that needs authoring behaviour switches it
        // off partway through.
        eng::Application::isPlaying = true;
    }
};
}  // namespace

TEST_F(SceneHelpersTest, TreeWalksAreDepthFirst) {
    EXPECT_EQ(KXUtils::GetChildGO(root, "x"), x);  // the last one in depth-first order
    EXPECT_EQ(KXUtils::foundTransformGO.Get(), x);
    EXPECT_EQ(KXUtils::GetChildGO(root, "nothing"), nullptr);
    EXPECT_EQ(KXUtils::GetChildGOList(root, "x"), (std::vector<GameObject*>{ax, x}));
    EXPECT_EQ(KXUtils::GetAllChildGameObjects(root, true), (std::vector<GameObject*>{root, a, ax, x, xy}));
    EXPECT_EQ(KXUtils::GetAllChildGameObjects(root, false), (std::vector<GameObject*>{a, ax, x, xy}));
    // Matches the second call (4 objects without the root), not 5 + 4, so the shared list is
    // refilled and not appended to.
    EXPECT_EQ(KXUtils::gameObjectList.size(), 4u);
    KXUtils::SetLayerRecursive(a, 5);
    EXPECT_EQ(a->layer, 5);
    EXPECT_EQ(ax->layer, 5);
    // This x is a sibling of a, outside the subtree, and keeps its layer.
    EXPECT_EQ(x->layer, 0);
}

TEST_F(SceneHelpersTest, ParentAndReset) {
    auto* t = xy->transform();
    t->localPosition = {1, 2, 3};
    t->localScale = {2, 2, 2};
    t->localRotation = eng::Quaternion::Euler(0, 0, 45);
    KXUtils::SetTransformParentAndReset(t, a->transform());
    EXPECT_EQ(t->parent(), a->transform());
    EXPECT_EQ(t->localPosition, eng::Vector3::zero());
    EXPECT_EQ(t->localScale, eng::Vector3::one());
    EXPECT_EQ(t->localRotation, eng::Quaternion::identity());
    // A single number scales the three axes alike; the overload with three numbers sets them one
    // by one.
    KXUtils::SetTransformParentAndReset(t, root->transform(), 0.5f);
    EXPECT_EQ(t->localScale, (eng::Vector3{0.5f, 0.5f, 0.5f}));
    KXUtils::SetTransformParentAndReset(t, root->transform(), 1, 2, 3);
    EXPECT_EQ(t->localScale, (eng::Vector3{1, 2, 3}));

    // A null transform is logged once and otherwise ignored.
    KXUtils::SetTransformParentAndReset(nullptr, root->transform());
    EXPECT_EQ(eng::Log::Count("SetTransformParentAndReset NULL transform"), 1);
}

TEST_F(SceneHelpersTest, CopyLocalTransform) {
    a->transform()->localPosition = {1, 2, 3};
    a->transform()->localScale = {4, 5, 6};
    a->transform()->localRotation = eng::Quaternion::Euler(10, 0, 0);
    // The destination comes first, the source second.
    KXUtils::CopyGOLocalTransform(x, a);
    EXPECT_EQ(x->transform()->localPosition, a->transform()->localPosition);
    EXPECT_EQ(x->transform()->localScale, a->transform()->localScale);
    EXPECT_EQ(x->transform()->localRotation, a->transform()->localRotation);
}

TEST_F(SceneHelpersTest, ExtensionMethods) {
    ExtensionMethods::SetActiveCached(a, false);
    EXPECT_FALSE(a->activeSelf());
    ExtensionMethods::SetActiveCached(a, false);
    EXPECT_FALSE(a->activeSelf());

    // A Ref turns false when its object is destroyed, which a raw pointer cannot show.
    eng::Ref<GameObject> deferred(x);
    ExtensionMethods::DestroyEdOrPlay(x);
    EXPECT_TRUE(deferred);  // still there until the end of the frame
    RunFrames(1);
    EXPECT_FALSE(deferred);

    eng::Application::isPlaying = false;  // inside the authoring tool
    eng::Ref<GameObject> immediate(a);
    ExtensionMethods::DestroyEdOrPlay(a);
    EXPECT_FALSE(immediate);

    std::vector<int> list{1};
    // Index 3 lies past the single element, so indexes 1 and 2 are filled with 0 before 9 is
    // stored. An index that exists is overwritten and the size stays 4.
    ExtensionMethods::AddOrReplace(list, 3, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 0, 0, 9}));
    ExtensionMethods::AddOrReplace(list, 0, 5);
    EXPECT_EQ(list, (std::vector<int>{5, 0, 0, 9}));
}

TEST_F(SceneHelpersTest, AuthoringOnlyObjectsRemoveThemselves) {
    auto* autoGo = GameObject::Create("auto");
    autoGo->AddComponent<AutoDestroyOnPlay>();
    auto* holderGo = GameObject::Create("holder");
    holderGo->AddComponent<PrefabHolder>();
    auto* removeGo = GameObject::Create("remove");
    auto* remover = removeGo->AddComponent<GenericRemoveOnPlay>();
    eng::Ref<GameObject> autoRef(autoGo), holderRef(holderGo), removeRef(removeGo);
    // Adding the component removes nothing yet; the removal comes with the first frame.
    EXPECT_FALSE(remover->HasStarted());
    RunFrames(1);
    EXPECT_FALSE(autoRef);
    EXPECT_FALSE(holderRef);
    EXPECT_FALSE(removeRef);

    eng::Application::isPlaying = false;
    auto* kept = GameObject::Create("kept");
    kept->AddComponent<AutoDestroyOnPlay>();
    eng::Ref<GameObject> keptRef(kept);
    RunFrames(1);
    EXPECT_TRUE(keptRef);
}
