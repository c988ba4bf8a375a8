/*
 * Feeds queued touch and mouse input to a UI_SwipeBox and records the directions it reports. Both
 * kinds of input go through the same cases, so they must agree on direction, minimum length and
 * where a swipe may begin. The callback appends to a list, which shows both wrong directions and
 * repeated reports.
 */
#include "foundation/ui/UI_SwipeBox.h"

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class UI_SwipeBoxTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("Box", canvas->transform());
        auto* rect = go->AddComponent<RectTransform>();
        // 400 x 400 pixels from (100, 100).
        rect->Place({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
        box = go->AddComponent<UI_SwipeBox>();
        box->SetSwipeAction([this](UI_SwipeBox::Swipe s) { got.push_back(s); });
        // Lays out the canvas now, so the box has its final rectangle before any input is tested
        // against it.
        Canvas::ForceUpdateCanvases();
    }
    void TouchSwipe(Vector2 from, Vector2 by) {
        Input::QueueTouch(TouchPhase::Began, from);
        // No move is queued between the two phases, so the swipe is judged from its start and end
        // points alone.
        Input::QueueTouch(TouchPhase::Ended, from + by);
        RunFrames(3);
    }
    void MouseSwipe(Vector2 from, Vector2 by) {
        Input::QueueMouseButton(true, from);
        Input::QueueMouseButton(false, from + by);
        RunFrames(3);
    }
    UI_SwipeBox* box = nullptr;
    std::vector<UI_SwipeBox::Swipe> got;
};

TEST_F(UI_SwipeBoxTest, SwipesAreNamedByTheirDirection) {
    using S = UI_SwipeBox::Swipe;
    // The sectors are not equal 45 degree wedges. (10, 20) lies at about 63 degrees and counts as
    // Up, though an equal wedge would make it UpRight; (20, 15) at about 37 degrees is UpRight,
    // and (20, 5) at about 14 degrees is Right.
    struct Case {
        Vector2 by;
        S expected;
    } cases[] = {{{10, 10}, S::UpRight},    {{10, 20}, S::Up},         {{20, 15}, S::UpRight}, {{20, 5}, S::Right},
                 {{30, 0}, S::Right},       {{0, 30}, S::Up},          {{-30, 0}, S::Left},    {{0, -30}, S::Down},
                 {{-20, -20}, S::DownLeft}, {{20, -20}, S::DownRight}, {{-20, 20}, S::UpLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.by.x) + ", " + std::to_string(c.by.y));
        got.clear();
        TouchSwipe({300, 300}, c.by);
        // Exactly one report is expected, so a swipe handled twice fails here.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.expected);
        got.clear();
        MouseSwipe({300, 300}, c.by);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.expected);
    }
}

TEST_F(UI_SwipeBoxTest, ShortSwipesAndSwipesFromOutsideDoNothing) {
    // 4.9 pixels is too short, while the shortest swipe accepted above, (10, 10), is about 14.1
    // pixels long.
    TouchSwipe({300, 300}, {4.9f, 0});
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(UI_SwipeBox::SwipeDirection, UI_SwipeBox::Swipe::None);
    EXPECT_FALSE(box->isSwiping);
    MouseSwipe({300, 300}, {0, 4.9f});
    EXPECT_TRUE(got.empty());
    TouchSwipe({50, 300}, {200, 0});  // begins left of the box, ends inside it
    // Begins above the top edge at y 500 and ends inside at y 350; the starting point decides.
    MouseSwipe({300, 550}, {0, -200});
    EXPECT_TRUE(got.empty());
}

TEST_F(UI_SwipeBoxTest, TheBoxIncludesItsEdges) {
    // The box runs from 100 to 100 + 400 = 500 on both axes, and both limits count as inside.
    EXPECT_TRUE(box->IsWithinBox({100, 100}));
    EXPECT_TRUE(box->IsWithinBox({500, 500}));
    EXPECT_FALSE(box->IsWithinBox({99.9f, 300}));
    EXPECT_FALSE(box->IsWithinBox({300, 500.1f}));
}

}  // namespace
