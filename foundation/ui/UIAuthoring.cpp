/*
 * Builds screen hierarchies from code. ScreenRoot comes first and supplies the canvas; the other
 * builders hang objects under a given parent and return the component or object for further
 * changes. Node and Filled are the two bases, one for centred rectangles of fixed size and one for
 * stretched ones, and the rest add their components on top. Later siblings are drawn over earlier
 * ones, so the order of calls sets the layering.
 */
#include "foundation/ui/UIAuthoring.h"

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"

namespace UIAuthoring {

eng::GameObject* ScreenRoot(const std::string& name) {
    // The event system is an object beside the root, not under it, so each call creates two
    // top-level objects.
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::RectTransform>();
    // AsRect needs the RectTransform added just above.
    eng::AsRect(root)->Stretch();
    return root;
}

eng::GameObject* Node(const std::string& name, eng::Transform* parent, eng::Vector2 position, eng::Vector2 size) {
    auto* go = eng::GameObject::Create(name, parent);
    go->AddComponent<eng::RectTransform>();
    // Both anchors and the pivot are at the middle, so position is the offset between the two
    // centres: {0, 200} puts the node's centre 200 units above its parent's.
    eng::AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return go;
}

eng::GameObject* Filled(const std::string& name, eng::Transform* parent) {
    auto* go = eng::GameObject::Create(name, parent);
    go->AddComponent<eng::RectTransform>();
    eng::AsRect(go)->Stretch();
    return go;
}

eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 position,
                 eng::Vector2 size, int fontSize) {
    auto* t = Node(name, parent, position, size)->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = eng::TextAnchor::MiddleCenter;
    // Labels let touches through, so text lying on a button does not take its press.
    t->raycastTarget = false;
    return t;
}

eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite, eng::Vector2 position,
                    eng::Vector2 size, bool raycastTarget) {
    auto* img = Node(name, parent, position, size)->AddComponent<eng::Image>();
    img->sprite = sprite;
    // Off by default; pass true for a picture that must catch touches or shield what lies behind
    // it.
    img->raycastTarget = raycastTarget;
    return img;
}

Buttoner* Button(const std::string& name, eng::Transform* parent, const std::string& label, eng::Vector2 position,
                 eng::Vector2 size) {
    auto* go = Node(name, parent, position, size);
    // This Image is the button's visible background and gives touches something to hit.
    go->AddComponent<eng::Image>()->sprite = "UI/button";
    auto* b = go->AddComponent<Buttoner>();
    b->buttonDef = "ButtonDef_Standard";
    b->SetBGSkinImageItem();
    // An empty label creates no text object at all, which suits buttons that carry only a picture.
    if (!label.empty()) {
        auto* text = Label("Label", go->transform(), label, {0, 0}, size);
        // Replaces the fixed size with a stretch, so the label keeps filling the button if it is
        // resized later.
        eng::AsRect(text->gameObject())->Stretch();
    }
    return b;
}

// Call this before adding the parent's other children, as it is the order of creation that puts it
// behind them.
eng::Image* Background(eng::Transform* parent, const std::string& sprite, eng::Color color) {
    auto* background = Filled("Background", parent)->AddComponent<eng::Image>();
    background->sprite = sprite;
    background->color = color;
    background->raycastTarget = false;
    return background;
}

eng::ScrollRect* VerticalScrollList(const std::string& name, eng::Transform* parent, float left, float bottom,
                                    float right, float top, float spacing) {
    auto* view = Filled(name, parent);
    // Filled has already stretched the view to the edges; this narrows it to the given margins.
    eng::AsRect(view)->Stretch(left, bottom, right, top);
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    // Leaves vertical dragging as the only direction.
    scroll->horizontal = false;
    auto* content = eng::GameObject::Create("Content", view->transform());
    auto* rect = content->AddComponent<eng::RectTransform>();
    // The anchors span the parent's top edge and the pivot is at the top centre, so the content is
    // as wide as the view and grows downward from its top. The zero height is only a start, which
    // the fitter replaces.
    rect->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    // Takes the height from the layout group's rows and spacing. Without it the content would stay
    // at height zero and there would be nothing to scroll.
    content->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    return scroll;
}

eng::ScrollRect* HorizontalScrollList(const std::string& name, eng::Transform* parent, float left, float bottom,
                                      float right, float top, float spacing) {
    auto* view = Filled(name, parent);
    eng::AsRect(view)->Stretch(left, bottom, right, top);
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->vertical = false;
    auto* content = eng::GameObject::Create("Content", view->transform());
    auto* rect = content->AddComponent<eng::RectTransform>();
    // The vertical list turned on its side: anchored along the left edge with the pivot at its
    // middle, the content is as tall as the view and grows to the right.
    rect->Place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = eng::TextAnchor::MiddleLeft;
    // Only the width is fitted; the height comes from the anchors.
    content->AddComponent<eng::ContentSizeFitter>()->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    return scroll;
}

UI_GenericSetup* Furniture(eng::Transform* parent, const std::string& title, std::vector<StandardButtonType> top,
                           std::vector<StandardButtonType> bottom) {
    auto* holder = Filled("Furniture", parent);
    auto* setup = holder->AddComponent<UI_GenericSetup>();
    // The bars are parented to the holder itself, which keeps them apart from the screen's panels.
    setup->parentTransform = holder->transform();
    setup->usePopupContainer = true;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = title;
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    // Buttons are appended in the order given, which is left to right on the top bar.
    for (auto t : top) setup->topBarButtons.buttons.push_back({t, false});
    // An empty list drops the bottom bar, whereas the top bar stays visible for its title even
    // without buttons.
    setup->bottomBarMode =
        bottom.empty() ? UI_GenericSetup::BottomBarMode::None : UI_GenericSetup::BottomBarMode::Visible;
    setup->bottomBarButtons.layout = UI_PrefabButtonListLayout::Spread;
    for (auto t : bottom) setup->bottomBarButtons.buttons.push_back({t, false});
    return setup;
}

}  // namespace UIAuthoring
