/*
 * Builds small canvases on a 1000 x 2000 screen and checks rectangles, hit testing, pointer
 * dispatch, the standard controls and layout. A press enters at a screen point, with y running
 * upwards; the topmost object that blocks it is the hit, and the event then goes to the nearest
 * handler at or above that object. The hit and the handler can therefore differ, and the tests
 * check both, the handler by its counters. Rectangles that depend on a canvas or a layout group
 * are read after Canvas::ForceUpdateCanvases has settled them.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Counts the events that reach it. HandlesPointer makes it a stop for the search that climbs from
// the object hit, so it also receives presses on its children.
struct Tapper : Behaviour {
    int clicks = 0, downs = 0, ups = 0, drags = 0;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnDrag(const PointerEventData&) override { ++drags; }
};
// Takes presses but declines drags, which sends a drag that starts on it to a handler further up.
struct TapOnly : Tapper {
    bool HandlesDrag() const override { return false; }
};

// Restores a visible, interactable, blocking group that heeds its parents, so that one case cannot
// influence the next.
void ResetGroup(CanvasGroup* g) {
    g->alpha = 1;
    g->interactable = g->blocksRaycasts = true;
    g->ignoreParentGroups = false;
}

class UiTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The expected numbers in the tests rest on this size, with the centre at (500, 1000). A
        // test that needs another size sets it itself.
        Application::screenWidth = 1000;
        Application::screenHeight = 2000;
    }
    // A canvas with a higher order is drawn above, and hit before, one with a lower order.
    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // An image at the centre-anchored position p of its parent, w x h.
    GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 p, Vector2 size) {
        auto* go = GameObject::Create(name, parent->transform());
        go->AddComponent<Image>();
        // Anchors and pivot all sit at the centre, so p is the distance between the two centres
        // and does not depend on the parent's size.
        AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, p, size);
        return go;
    }
    GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 p, Vector2 size) {
        auto* go = MakeImage(name, parent, p, size);
        go->AddComponent<Tapper>();
        return go;
    }
};

}  // namespace

TEST_F(UiTest, RectanglesFollowAnchorsOffsetsAndPivot) {
    auto* canvas = MakeCanvas("Canvas");
    // Gives the canvas its screen size before anything is measured against it.
    Canvas::ForceUpdateCanvases();
    auto* panel = GameObject::Create("Panel", canvas->transform());
    auto* r = panel->AddComponent<RectTransform>();
    // Top strip: full width, 200 high, 10 px inset from the top.
    r->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 200});
    // Corners run from the bottom left, so index 0 is bottom left and 2 is top right. The top is
    // 2000 - 10 = 1990 and the bottom 1990 - 200 = 1790.
    Vector3 c[4];
    r->GetWorldCorners(c);
    EXPECT_EQ(c[0], (Vector3{0, 1790, 0}));
    EXPECT_EQ(c[2], (Vector3{1000, 1990, 0}));
    // Offsets are measured from the anchors, which both lie on the top edge: 1790 - 2000 = -210
    // and 1990 - 2000 = -10.
    EXPECT_EQ(r->offsetMin(), (Vector2{0, -210}));
    EXPECT_EQ(r->offsetMax(), (Vector2{0, -10}));

    auto* child = GameObject::Create("Child", panel->transform());
    auto* cr = child->AddComponent<RectTransform>();
    // The insets are left, bottom, right and top. In the 1000 x 200 panel that leaves 1000 - 10 -
    // 30 = 960 by 200 - 20 - 40 = 140, starting at (0 + 10, 1790 + 20).
    cr->Stretch(10, 20, 30, 40);
    EXPECT_EQ(cr->size(), (Vector2{960, 140}));
    EXPECT_EQ(cr->screenRect(), (Rect{10, 1810, 960, 140}));

    // Anchors changed through SetAnchors keep the anchored position; the scale shrinks the corners.
    cr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    cr->sizeDelta = {100, 100};
    cr->SetAnchoredPosition({0, 0});
    // Half of 100 is 50, around the panel's centre (500, 1890), so the rectangle starts at (475,
    // 1865).
    cr->localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(cr->screenRect(), (Rect{475, 1865, 50, 50}));
    EXPECT_TRUE(cr->ContainsScreenPoint({500, 1890}));
    // x = 530 is inside the unscaled square, 450 to 550, but outside the scaled one, which ends at
    // 525.
    EXPECT_FALSE(cr->ContainsScreenPoint({530, 1890}));
    // At scale zero there is no area left, so not even the centre counts as inside.
    cr->localScale = {0, 0, 1};
    EXPECT_FALSE(cr->ContainsScreenPoint(cr->screenCenter()));
}

TEST_F(UiTest, PopupOverAButtonTakesTheClick) {
    auto* screen = MakeCanvas("Screen");
    auto* button = MakeButton("Button", screen, {0, 0}, {200, 100});
    auto* popupCanvas = MakeCanvas("Popup", 10);
    auto* popup = MakeImage("Panel", popupCanvas, {0, 0}, {600, 600});
    auto* ok = MakeButton("OK", popup, {0, -200}, {100, 50});

    // Both canvases are centred on the same point, so the press aimed at the button meets the
    // popup's panel, which has order 10 against 0.
    EXPECT_FALSE(Click("Screen/Button"));
    EXPECT_EQ(button->GetComponent<Tapper>()->clicks, 0);
    EXPECT_TRUE(Click("Popup/Panel/OK"));
    EXPECT_EQ(ok->GetComponent<Tapper>()->clicks, 1);

    // Within one canvas a later sibling draws on top of an earlier one.
    auto* cover = MakeImage("Cover", screen, {0, 0}, {300, 300});
    // Without this the popup would go on taking the presses meant for the objects in the first
    // canvas.
    popupCanvas->SetActive(false);
    // The press is aimed at the button, but the result is the object it met.
    EXPECT_EQ(ui::Click(button), cover);
    // The first sibling is drawn first and so lies beneath the button.
    cover->transform()->SetAsFirstSibling();
    EXPECT_TRUE(Click("Screen/Button"));
    EXPECT_EQ(button->GetComponent<Tapper>()->clicks, 1);
}

TEST_F(UiTest, InactiveObjectsAndNonBlockingGroupsLetTheClickThrough) {
    auto* screen = MakeCanvas("Screen");
    auto* button = MakeButton("Button", screen, {0, 0}, {200, 100});
    auto* overlay = MakeImage("Overlay", screen, {0, 0}, {800, 800});
    auto* tapper = button->GetComponent<Tapper>();

    // Each case changes one thing about the overlay and says whether the button beneath then gets
    // the click.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool reaches;
    };
    auto* group = overlay->AddComponent<CanvasGroup>();
    // Of the group's settings tried here, only blocksRaycasts opens the way. Alpha and
    // interactable change how things look or react, not what is hit, so an invisible overlay still
    // takes the press.
    std::vector<Case> cases = {
        {"overlay blocks", [&] {}, false},
        {"inactive overlay", [&] { overlay->SetActive(false); }, true},
        {"group not blocking", [&] { group->blocksRaycasts = false; }, true},
        {"image not a raycast target", [&] { overlay->GetComponent<Image>()->raycastTarget = false; }, true},
        {"disabled image", [&] { overlay->GetComponent<Image>()->SetEnabled(false); }, true},
        {"group alpha 0 still blocks", [&] { group->alpha = 0; }, false},
        {"non-interactable group still blocks", [&] { group->interactable = false; }, false},
    };
    for (auto& c : cases) {
        // Puts back everything a case may have changed, so the cases do not depend on their order.
        overlay->SetActive(true);
        ResetGroup(group);
        overlay->GetComponent<Image>()->raycastTarget = true;
        overlay->GetComponent<Image>()->SetEnabled(true);
        c.set();
        // The counter keeps running through all cases, so each one is judged by the difference.
        int before = tapper->clicks;
        ui::Click(button);
        EXPECT_EQ(tapper->clicks - before, c.reaches ? 1 : 0) << c.what;
    }

    // A child group that ignores its parents is not let through by them.
    ResetGroup(group);
    group->blocksRaycasts = false;
    auto* inner = MakeImage("Inner", overlay, {0, 0}, {300, 300});
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(ui::Click(button), inner);
}

TEST_F(UiTest, NonInteractableGroupTakesTheTouchButControlsDoNotReact) {
    auto* screen = MakeCanvas("Screen");
    auto* go = MakeImage("Toggle", screen, {0, 0}, {100, 100});
    auto* toggle = go->AddComponent<Toggle>();
    auto* group = screen->AddComponent<CanvasGroup>();
    // The group sits on the canvas and applies to the toggle below it.
    group->interactable = false;
    // The toggle's object is still the one hit, so the press does not fall through to something
    // behind it.
    EXPECT_EQ(ui::Click(go), go);
    EXPECT_FALSE(toggle->isOn());
    group->interactable = true;
    ui::Click(go);
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiTest, PointerEventsReachTheNearestHandlerAndDragNeedsTheThreshold) {
    auto* screen = MakeCanvas("Screen");
    auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Set here so that the moves of 10 and 25 px below fall on either side of it.
    es->pixelDragThreshold = 20;
    auto* button = MakeButton("Button", screen, {0, 0}, {400, 400});
    auto* label = GameObject::Create("Label", button->transform());
    label->AddComponent<Text>()->text = "<b>Play</b>";
    AsRect(label)->Stretch();
    auto* t = button->GetComponent<Tapper>();
    Vector2 c = ui::ScreenCenter(button);

    EXPECT_EQ(ui::ClickAt(c), label);  // the label is hit, its button handles it
    EXPECT_EQ(t->clicks, 1);
    // The markup stays in the stored text; Label() gives the text without it.
    EXPECT_EQ(label->GetComponent<Text>()->text, "<b>Play</b>");
    EXPECT_EQ(label->GetComponent<Text>()->Label(), "Play");

    ui::PointerDown(c);
    ui::PointerMove(c + Vector2{10, 0});
    // 10 px is below the threshold of 20, so the press is not a drag yet.
    EXPECT_EQ(t->drags, 0);
    ui::PointerMove(c + Vector2{25, 0});
    ui::PointerUp(c + Vector2{25, 0});
    // The move that crosses the threshold is itself delivered as a drag event.
    EXPECT_EQ(t->drags, 1);
    EXPECT_EQ(t->clicks, 2);  // a drag on the pressed handler itself keeps the click

    // A tap-only button inside a scroll view: the scroll view takes the drag and the press is cancelled.
    auto* view = MakeImage("View", screen, {0, 0}, {800, 800});
    auto* scroll = view->AddComponent<Tapper>();
    auto* tapOnly = MakeImage("TapOnly", view, {0, 0}, {100, 100})->AddComponent<TapOnly>();
    // The view was created after the first button and covers it, so the press at c lands on the
    // new button. 100 px is well past the threshold.
    ui::DragAt(c, c + Vector2{0, 100});
    EXPECT_EQ(tapOnly->downs, 1);
    // The button still gets an up to match its down, so it is not left pressed, but no click
    // follows.
    EXPECT_EQ(tapOnly->ups, 1);
    EXPECT_EQ(tapOnly->clicks, 0);
    EXPECT_GT(scroll->drags, 0);
}

TEST_F(UiTest, QueuedInputIsDispatchedAtTheInputStep) {
    auto* screen = MakeCanvas("Screen");
    auto* t = MakeButton("Button", screen, {0, 0}, {100, 100})->GetComponent<Tapper>();
    ui::Queue(ui::PointerAction::Click, ui::ScreenCenter(t->gameObject()));
    // Queueing only stores the action; nothing is dispatched until a frame runs.
    EXPECT_EQ(t->clicks, 0);
    RunFrames(1);
    EXPECT_EQ(t->clicks, 1);
    EXPECT_EQ(ui::QueuedInput(), 0u);
}

TEST_F(UiTest, ControlsTogglesSliderInputFieldScrollView) {
    auto* screen = MakeCanvas("Screen");
    // Toggle group: one on at a time, no switching the last one off.
    auto* groupGo = GameObject::Create("Group", screen->transform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    // The toggles are centred at x = 300 and x = 700, so neither covers the other.
    auto* a = MakeImage("A", screen, {-200, 0}, {100, 100})->AddComponent<Toggle>();
    auto* b = MakeImage("B", screen, {200, 0}, {100, 100})->AddComponent<Toggle>();
    a->group = group;
    b->group = group;
    ui::Click(a->gameObject());
    ui::Click(b->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    ui::Click(b->gameObject());
    EXPECT_TRUE(b->isOn());

    // Slider: the press position sets the value.
    auto* slider = MakeImage("Slider", screen, {0, 400}, {200, 20})->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    float got = -1;
    slider->onValueChanged.push_back([&](float v) { got = v; });
    // The slider is 200 wide around x = 500 and starts at 400. A press at 0.74 of its width gives
    // 0.74 * 10 = 7.4, which becomes the whole number 7.
    ui::ClickAt({400 + 200 * 0.74f, 1400});
    EXPECT_EQ(slider->value(), 7);
    // The listener gets the rounded value, not 7.4.
    EXPECT_EQ(got, 7);

    // Input field: focus by click, limit counted in characters, a line break ends the edit.
    auto* field = MakeImage("Field", screen, {0, -400}, {300, 60})->AddComponent<InputField>();
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
    ui::Click(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    // In UTF-8 the five characters of héllo take six bytes, so a limit in bytes would cut the last
    // letter. The line break comes after the limit is reached and still ends the edit.
    ui::TypeText("héllo world\n");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(ended, "héllo");
    EXPECT_FALSE(field->isFocused());
    // Text set from code follows the same rules: the line break is dropped and the rest is cut to
    // five characters.
    field->SetText("ab\ncdefgh");
    EXPECT_EQ(field->text(), "abcde");

    // Scroll view: dragging moves the content and stays inside its bounds.
    auto* view = MakeImage("View", screen, {0, -700}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
    // Hung from the view's top edge and 600 high in a view of 200, which leaves 400 px to scroll.
    content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    scroll->content = content;
    scroll->horizontal = false;
    // 1 is the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Vector2 c = ui::ScreenCenter(view);
    ui::DragAt(c, c + Vector2{0, 100}, 2);
    // Dragging up by 100 of the 400 px gives 0.75, with nothing lost to the drag threshold.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100 / 400.0f, 1e-4);
    // Only 300 px are left, so a drag of 900 stops at the end.
    ui::DragAt(c, c + Vector2{0, 900}, 2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(UiTest, LayoutGroupsPlaceChildrenWithSpacing) {
    auto* screen = MakeCanvas("Screen");
    auto* list = GameObject::Create("List", screen->transform());
    auto* lg = list->AddComponent<VerticalLayoutGroup>();
    // The pivot is on the top edge, so the list hangs down from y = 1000 and a changed height
    // moves just its lower edge. It spans x from 350 to 650.
    AsRect(list)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {300, 10});
    lg->spacing = 10;
    lg->padding = {5, 5, 20, 20};
    // Replaces the height of 10 given above with the one the rows need.
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* row = GameObject::Create("Row", list->transform())->AddComponent<RectTransform>();
        row->sizeDelta = {100, 50};
        rows.push_back(row);
    }
    // An inactive row takes neither its height nor a gap.
    rows[1]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // Padding, row, gap, row, padding: 150, with one gap for the two active rows.
    EXPECT_FLOAT_EQ(AsRect(list)->size().y, 20 + 50 + 10 + 50 + 20);
    // x is the left edge 350 plus the padding of 5, and y is the row's lower edge, 930. The last
    // active row follows at 870.
    EXPECT_EQ(rows[0]->screenRect(), (Rect{355, 1000 - 20 - 50, 100, 50}));
    EXPECT_EQ(rows[2]->screenRect(), (Rect{355, 1000 - 20 - 50 - 10 - 50, 100, 50}));
}

// A canvas made under a screen's world root covers the screen wherever that root stands.
TEST_F(UiTest, ARootCanvasUnderAMovedObjectStillCoversTheScreen) {
    auto* root = GameObject::Create("WorldRoot");
    root->transform()->localPosition = {-140, -249, 3};
    root->transform()->localScale = {2, 2, 2};
    auto* hud = GameObject::Create("Hud", root->transform());
    hud->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    auto* button = MakeButton("Settings", hud, {0, 0}, {240, 100});
    // Measured from the bottom left corner, so (40, 30) is where the button should start on the
    // screen. If the root's offset or scale came through, neither that nor the width of 240 would
    // hold.
    AsRect(button)->Place({0, 0}, {0, 0}, {0, 0}, {40, 30}, {240, 100});
    Canvas::ForceUpdateCanvases();
    const Rect s = AsRect(hud)->screenRect();
    EXPECT_NEAR(s.x, 0, 1e-3f);
    EXPECT_NEAR(s.y, 0, 1e-3f);
    EXPECT_NEAR(s.width, 1000, 1e-3f);
    EXPECT_NEAR(s.height, 2000, 1e-3f);
    const Rect b = AsRect(button)->screenRect();
    EXPECT_NEAR(b.x, 40, 1e-3f);
    EXPECT_NEAR(b.y, 30, 1e-3f);
    EXPECT_NEAR(b.width, 240, 1e-3f);
}

// A screen laid out for 1080 x 1920 keeps its proportions when the game renders at a lower
// resolution: the corner button stays in its corner.
TEST_F(UiTest, AScaledCanvasKeepsItsLayoutAtAnotherResolution) {
    struct Case {
        // The expected scale is the width divided by 1080: 800 / 1080 = 0.7407 and 540 / 1080 =
        // 0.5.
        int w, h;
        float scale;
    } cases[] = {{1080, 1920, 1}, {800, 1422, 0.7407f}, {540, 960, 0.5f}};
    for (auto& c : cases) {
        Application::screenWidth = c.w;
        Application::screenHeight = c.h;
        auto* root = MakeCanvas("Screen");
        root->AddComponent<CanvasScaler>();
        Canvas::ForceUpdateCanvases();
        // In 1080 x 1920 the button's centre is at (540 - 380, 960 - 880) = (160, 80). Half its
        // size less gives the corner (40, 30), which becomes (20, 15) at scale 0.5.
        auto* button = MakeButton("Settings", root, {-380, -880}, {240, 100});
        Canvas::ForceUpdateCanvases();
        const Rect b = AsRect(button)->screenRect();
        EXPECT_NEAR(root->GetComponent<Canvas>()->scaleFactor, c.scale, 1e-3f) << c.w;
        EXPECT_NEAR(b.x, 40 * c.scale, 0.5f) << c.w;
        EXPECT_NEAR(b.y, 30 * c.scale, 0.5f) << c.w;
        EXPECT_NEAR(b.width, 240 * c.scale, 0.5f) << c.w;
        const Rect s = AsRect(root)->screenRect();
        EXPECT_NEAR(s.width, static_cast<float>(c.w), 0.5f) << c.w;
        // Removed at once, so the next round does not start with two canvases called Screen.
        DestroyImmediate(root);
    }
}
