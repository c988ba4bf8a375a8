/*
 * Checks how presses and drags reach 3D boxes. UI gets a press first; only when no UI is hit does
 * a ray from the main camera look for the nearest collider, and the nearest handler at or above it
 * receives the event. The tests pick points in the world and project them to the screen through
 * that same camera, so the results depend on its place, its tag and its culling mask.
 */
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

struct Tapper : Behaviour {
    int clicks = 0, downs = 0, ups = 0, drags = 0;
    // Kept to compare with the camera's own projection of the object.
    Vector2 lastDown;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    void OnPointerDown(const PointerEventData& e) override {
        ++downs;
        lastDown = e.position;
    }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnDrag(const PointerEventData&) override { ++drags; }
};

// A perspective main camera ten units in front of the origin, looking along +z, and 3D boxes.
class WorldPointerTest : public TestWorld {
protected:
    Camera* cam = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        Application::screenWidth = 1000;
        Application::screenHeight = 2000;
        auto* go = GameObject::Create("Main Camera");
        // The tag is what makes this the main camera; without it presses find no 3D objects.
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        cam = go->AddComponent<Camera>();
    }
    // The position is local to the parent. The default box reaches one unit from its centre in x
    // and y, but only 0.1 in z.
    GameObject* Box(const std::string& name, Vector3 at, Transform* parent = nullptr, Vector3 size = {2, 2, 0.2f}) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->localPosition = at;
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    // A member called Canvas would hide the component type that the body needs.
    GameObject* Canvas_() {
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<Canvas>();
        return go;
    }
};

}  // namespace

TEST_F(WorldPointerTest, APressThatNoUiTakesGoesToTheColliderUnderIt) {
    auto* card = Box("Card", {2, 3, 0});
    auto* tapper = card->AddComponent<Tapper>();
    EXPECT_TRUE(Click("Card"));  // the card's centre, seen through the camera
    EXPECT_EQ(tapper->downs, 1);
    EXPECT_EQ(tapper->ups, 1);
    EXPECT_EQ(tapper->clicks, 1);
    const Vector3 seen = cam->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(tapper->lastDown.x, seen.x, 1e-3f);
    EXPECT_NEAR(tapper->lastDown.y, seen.y, 1e-3f);

    // The box spans x from 1 to 3 and y from 2 to 4, so this point is inside, while x = 3.1 is
    // not.
    EXPECT_EQ(ClickWorldPoint({2.9f, 3.9f, 0}), card);  // a corner of it
    EXPECT_EQ(ClickWorldPoint({3.1f, 3, 0}), nullptr);  // beside it
    EXPECT_EQ(tapper->clicks, 2);
}

TEST_F(WorldPointerTest, TheNearestColliderWinsAndHandlersAreFoundAbove) {
    auto* board = GameObject::Create("Board");
    auto* tapper = board->AddComponent<Tapper>();
    auto* front = Box("Front", {0, 0, -1}, board->transform());
    auto* back = Box("Back", {0, 0, 1});
    auto* backTapper = back->AddComponent<Tapper>();
    // The point lies between the boxes and the ray runs through both. The camera is at z = -10, so
    // the box at -1 is met first. It has no handler, and its parent Board gets the click.
    EXPECT_EQ(ClickWorldPoint({0, 0, 0}), front);
    EXPECT_EQ(tapper->clicks, 1);
    // The box behind gets nothing, although it has a handler of its own.
    EXPECT_EQ(backTapper->clicks, 0);
}

TEST_F(WorldPointerTest, UiOverA3DObjectTakesThePress) {
    auto* card = Box("Card", {0, 0, 0});
    auto* tapper = card->AddComponent<Tapper>();
    auto* cover = GameObject::Create("Cover", Canvas_()->transform());
    cover->AddComponent<Image>();
    AsRect(cover)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    // The cover has no handler, yet the press is not passed on to the card behind it.
    EXPECT_FALSE(Click("Card"));
    EXPECT_EQ(tapper->downs, 0);
    cover->SetActive(false);
    EXPECT_TRUE(Click("Card"));
    EXPECT_EQ(tapper->clicks, 1);
}

TEST_F(WorldPointerTest, OnlyTheCameraLayersAndRaycastableObjectsAreHit) {
    auto* card = Box("Card", {0, 0, 0});
    auto* tapper = card->AddComponent<Tapper>();
    // A hit needs a layer that takes raycasts and whose bit is set in the camera's mask.
    struct Case {
        int layer;
        int cullingMask;
        bool hit;
    } cases[] = {{LayerMask::Default, LayerMask::Everything, true},
                 {LayerMask::IgnoreRaycast, LayerMask::Everything, false},
                 {9, LayerMask::Everything & ~(1 << 9), false},
                 {9, 1 << 9, true}};
    for (const Case& c : cases) {
        card->layer = c.layer;
        cam->cullingMask = c.cullingMask;
        EXPECT_EQ(ClickWorldPoint({0, 0, 0}) == card, c.hit) << "layer " << c.layer;
    }
    // The first and the last case are the two hits.
    EXPECT_EQ(tapper->clicks, 2);

    cam->gameObject()->tag = "Untagged";  // no main camera: 3D objects take no presses
    // Mask and layer go back to values that gave a hit, so only the missing tag can explain the
    // misses below.
    cam->cullingMask = LayerMask::Everything;
    card->layer = LayerMask::Default;
    EXPECT_EQ(ui::RaycastWorld(ui::WorldToScreenPoint({0, 0, 0})), nullptr);
    // The screen centre in pixels, so this check needs no projection.
    EXPECT_EQ(ui::ClickAt({500, 1000}), nullptr);
    EXPECT_EQ(tapper->clicks, 2);
}

TEST_F(WorldPointerTest, AReleaseOffTheObjectIsNoClickAndDragsReachIt) {
    auto* card = Box("Card", {0, 0, 0});
    auto* tapper = card->AddComponent<Tapper>();
    const Vector2 on = ui::WorldToScreenPoint({0, 0, 0});
    // The card ends at y = 1, so y = 5 is clear of it.
    const Vector2 off = ui::WorldToScreenPoint({0, 5, 0});
    ui::PointerDown(on);
    ui::PointerUp(off);
    EXPECT_EQ(tapper->downs, 1);
    // The up goes to the object that was pressed, even though the pointer has left it.
    EXPECT_EQ(tapper->ups, 1);
    EXPECT_EQ(tapper->clicks, 0);
    ui::DragAt(on, {on.x + 200, on.y});
    EXPECT_GT(tapper->drags, 0);
}

namespace {
struct Rubber : Behaviour {
    int begins = 0, drags = 0, ends = 0;
    // One entry for the begin and for each drag event, in order, and empty where the ray missed.
    // The end adds none, so the last entry belongs to the last drag.
    std::vector<std::optional<Vector3>> points;
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override {
        ++begins;
        points.push_back(e.worldPosition);
    }
    void OnDrag(const PointerEventData& e) override {
        ++drags;
        points.push_back(e.worldPosition);
    }
    void OnEndDrag(const PointerEventData&) override { ++ends; }
};
}  // namespace

TEST_F(WorldPointerTest, ADragBeginsAndEndsOnceAndItsEventsCarryWhereTheRayMeetsTheCollider) {
    auto* card = Box("Card", {0, 0, 0}, nullptr, {4, 4, 0.2f});
    auto* rubber = card->AddComponent<Rubber>();
    // The box is 0.2 thick around z = 0, so z = -0.1 is the face towards the camera. Points on
    // that face are the ones the ray should report back.
    const Vector2 from = ui::WorldToScreenPoint({-1, 0, -0.1f});
    const Vector2 to = ui::WorldToScreenPoint({1, 0.5f, -0.1f});
    ui::DragAt(from, to, 4);
    EXPECT_EQ(rubber->begins, 1);
    EXPECT_EQ(rubber->ends, 1);
    EXPECT_GT(rubber->drags, 0);
    ASSERT_FALSE(rubber->points.empty());
    ASSERT_TRUE(rubber->points.back().has_value());
    EXPECT_NEAR(rubber->points.back()->x, 1, 1e-3f);
    EXPECT_NEAR(rubber->points.back()->y, 0.5f, 1e-3f);
    EXPECT_NEAR(rubber->points.back()->z, -0.1f, 1e-3f) << "the box's front face";
    // Off the collider the event has no world point; a tap is no drag.
    ui::DragAt(from, ui::WorldToScreenPoint({0, 30, 0}), 2);
    ASSERT_TRUE(!rubber->points.empty());
    // y = 30 is far above the card's edge at 2. The drag goes on without a collider under it, and
    // its last event has no point.
    EXPECT_FALSE(rubber->points.back().has_value());
    // Both drags are already counted, so the tap is judged against this number.
    const int begins = rubber->begins;
    ui::ClickAt(from);
    EXPECT_EQ(rubber->begins, begins);
}
