/*
 * Builds the objects of the scrolling card row, with a two-card and a four-card layout prepared
 * side by side. AddLayout runs once for each and fills the lists of places, row positions and
 * buttons in step, so entry i of the places and of the buttons belongs to card i. The places go
 * back to the caller, while the positions and buttons are stored in the scroller itself.
 */
#include "bingo/scenes/BingoCardScrollerContent.h"

#include <memory>
#include <string>

#include "bingo/BingoCardScroller.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

using namespace eng;

namespace {

constexpr float kPlaceSpacing = 4.0f;  // a card and its margin
constexpr float kButtonSpacing = 0.8f;
constexpr float kButtonsY = -2.4f;  // below the cards

GameObject* Quad(const std::string& name, Transform* parent) {
    // Built on the first call and shared by every button picture afterwards, so a change to this
    // mesh would show on all of them.
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "scroller_button";
        m->SetVertices({{-0.25f, -0.25f, 0}, {-0.25f, 0.25f, 0}, {0.25f, 0.25f, 0}, {0.25f, -0.25f, 0}});
        m->SetIndices({0, 1, 2, 3}, MeshTopology::Quads);
        return m;
    }();
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->sharedMesh = quad;
    go->AddComponent<MeshRenderer>();
    return go;
}

// The places of a row of n cards and its button group.
void AddLayout(int n, float rowX, Transform* inner, Transform* root, std::vector<Transform*>& places,
               std::vector<float>& positions, std::vector<Ref<BingoCardScrollerButton>>& buttons,
               Ref<GameObject>& group) {
    auto* groupGO = GameObject::Create("Buttons" + std::to_string(n), root);
    // The group hangs from the root and not from the moving row, so the buttons stay put while the
    // cards scroll. The small negative z brings them nearer the camera.
    groupGO->transform()->localPosition = {0, kButtonsY, -0.1f};
    group = groupGO;
    // For n = 4 and rowX = 0 the places are at 0, 4, 8 and 12 and the positions come out as -12,
    // -8, -4 and 0, so the list runs from the last card to the first.
    for (int i = 0; i < n; ++i) {
        auto* place = GameObject::Create("Card" + std::to_string(i), inner);
        place->transform()->localPosition = {kPlaceSpacing * static_cast<float>(i), 0, 0};
        places.push_back(place->transform());
        // Entry k is the row's world x that brings card n - 1 - k to the scroller's own x.
        positions.push_back(rowX - kPlaceSpacing * static_cast<float>(n - 1 - i));

        auto* go = GameObject::Create("Button" + std::to_string(i), groupGO->transform());
        // Centres the group on x = 0: four buttons stand at -1.2, -0.4, 0.4 and 1.2.
        go->transform()->localPosition = {kButtonSpacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2), 0,
                                          0};
        // Slightly larger than the 0.5 picture, yet 0.2 short of the next button's area at a
        // spacing of 0.8.
        go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.1f};
        auto* button = go->AddComponent<BingoCardScrollerButton>();
        button->offGO = Quad("Off", go->transform());
        button->onGO = Quad("On", go->transform());
        buttons.emplace_back(button);
    }
}

}  // namespace

BingoGameplayContent::CardScrollerObjects BingoGameplayContent::BuildCardScroller(Transform* parent) {
    CardScrollerObjects out;
    auto* go = GameObject::Create("CardScroller", parent);
    auto* scroller = go->AddComponent<BingoCardScroller>();
    auto* inner = GameObject::Create("Inner", go->transform());
    scroller->innerT = inner->transform();
    scroller->speed = 5;
    // Taken after the object has its parent, because the positions are in world space and the
    // parent's own offset counts.
    const float rowX = go->transform()->position().x;
    // Both layouts share the inner row, so their places overlap: Card0 of each stands at x = 0. A
    // game has to use one set of places or the other.
    AddLayout(2, rowX, inner->transform(), go->transform(), out.places2, scroller->positions2, scroller->buttons2,
              scroller->buttons2GO);
    AddLayout(4, rowX, inner->transform(), go->transform(), out.places4, scroller->positions4, scroller->buttons4,
              scroller->buttons4GO);
    go->SetActive(false);
    out.scroller = scroller;
    return out;
}
