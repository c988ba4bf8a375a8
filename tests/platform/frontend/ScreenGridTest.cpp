#include "platform/frontend/ScreenGrid.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using eng::frontend::ScreenGrid;

namespace {

struct Tapper : Behaviour {
    int clicks = 0;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// Takes presses and remembers where the last one was.
struct Presser : Behaviour {
    int downs = 0;
    Vector2 last;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override {
        ++downs;
        last = e.position;
    }
};

// A board that is only dragged.
struct DragBoard : Behaviour {
    bool HandlesPointer() const override { return true; }
    bool TakesTaps() const override { return false; }
};

struct Balls : Behaviour, frontend::LabelledQuads {
    std::vector<frontend::LabelledQuad> quads;
    int order = std::numeric_limits<int>::min();
    std::vector<frontend::LabelledQuad> Quads() const override { return quads; }
    int QuadSortingOrder() const override { return order; }
};

// A 1000 x 2000 screen on a 20 x 10 grid: a cell is 50 px wide and 200 px high.
class ScreenGridTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        savedW_ = Application::screenWidth;
        savedH_ = Application::screenHeight;
        Application::screenWidth = 1000;
        Application::screenHeight = 2000;
    }
    void TearDown() override {
        frontend::SetProjection(nullptr);
        Application::screenWidth = savedW_;
        Application::screenHeight = savedH_;
        TestWorld::TearDown();
    }
    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // Places an object by its screen rectangle (the canvas covers the screen).
    static GameObject* At(GameObject* go, Rect r) {
        AsRect(go)->Place({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        return go;
    }
    Text* MakeText(const std::string& name, GameObject* parent, const std::string& text, Rect r,
                   TextAnchor align = TextAnchor::UpperLeft) {
        auto* go = GameObject::Create(name, parent->transform());
        auto* t = go->AddComponent<Text>();
        t->text = text;
        t->alignment = align;
        At(go, r);
        return t;
    }
    Image* MakeImage(const std::string& name, GameObject* parent, const std::string& sprite, Rect r,
                     const std::string& label = "") {
        auto* go = GameObject::Create(name, parent->transform());
        auto* img = go->AddComponent<Image>();
        img->sprite = sprite;
        img->label = label;
        At(go, r);
        return img;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, const std::string& label, Rect r, int* clicks) {
        auto* b = MakeImage(name, parent, "button", r)->gameObject()->AddComponent<Button>();
        auto* t = MakeText("Label", b->gameObject(), label, {0, 0, r.width, r.height}, TextAnchor::MiddleCenter);
        AsRect(t->gameObject())->Stretch();
        b->onClick.push_back([clicks] { ++*clicks; });
        return b;
    }
    // An orthographic camera that shows world units as screen pixels.
    static Camera* MakeWorldCamera() {
        auto* camGo = GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1000;
        camGo->transform()->localPosition = {500, 1000, -10};
        return cam;
    }
    // An orthographic main camera that shows world units as screen pixels.
    static GameObject* MainCamera() {
        auto* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1000;
        camGo->transform()->localPosition = {500, 1000, -10};
        return camGo;
    }
    static std::string Cols(int n, const std::string& s) { return std::string(static_cast<size_t>(n), ' ') + s; }
    std::vector<std::string> Labels(const ScreenGrid& g) {
        std::vector<std::string> out;
        for (auto& c : g.clickables()) out.push_back("[" + std::to_string(c.number) + "] " + c.label);
        return out;
    }

    ScreenGrid grid{20, 10};

private:
    int savedW_ = 0, savedH_ = 0;
};

}  // namespace

TEST_F(ScreenGridTest, TextsSitInTheirRectanglesByAlignment) {
    auto* canvas = MakeCanvas("Screen");
    // Columns 2..11, rows 2..4.
    Rect r{100, 1000, 500, 600};
    struct Case {
        TextAnchor align;
        int row, col;
    } cases[] = {
        {TextAnchor::UpperLeft, 2, 2},   {TextAnchor::MiddleCenter, 3, 6}, {TextAnchor::LowerRight, 4, 10},
        {TextAnchor::UpperRight, 2, 10}, {TextAnchor::MiddleLeft, 3, 2},   {TextAnchor::LowerCenter, 4, 6},
    };
    for (auto& c : cases) {
        auto* t = MakeText("T", canvas, "Hi", r, c.align);
        grid.Draw();
        EXPECT_EQ(grid.Row(c.row), Cols(c.col, "Hi")) << static_cast<int>(c.align);
        t->gameObject()->SetActive(false);
    }
}

TEST_F(ScreenGridTest, RichTextIsStrippedLongTextsWrapOrSpillButStayOnScreen) {
    auto* canvas = MakeCanvas("Screen");
    MakeText("Rich", canvas, "<b>Bold</b> and <color=#ff0000>red</color>", {0, 1800, 1000, 200});
    MakeText("Wrapped", canvas, "one two three", {0, 1000, 250, 600});                    // 5 columns, rows 2..4
    MakeText("Spill", canvas, "abcdefghij", {0, 0, 100, 200}, TextAnchor::MiddleCenter);  // 2 columns, row 9
    grid.Draw();
    EXPECT_EQ(grid.Row(0), "Bold and red");
    EXPECT_EQ(grid.Row(2), "one");
    EXPECT_EQ(grid.Row(3), "two");
    EXPECT_EQ(grid.Row(4), "three");
    EXPECT_EQ(grid.Row(9), "abcdefghij");
    EXPECT_TRUE(grid.ShowsText("Bold and red"));
    EXPECT_FALSE(grid.ShowsText("<b>"));
}

TEST_F(ScreenGridTest, HiddenElementsDrawNothing) {
    auto* canvas = MakeCanvas("Screen");
    auto* t = MakeText("T", canvas, "Seen", {0, 1800, 1000, 200});
    auto* group = t->gameObject()->AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> hide, show;
    } cases[] = {
        {"inactive", [&] { t->gameObject()->SetActive(false); }, [&] { t->gameObject()->SetActive(true); }},
        {"group alpha 0", [&] { group->alpha = 0; }, [&] { group->alpha = 1; }},
        {"colour alpha 0", [&] { t->color.a = 0; }, [&] { t->color.a = 1; }},
        {"graphic disabled", [&] { t->SetEnabled(false); }, [&] { t->SetEnabled(true); }},
        {"canvas disabled", [&] { canvas->GetComponent<Canvas>()->SetEnabled(false); },
         [&] { canvas->GetComponent<Canvas>()->SetEnabled(true); }},
        {"zero size",
         [&] {
             AsRect(t->gameObject())->sizeDelta = {0, 200};
         },
         [&] {
             AsRect(t->gameObject())->sizeDelta = {1000, 200};
         }},
    };
    for (auto& c : cases) {
        c.hide();
        grid.Draw();
        EXPECT_EQ(grid.ToString().find("Seen"), std::string::npos) << c.what;
        EXPECT_TRUE(grid.visibleTexts().empty()) << c.what;
        c.show();
        grid.Draw();
        EXPECT_EQ(grid.Row(0), "Seen") << c.what;
    }
}

TEST_F(ScreenGridTest, NumbersMarkWhatATapWouldReachAndClicksGoThroughTheHitTest) {
    auto* canvas = MakeCanvas("Screen");
    int plays = 0, locked = 0;
    MakeButton("Play", canvas, "Play", {0, 1600, 1000, 400}, &plays);                      // rows 0..1
    auto* gear = MakeImage("Gear", canvas, "UI/icons/gear", {0, 1200, 200, 200}, "gear");  // row 3
    auto* tapper = gear->gameObject()->AddComponent<Tapper>();
    MakeButton("Locked", canvas, "Locked", {0, 800, 1000, 200}, &locked)->interactable = false;
    auto* scroll = MakeImage("List", canvas, "", {0, 0, 1000, 600});
    scroll->gameObject()->AddComponent<ScrollRect>();

    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Play", "[2] gear"}));
    // The marker sits at the element's left edge on its middle row.
    EXPECT_EQ(grid.Row(0), "[1]     Play");
    EXPECT_EQ(grid.Row(3), "[2]r");
    EXPECT_EQ(grid.Legend(12), (std::vector<std::string>{"[1] Play", "[2] gear"}));
    EXPECT_EQ(grid.Legend(80), (std::vector<std::string>{"[1] Play  [2] gear"}));

    EXPECT_EQ(grid.Click(1)->name, "Label");
    EXPECT_EQ(plays, 1);
    EXPECT_NE(grid.Click(2), nullptr);
    EXPECT_EQ(tapper->clicks, 1);
    EXPECT_EQ(grid.Click(3), nullptr);
    EXPECT_EQ(grid.Click(0), nullptr);
    EXPECT_EQ(locked, 0);

    // A queued click lands at the next frame's input step.
    EXPECT_TRUE(grid.QueueClick(1));
    EXPECT_FALSE(grid.QueueClick(7));
    EXPECT_EQ(plays, 1);
    RunFrames(1);
    EXPECT_EQ(plays, 2);

    // An element gone since the draw takes no click.
    DestroyImmediate(gear->gameObject());
    EXPECT_EQ(grid.Click(2), nullptr);
}

TEST_F(ScreenGridTest, APopupDrawsOverAButtonAndTakesTheClick) {
    auto* screen = MakeCanvas("Screen");
    int buys = 0, oks = 0;
    MakeButton("Buy", screen, "Buy", {0, 800, 1000, 400}, &buys);
    auto* popup = MakeCanvas("Popup", 5);
    auto* dimmer = MakeImage("Dimmer", popup, "", {0, 0, 1000, 2000});
    dimmer->color = {0, 0, 0, 0.7f};
    MakeImage("Panel", popup, "UI/panel", {100, 400, 800, 1200}, "popup_panel");  // columns 2..17, rows 2..7
    MakeButton("OK", popup, "OK", {300, 400, 400, 200}, &oks);

    grid.Draw();
    EXPECT_FALSE(grid.ShowsText("Buy"));
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] OK"}));
    EXPECT_EQ(grid.Row(2), Cols(2, "+popup_panel---+"));
    EXPECT_NE(grid.Click(1), nullptr);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(buys, 0);

    // A faint dimmer leaves the text readable, but it still stops the touch.
    popup->transform()->Find("Panel")->gameObject()->SetActive(false);
    popup->transform()->Find("OK")->gameObject()->SetActive(false);
    dimmer->color.a = 0.3f;
    grid.Draw();
    EXPECT_TRUE(grid.ShowsText("Buy"));
    EXPECT_TRUE(grid.clickables().empty());

    popup->SetActive(false);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Buy"}));
}

TEST_F(ScreenGridTest, ImagesShowTheirAuthoredLabelOnlyWithoutText) {
    auto* canvas = MakeCanvas("Screen");
    MakeImage("Panel", canvas, "Atlas/ui/panel_blue", {0, 1400, 500, 600}, "Shop");           // columns 0..9, rows 0..2
    MakeImage("Icon", canvas, "coin_stack", {500, 1600, 150, 200}, "Coins");                  // columns 10..12, row 1
    auto* withText = MakeImage("Banner", canvas, "banner_red", {0, 0, 1000, 600}, "Banner");  // rows 7..9
    MakeText("Caption", withText->gameObject(), "Win!", {0, 0, 1000, 600}, TextAnchor::MiddleCenter);
    grid.Draw();
    EXPECT_EQ(grid.Row(0), "+Shop----+");
    EXPECT_EQ(grid.Row(1), "|        |Coi");
    EXPECT_EQ(grid.Row(2), "+--------+");
    EXPECT_EQ(grid.Row(7), "+------------------+");
    EXPECT_EQ(grid.Row(8), "|       Win!       |");
}

// Sprite and object names are internal: a picture with no authored label is a plain box, and a
// pressable one is offered without a name.
TEST_F(ScreenGridTest, AnImageWithoutALabelIsAPlainBoxAndNeverShowsItsNames) {
    auto* canvas = MakeCanvas("Screen");
    MakeImage("avatar_placeholder", canvas, "UI/avatar_placeholder", {0, 1400, 500, 600});  // columns 0..9, rows 0..2
    auto* spinner = MakeImage("spinner", canvas, "UI/spinner", {0, 0, 1000, 200});          // row 9
    spinner->gameObject()->AddComponent<Tapper>();
    grid.Draw();
    EXPECT_EQ(grid.Row(0), "+--------+");
    EXPECT_EQ(grid.Row(1), "|        |");
    for (const char* name : {"avatar", "spinner", "bar_top"})
        EXPECT_EQ(grid.ToString().find(name), std::string::npos) << name;
    ASSERT_EQ(grid.clickables().size(), 1u);
    EXPECT_EQ(grid.clickables()[0].label, "");
    EXPECT_EQ(grid.Legend(80), (std::vector<std::string>{"[1]"}));
}

TEST_F(ScreenGridTest, MeshQuadsShowTheirLabelsWhereTheCameraShowsThem) {
    auto* canvas = MakeCanvas("Screen");
    MakeImage("Background", canvas, "", {0, 0, 1000, 2000});
    auto* rack = GameObject::Create("Rack");
    auto* balls = rack->AddComponent<Balls>();
    balls->quads = {
        {{525, 1900, 0}, "B7"}, {{125, 100, 5}, "O75"}, {{-50, 100, 0}, "off"}, {{500, 1000, -20}, "behind"}};
    balls->order = 1;  // over the screen's canvas

    // No camera draws the world: nothing of it is seen.
    grid.Draw();
    EXPECT_TRUE(grid.visibleTexts().empty());

    // An orthographic camera that shows world units as screen pixels.
    Camera* cam = MakeWorldCamera();
    grid.Draw();
    EXPECT_EQ(grid.Row(0), Cols(9, "B7"));
    EXPECT_EQ(grid.Row(9), Cols(1, "O75"));
    EXPECT_EQ(grid.visibleTexts(), (std::vector<std::string>{"B7", "O75"}));

    // Beneath every canvas by default: the opaque background hides them.
    balls->order = std::numeric_limits<int>::min();
    grid.Draw();
    EXPECT_TRUE(grid.visibleTexts().empty());
    balls->order = 1;

    // Only a camera that draws the rack's layer to the screen shows it; a higher one wins.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> seen;
    } cases[] = {
        {"layer culled",
         [&] {
             cam->cullingMask = ~(1 << 8);
             rack->layer = 8;
         },
         {}},
        {"camera into a texture",
         [&] {
             cam->cullingMask = LayerMask::Everything;
             cam->targetTexture = std::make_shared<RenderTexture>(64, 64, 0);
         },
         {}},
        {"camera off",
         [&] {
             cam->targetTexture = nullptr;
             cam->SetEnabled(false);
         },
         {}},
        {"camera on", [&] { cam->SetEnabled(true); }, {"B7", "O75"}},
        {"a higher camera that looks elsewhere",
         [&] {
             auto* other = GameObject::Create("Other")->AddComponent<Camera>();
             other->orthographic = true;
             other->orthographicSize = 1000;
             other->depth = 1;
             other->transform()->localPosition = {5000, 1000, -10};
         },
         {}},
    };
    for (auto& c : cases) {
        c.set();
        grid.Draw();
        EXPECT_EQ(grid.visibleTexts(), c.seen) << c.what;
    }
    DestroyImmediate(Find("Other"));

    // A projection of our own replaces the cameras.
    frontend::SetProjection([](Vector3 w) -> std::optional<Vector2> {
        if (w.z > 0) return std::nullopt;
        return Vector2{w.x, w.y - 200};
    });
    grid.Draw();
    EXPECT_EQ(grid.Row(1), Cols(9, "B7"));
    EXPECT_FALSE(grid.ShowsText("O75"));

    // A popup over them hides them; a renderer turned off hides them too.
    auto* popup = MakeCanvas("Popup", 2);
    MakeImage("Cover", popup, "", {0, 1400, 1000, 600});
    grid.Draw();
    EXPECT_FALSE(grid.ShowsText("B7"));
    popup->SetActive(false);
    rack->AddComponent<MeshRenderer>()->enabled = false;
    grid.Draw();
    EXPECT_TRUE(grid.visibleTexts().empty());
}

// A mark (a label with a meaning) drawn where other labels are steps right past them, and one legend
// line names each mark on screen once, before the list of presses; a hidden mark is not named.
TEST_F(ScreenGridTest, MarksFollowTheLabelsTheyShareACellWithAndALegendLineNamesThem) {
    MakeWorldCamera();
    auto* card = GameObject::Create("Card")->AddComponent<Balls>();
    card->order = 1;
    card->quads = {{{525, 1900, 0}, "T", false, -1, "ticket"},
                   {{525, 1900, 0}, "22"},
                   {{525, 1900, 0}, "?", false, -1, "one to go"},
                   {{125, 1900, 0}, "7"},
                   {{125, 1900, 0}, "T", false, -1, "ticket"}};
    grid.Draw();
    EXPECT_EQ(grid.Row(0), Cols(2, "7T") + Cols(5, "22T?"));
    EXPECT_EQ(grid.marks(), (std::vector<std::string>{"T = ticket", "? = one to go"}));
    ASSERT_FALSE(grid.Legend(40).empty());
    EXPECT_EQ(grid.Legend(40)[0], "T = ticket  ? = one to go");
    EXPECT_EQ(grid.Legend(10)[0], "T = ticket") << "cut to the width";

    auto* cover = MakeCanvas("Cover", 2);
    MakeImage("Panel", cover, "", {0, 1800, 1000, 200});
    grid.Draw();
    EXPECT_TRUE(grid.marks().empty());
    EXPECT_TRUE(grid.Legend(20).empty());
}

TEST_F(ScreenGridTest, WorldObjectsThatTakeAPressAreNumberedWhereTheMainCameraShowsThem) {
    GameObject* camGo = MainCamera();

    // A card: one collider, its tiles' labels as pressable quads, one label that is only shown.
    auto* card = GameObject::Create("Card");
    card->transform()->localPosition = {400, 1500, 0};
    card->AddComponent<BoxCollider>()->size = {500, 400, 1};
    auto* presser = card->AddComponent<Presser>();
    auto* tiles = GameObject::Create("Tiles", card->transform())->AddComponent<Balls>();
    tiles->quads = {{{550, 1600, 0}, "34", true},
                    {{250, 1600, 0}, "12", true},
                    {{250, 1400, 0}, "56", true},
                    {{550, 1400, 0}, "$", false}};
    // A ball that takes presses as a whole, and a board that is only dragged.
    auto* ball = GameObject::Create("Ball");
    ball->transform()->localPosition = {750, 500, 0};
    ball->AddComponent<BoxCollider>()->size = {100, 100, 1};
    ball->AddComponent<Presser>();
    auto* board = GameObject::Create("Board");
    board->transform()->localPosition = {750, 1000, 0};
    board->AddComponent<BoxCollider>()->size = {100, 100, 1};
    board->AddComponent<DragBoard>();
    int clicks = 0;
    MakeButton("Ok", MakeCanvas("Hud"), "OK", {0, 0, 500, 200}, &clicks);

    grid.Draw();
    // The UI first; then the tiles in reading order, each marked just before its label; then the ball.
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] OK", "[2] 12", "[3] 34", "[4] 56", "[5] Ball"}));
    EXPECT_EQ(grid.Row(2), " [2]12 [3]34");
    EXPECT_EQ(grid.Row(3), " [4]56     $");
    EXPECT_EQ(grid.Row(7), Cols(15, "[5]"));

    // A tile is pressed where it shows, through the hit test.
    EXPECT_EQ(grid.Click(3), card);
    EXPECT_EQ(presser->downs, 1);
    EXPECT_NEAR(presser->last.x, 550, 1e-2f);
    EXPECT_NEAR(presser->last.y, 1600, 1e-2f);

    // A cover that hides the top row's labels: a see-through one lets presses through, yet what
    // cannot be seen is not offered; one that takes touches blocks them too.
    auto* popup = MakeCanvas("Popup", 2);
    Image* cover = MakeImage("Cover", popup, "", {0, 1500, 1000, 500});
    cover->raycastTarget = false;
    // What stays offered keeps its number.
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] OK", "[4] 56", "[5] Ball"}));
    cover->raycastTarget = true;
    AsRect(cover->gameObject())->Place({0, 0}, {0, 0}, {0, 0}, {0, 1000}, {1000, 1000});
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] OK", "[5] Ball"}));

    // Nothing of the world is offered without a main camera.
    popup->SetActive(false);
    camGo->tag = "Untagged";
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] OK"}));
}

namespace {

TEST_F(ScreenGridTest, A3DTextLabelShowsWhereItsCameraProjectsIt) {
    auto* labelGo = GameObject::Create("NodeLabel");
    labelGo->transform()->localPosition = {525, 1900, 0};
    auto* label = labelGo->AddComponent<TextMesh>();
    label->SetText("12/40");
    grid.Draw();
    EXPECT_FALSE(grid.ShowsText("12/40"));  // no camera draws the world

    Camera* cam = MakeWorldCamera();
    grid.Draw();
    EXPECT_EQ(grid.Row(0), Cols(8, "12/40"));
    // It moves with its object; a label that is off, or on a layer the camera leaves out, is not seen.
    labelGo->transform()->localPosition = {125, 100, 0};
    grid.Draw();
    EXPECT_EQ(grid.Row(9), Cols(0, "12/40"));
    label->SetEnabled(false);
    grid.Draw();
    EXPECT_FALSE(grid.ShowsText("12/40"));
    label->SetEnabled(true);
    cam->cullingMask = ~(1 << 8);
    labelGo->layer = 8;
    grid.Draw();
    EXPECT_FALSE(grid.ShowsText("12/40"));
}

}  // namespace

// Numbers a player read off one screen still mean the same elements on the next: an element keeps
// its number while offered, a card's slotted tile keeps its number while its card is up (pressed or
// not), and new elements take the lowest free numbers.
TEST_F(ScreenGridTest, NumbersStayWithTheirElementsFromOneDrawToTheNext) {
    MainCamera();
    auto* card = GameObject::Create("Card");
    card->transform()->localPosition = {500, 1500, 0};
    card->AddComponent<BoxCollider>()->size = {1000, 200, 1};
    card->AddComponent<Presser>();
    auto* tiles = card->AddComponent<Balls>();
    auto tile = [](float x, const char* label, int slot, bool pressable = true) {
        frontend::LabelledQuad q{{x, 1500, 0}, label, pressable};
        q.slot = slot;
        return q;
    };
    tiles->quads = {tile(100, "1", 0), tile(400, "19", 1), tile(700, "38", 2)};
    auto* card2 = GameObject::Create("Card2");
    card2->transform()->localPosition = {500, 500, 0};
    card2->AddComponent<BoxCollider>()->size = {1000, 200, 1};
    card2->AddComponent<Presser>();
    auto* tiles2 = card2->AddComponent<Balls>();
    tiles2->quads = {tile(100, "5", 0)};
    tiles2->quads[0].worldCentre = {100, 500, 0};
    int clicks = 0;
    MakeButton("Settings", MakeCanvas("Hud"), "Settings", {0, 0, 500, 200}, &clicks);

    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Settings", "[2] 1", "[3] 19", "[4] 38", "[5] 5"}));

    // The first tile daubed: it is offered no more, and no one else takes its number.
    tiles->quads[0] = tile(100, "X", -1, false);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Settings", "[3] 19", "[4] 38", "[5] 5"}));
    EXPECT_EQ(grid.Row(7).find("[2]"), std::string::npos) << grid.Row(7);
    EXPECT_EQ(grid.clickable(2), nullptr);
    EXPECT_EQ(grid.Click(3), card);

    // A popup's button comes up: it takes the lowest free number that no tile holds.
    int oks = 0;
    auto* popup = MakeButton("Ok", MakeCanvas("Popup", 3), "OK", {500, 0, 500, 200}, &oks);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Settings", "[3] 19", "[4] 38", "[5] 5", "[6] OK"}));
    DestroyImmediate(popup->gameObject());

    // A card that goes away frees its numbers; the button that shows again keeps its own.
    DestroyImmediate(card2);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Settings", "[3] 19", "[4] 38"}));
    int more = 0;
    MakeButton("More", MakeCanvas("Extra", 4), "More", {500, 0, 500, 200}, &more);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] Settings", "[3] 19", "[4] 38", "[5] More"}));
}

// A toggle shows whether it is on, after its number and in its label.
TEST_F(ScreenGridTest, AToggleShowsItsState) {
    auto* canvas = MakeCanvas("Screen");
    auto* go = MakeImage("AutoDaub", canvas, "toggle_bg", {0, 1600, 1000, 400})->gameObject();
    auto* toggle = go->AddComponent<Toggle>();
    MakeText("Label", go, "Auto Daub", {0, 0, 1000, 400}, TextAnchor::MiddleCenter);
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] [ ] Auto Daub"}));
    EXPECT_EQ(grid.Row(0).rfind("[1][ ]", 0), 0u) << grid.Row(0);
    grid.Click(1);
    EXPECT_TRUE(toggle->isOn());
    grid.Draw();
    EXPECT_EQ(Labels(grid), (std::vector<std::string>{"[1] [x] Auto Daub"}));
    EXPECT_EQ(grid.Row(0).rfind("[1][x]", 0), 0u) << grid.Row(0);
}
