/*
 * Builds a demo screen in code: a camera, a canvas with texts, buttons and a name field, a rack of
 * labelled balls, and a popup on a canvas of its own. Build creates the objects and hands the ones
 * that change to DemoScreen, which keeps the counts and watches the back key. The handlers added
 * at the end of Build connect clicks and finished edits to that state. Registration only stores
 * Build under the scene's name; it builds nothing yet.
 */
#include "platform/frontend/DemoScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace eng::frontend {
namespace {

// Three balls on a rack, shown through the quad hook (the demo's camera shows world units as screen
// pixels). They draw over the screen's own canvas and under the popup.
class DemoRack : public Behaviour, public LabelledQuads {
public:
    // Must stay below the popup canvas's order of 10.
    int QuadSortingOrder() const override { return 1; }
    std::vector<LabelledQuad> Quads() const override {
        // The camera in Build puts world y 0 at the bottom edge, so the balls stand 200 pixels
        // above it, 270 apart.
        return {{{270, 200, 0}, "B7"}, {{540, 200, 0}, "I22"}, {{810, 200, 0}, "N41"}};
    }
};

// Holds the demo's counts and references to the objects that show them. Build fills the references
// after adding the component, so each is tested before use.
class DemoScreen : public Behaviour {
public:
    Ref<Text> counter, backCount, greeting;
    Ref<GameObject> popup;
    int taps = 0, backs = 0;

    void Update() override {
        if (!Input::GetKeyDown(KeyCode::Escape)) return;
        // The back key closes the popup first, like a device back press.
        if (popup && popup->activeSelf()) {
            popup->SetActive(false);
            // One press does one thing: closing the popup does not also count as a back press.
            return;
        }
        ++backs;
        if (backCount) backCount->text = "Back presses: " + std::to_string(backs);
    }
};

// The 0.5 pairs centre the rectangle in its parent, so the positions passed in this file are
// offsets from the parent's middle.
GameObject* Place(GameObject* go, Vector2 position, Vector2 size) {
    AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return go;
}

// Returns the component rather than the object, so that callers can keep it and change its text
// later.
Text* AddText(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->alignment = TextAnchor::MiddleCenter;
    t->fontSize = 48;
    Place(go, position, size);
    return t;
}

Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<Image>()->sprite = "UI/button_green";
    auto* b = go->AddComponent<Button>();
    Place(go, position, {600, 160});
    // The label is stretched over the button after creation, so the size passed to AddText is only
    // a starting value.
    AsRect(AddText("Label", go->transform(), label, {0, 0}, {560, 120})->gameObject())->Stretch();
    return b;
}

void Build() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the screen height makes one world unit one pixel. At a height of 1920 the size is 960
    // and the camera stands at y 960, so the view covers y 0 to 1920.
    cam->orthographicSize = static_cast<float>(Application::screenHeight) / 2;
    // Half the width does the same for x, putting the world origin at the bottom left corner. The
    // -10 sets the camera back from the balls at z 0.
    camGo->transform()->localPosition = {static_cast<float>(Application::screenWidth) / 2, cam->orthographicSize, -10};

    auto* screen = GameObject::Create("Screen");
    screen->AddComponent<Canvas>();
    screen->AddComponent<EventSystem>();
    auto* demo = screen->AddComponent<DemoScreen>();
    Transform* s = screen->transform();

    auto* bg = GameObject::Create("Background", s);
    bg->AddComponent<Image>()->sprite = "demo_background";
    AsRect(bg)->Stretch();

    AddText("Title", s, "<b>Front-end demo</b>", {0, 800}, {1000, 120});
    demo->counter = AddText("Counter", s, "Taps: 0", {0, 560}, {800, 100});
    auto* tap = AddButton("TapButton", s, "Tap me", {0, 380});
    auto* open = AddButton("PopupButton", s, "Open popup", {0, 160});
    demo->backCount = AddText("BackCount", s, "Back presses: 0", {0, -40}, {800, 100});

    auto* fieldGo = GameObject::Create("NameField", s);
    fieldGo->AddComponent<Image>()->sprite = "field";
    auto* field = fieldGo->AddComponent<InputField>();
    Place(fieldGo, {0, -240}, {800, 140});
    // The typed text and the placeholder share one position and size, so either appears in the
    // same spot.
    field->textComponent = AddText("Text", fieldGo->transform(), "", {0, 0}, {760, 100});
    field->placeholder = AddText("Placeholder", fieldGo->transform(), "Your name", {0, 0}, {760, 100});
    field->characterLimit = 20;
    demo->greeting = AddText("Greeting", s, "", {0, -420}, {1000, 100});

    auto* rack = GameObject::Create("Rack", s);
    rack->AddComponent<DemoRack>();

    // Created without a parent, so it is a root object beside the screen and can be switched on
    // and off without touching it.
    auto* popup = GameObject::Create("Popup");
    popup->AddComponent<Canvas>()->sortingOrder = 10;
    auto* dim = GameObject::Create("Dimmer", popup->transform());
    dim->AddComponent<Image>()->color = {0, 0, 0, 0.7f};
    AsRect(dim)->Stretch();
    auto* panel = GameObject::Create("Panel", popup->transform());
    panel->AddComponent<Image>()->sprite = "popup_panel";
    Place(panel, {0, 200}, {900, 700});
    AddText("Message", panel->transform(), "Hello from the popup", {0, 150}, {800, 120});
    auto* close = AddButton("Close", panel->transform(), "Close", {0, -180});
    // Hidden once it is complete; the open button shows it, and both its close button and the back
    // key hide it again.
    popup->SetActive(false);
    demo->popup = popup;

    // The handlers capture Refs, not raw pointers, so each can test that its target still exists
    // when it is called.
    Ref<DemoScreen> d(demo);
    Ref<GameObject> p(popup);
    tap->onClick.push_back([d] {
        if (!d) return;
        ++d->taps;
        if (d->counter) d->counter->text = "Taps: " + std::to_string(d->taps);
    });
    open->onClick.push_back([p] {
        if (p) p->SetActive(true);
    });
    close->onClick.push_back([p] {
        if (p) p->SetActive(false);
    });
    field->onEndEdit.push_back([d](const std::string& name) {
        // An empty name clears the greeting; "Ann" gives "Hello, Ann".
        if (d && d->greeting) d->greeting->text = name.empty() ? "" : "Hello, " + name;
    });
}

}  // namespace

void RegisterFrontEndDemoScene() { SceneRegistry::Register(kFrontEndDemoScene, Build); }

}  // namespace eng::frontend
