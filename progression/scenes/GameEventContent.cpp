/*
 * Builds the special event's screen and its small icon in code, handing each widget to the
 * component that drives it. RegisterScene only stores Build under the scene's name, while
 * AddAvailableIcon creates its objects at once under the parent it is given. Texts that depend on
 * the event start empty and pictures start disabled, so the components have to fill them and
 * switch them on.
 */
#include "progression/scenes/GameEventContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "economy/InventoryItemDB.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "progression/UI_GameEventAvailableIcon.h"
#include "progression/UI_View_GameEvent.h"

using namespace UIAuthoring;

namespace {
constexpr const char* kWinItem = "chest_large";
constexpr const char* kBoobyItem = "chest_small";

// Returns a copy of the item's definition. With no database, or no item of that id, it returns a
// default-made definition, so the screen can still be built.
InventoryItemDef Item(const char* id) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    const InventoryItemDef* def = db ? db->GetItemByUniqueID(id) : nullptr;
    return def ? *def : InventoryItemDef{};
}

// The picture starts disabled, so whoever gives it a texture must also enable it. It takes no
// touches, so it can't block what lies under it.
eng::RawImage* RawPicture(const std::string& name, eng::Transform* parent, eng::Vector2 position, eng::Vector2 size,
                          const std::string& label) {
    auto* raw = Node(name, parent, position, size)->AddComponent<eng::RawImage>();
    raw->raycastTarget = false;
    raw->label = label;
    raw->SetEnabled(false);
    return raw;
}

void Build() {
    auto* root = ScreenRoot("GameEvent");
    Background(root->transform(), "UI/background_gameevent", eng::Color(0.3f, 0.15f, 0.4f, 1));
    auto* screen = root->AddComponent<UI_View_GameEvent>();
    eng::Transform* r = root->transform();
    screen->titleText = Label("Title", r, "", {0, 720}, {1000, 90}, 52);
    screen->rawImage_picture = RawPicture("Picture", r, {0, 330}, {900, 600}, "event picture");
    screen->storyText = Label("Story", r, "", {0, -60}, {950, 160}, 34);
    screen->rawImage_item = RawPicture("Item", r, {-380, -230}, {120, 120}, "event item");
    screen->itemText = Label("Retrieve", r, "", {80, -200}, {760, 70}, 38);
    screen->objectiveText = Label("Objective", r, "", {80, -270}, {760, 70}, 38);
    screen->buttonClaim = Button("Claim", r, "Claim Prize", {0, -480}, {420, 130});
    screen->winItem = Item(kWinItem);
    screen->boobyItem = Item(kBoobyItem);
    screen->storylineOpenChest = "Storyline_GameEventClaimed";
    screen->genericUI = Furniture(r, "Special Event", {StandardButtonType::Back}, {StandardButtonType::Home});
}
}  // namespace

void GameEventContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_view_gameevent, Build); }

void GameEventContent::AddAvailableIcon(eng::Transform* parent, eng::Vector2 position) {
    auto* root = Node("GameEventIcon", parent, position, {110, 110});
    auto* icon = root->AddComponent<UI_GameEventAvailableIcon>();
    // The picture and caption hang under an inner object, so both can be hidden through innerGO
    // while the root and its component stay active.
    auto* inner = Node("Inner", root->transform(), {0, 0}, {110, 110});
    icon->innerGO = inner;
    icon->rawImage = RawPicture("Icon", inner->transform(), {0, 0}, {100, 100}, "event item");
    Label("Label", inner->transform(), "Event", {0, -75}, {160, 40}, 26);
}
