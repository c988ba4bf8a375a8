/*
 * Builds the inventory and chest-opening screens in code, together with the panels, cards and 3D
 * models shown on them. A typical builder creates an object tree, adds the component that drives
 * it and stores the texts, buttons and images it just made in that component's fields, which are
 * the link between layout and logic. The registering functions at the end tie each builder to a
 * name, and other code finds it by that name. Creation order matters in the UI parts, since later
 * siblings are drawn over earlier ones.
 */
#include "economy/scenes/InventoryContent.h"

#include <memory>
#include <string>

#include "backend/SystemConsts.h"
#include "economy/ConsumableAwardCard.h"
#include "economy/Inventory_BoostItem.h"
#include "economy/Inventory_Consumable.h"
#include "economy/Inventory_DailyBonus.h"
#include "economy/Inventory_FacebookChat.h"
#include "economy/Inventory_FacebookLike.h"
#include "economy/Inventory_LatestVersion.h"
#include "economy/Inventory_NextSpecialEvent.h"
#include "economy/Inventory_RateMe.h"
#include "economy/UI_Inventory.h"
#include "economy/UI_OpenConsumable.h"
#include "foundation/anim/ChestOpener.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/anim/Spline.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

// No other screen open beside the inventory uses this tab group.
constexpr int kInventoryTabGroup = 6;

// The kind is the suffix of template and material names, so it has to stay in step with whatever
// looks those up; the name is only display text.
struct ChestKind {
    const char* kind;
    const char* name;  // what the terminal reads on the model
};
// Each row gives two templates in RegisterModels: "gold" becomes opener_chest_gold and
// preview_chest_gold. A new chest needs a row here and its materials, mat_chest_gold and
// mat_chest_gold_lid in this example.
const ChestKind kChests[] = {{"bronze", "Bronze Chest"}, {"silver", "Silver Chest"}, {"gold", "Gold Chest"},
                             {"small", "Small Chest"},   {"medium", "Medium Chest"}, {"large", "Large Chest"},
                             {"stamps", "Stamp Chest"}};
// Suffixes for the booster previews: "tokenbonus" gives the template preview_boost_tokenbonus with
// the material mat_boost_tokenbonus.
const char* const kBoosts[] = {"bingobonus", "ticketbonus", "tokenbonus", "centredaub"};

// The mesh is built on the first call and then shared by all parts made through MeshPart, so
// changing its vertices through one part would change the others too. It is one unit wide and high
// around its centre, which makes a part's scale its size.
std::shared_ptr<Mesh> Quad() {
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "quad";
        // The corners run clockwise as seen from negative z, the side the cameras here stand on,
        // starting at the lower left. The texture coordinates below follow the same order;
        // reordering one list without the other would turn or mirror the picture.
        m->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        m->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->SetIndices({0, 1, 2, 3}, MeshTopology::Quads);
        return m;
    }();
    return quad;
}

// Makes a flat part from the shared quad and a material of its own. The material gets only a name
// here, so that string is what ties the part to its look.
GameObject* MeshPart(const std::string& name, Transform* parent, Vector3 at, Vector3 scale,
                     const std::string& material) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<MeshFilter>()->sharedMesh = Quad();
    auto m = std::make_shared<Material>();
    m->name = material;
    go->AddComponent<MeshRenderer>()->SetMaterial(m);
    return go;
}

// The chest on the opening screen: base and lid, the lid swinging open with the opening animer.
GameObject* BuildChestOpener(const std::string& kind, const std::string& name) {
    auto* root = GameObject::Create("opener_chest_" + kind);
    auto* chest = root->AddComponent<ChestOpener>();
    // The halves meet without a gap: the base is 0.7 high around -0.25 and ends at 0.1, and the
    // lid is 0.4 high around 0.3 and starts at 0.1. Changing one height or position means moving
    // the other.
    auto* base = MeshPart("Base", root->transform(), {0, -0.25f, 0}, {1.2f, 0.7f, 1}, "mat_chest_" + kind);
    auto* lid = MeshPart("Lid", root->transform(), {0, 0.3f, 0}, {1.2f, 0.4f, 1}, "mat_chest_" + kind + "_lid");
    chest->baseMeshFilter = base->GetComponent<MeshFilter>();
    chest->baseMeshRenderer = base->GetComponent<MeshRenderer>();
    chest->lidMeshFilter = lid->GetComponent<MeshFilter>();
    chest->lidMeshRenderer = lid->GetComponent<MeshRenderer>();
    auto* label = GameObject::Create("Label", root->transform());
    // Slightly nearer to the camera than the base at z 0, so the text is drawn in front of the
    // chest and not inside its surface.
    label->transform()->localPosition = {0, -0.25f, -0.1f};
    label->AddComponent<TextMesh>()->SetText(name);
    auto* animer = root->AddComponent<KXAnim::Animer>();
    animer->id = "OpenChest";
    chest->openChestAnimer = animer;
    return root;
}

// A list preview: the model in front of its own camera, rendered into the panel's picture.
GameObject* BuildPreview(const std::string& name, const std::string& material) {
    // The template brings its own camera along, so a preview can be rendered apart from the screen
    // that shows it.
    auto* root = GameObject::Create(name);
    auto* renderer = root->AddComponent<RenderTextureObjRenderer>();
    auto* camGO = GameObject::Create("Camera", root->transform());
    camGO->transform()->localPosition = {0, 0, -5};
    auto* cam = camGO->AddComponent<Camera>();
    cam->orthographic = true;
    // Taken as half the view height, 0.8 shows 1.6 units. The model is one unit high, which leaves
    // a margin of 0.3 above and below.
    cam->orthographicSize = 0.8f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color{0, 0, 0, 0};
    renderer->cam = cam;
    MeshPart("Model", root->transform(), {0, 0, 0}, {1, 1, 1}, material);
    return root;
}

GameObject* BuildChestParticles() {
    auto* root = GameObject::Create("particles_chest_open");
    auto* particles = root->AddComponent<ParticleSystem>();
    // A single burst: with looping off, the system stops emitting after its 1.5 seconds.
    particles->main.loop = false;
    particles->main.duration = 1.5f;
    return root;
}

// ---- panels ----

GameObject* Panel(const std::string& name, Vector2 size) {
    // The common frame of the inventory panels. It has no parent yet, as it is the root of a
    // template, and its position is settled by the list it is put in.
    auto* root = Centred(name, nullptr, {0, 0}, size);
    AddImage(root, "UI/inventory_panel", kPanel, false);
    // Layout groups size their children by this value, so the list learns the panel's height from
    // here: 380 for a booster, 200 for the next event.
    root->AddComponent<LayoutElement>()->preferredHeight = size.y;
    return root;
}

RawImage* Preview(Transform* parent, Vector2 at) {
    auto* go = Centred("Preview", parent, at, {200, 200});
    auto* image = go->AddComponent<RawImage>();
    // The picture lets touches through, so a drag that starts on it can still reach the list
    // behind.
    image->raycastTarget = false;
    return image;
}

// One booster with two ways to buy it, laid out as two columns: A for coins on the left, B for
// power-up tokens on the right. Button A spans x -250 to 70 and button B 120 to 480, so there is
// room for 50 between them inside the panel's half width of 500.
GameObject* BuildBoostItem() {
    auto* root = Panel("BoostItem", {1000, 380});
    auto* panel = root->AddComponent<Inventory_BoostItem>();
    Transform* r = root->transform();
    panel->rawImage = Preview(r, {-380, 40});
    panel->titleText = MakeText("Title", r, "", {80, 140}, {760, 70}, 44);
    panel->descriptionText = MakeText("Description", r, "", {80, 70}, {760, 60}, 28);
    auto* active = Centred("Active", r, {-380, -120}, {200, 50});
    AddText(active, "ACTIVE", 30);
    // The field is a list, so further objects that should follow the active state can be added
    // beside this one.
    panel->activeMarkers = {active};
    panel->textTimeRemaining = MakeText("TimeRemaining", r, "", {80, 10}, {500, 50}, 30);
    panel->amtTextA = MakeText("AmountA", r, "", {-90, -60}, {300, 50}, 28);
    panel->priceTextA = MakeText("PriceA", r, "", {-90, -105}, {300, 40}, 28);
    panel->buttonerBuyA = MakeButton("BuyA", r, "Buy with Coins", {-90, -150}, {320, 70});
    panel->amtTextB = MakeText("AmountB", r, "", {300, -60}, {300, 50}, 28);
    panel->priceTextB = MakeText("PriceB", r, "", {300, -105}, {300, 40}, 28);
    panel->buttonerBuyB = MakeButton("BuyB", r, "Buy with Power-Up Tokens", {300, -150}, {360, 70});
    return root;
}

GameObject* BuildConsumable() {
    auto* root = Panel("Consumable", {1000, 300});
    auto* panel = root->AddComponent<Inventory_Consumable>();
    Transform* r = root->transform();
    panel->rawImage = Preview(r, {-380, 0});
    panel->titleText = MakeText("Title", r, "", {40, 100}, {640, 70}, 44);
    panel->infoText = MakeText("Info", r, "", {40, 30}, {640, 60}, 28);
    panel->multiplierText = MakeText("Multiplier", r, "", {-200, -90}, {160, 70}, 44);
    // The fixed label and the changing time sit under one object, so switching expiresGO hides
    // both and leaves no lone "Expires in" behind.
    auto* expires = Centred("Expires", r, {100, -40}, {400, 50});
    MakeText("Label", expires->transform(), "Expires in", {-120, 0}, {180, 50}, 26);
    panel->expiresText = MakeText("Time", expires->transform(), "", {90, 0}, {220, 50}, 28);
    panel->expiresGO = expires;
    panel->buttonerOpen = MakeButton("Open", r, "Open", {300, -100}, {260, 90});
    return root;
}

// Uses a component type of its own with a fixed text. The button reads "Update" but is stored in
// the field buttonerOpen.
GameObject* BuildConsumableNotAvailable() {
    auto* root = Panel("ConsumableNotAvailable", {1000, 220});
    auto* panel = root->AddComponent<Inventory_ConsumableNotAvailable>();
    MakeText("Info", root->transform(), "Update the game to open this item", {0, 40}, {900, 60}, 32);
    panel->buttonerOpen = MakeButton("Update", root->transform(), "Update", {0, -50}, {280, 90});
    return root;
}

// Lays out a row of day tiles with a strip below it for the current state. The start, end and
// come-back panels all sit at (0, -150), and the claim button and timer lie in the same strip, so
// they overlap when shown together. This builder switches none of them off.
GameObject* BuildDailyBonus() {
    auto* root = Panel("DailyBonus", {1000, 520});
    auto* panel = root->AddComponent<Inventory_DailyBonus>();
    Transform* r = root->transform();
    MakeText("Title", r, "Daily Bonus", {0, 220}, {900, 60}, 44);
    panel->dayOfDayText = MakeText("DayOfDay", r, "", {0, 165}, {600, 50}, 32);
    for (int i = 0; i < Inventory_DailyBonus::kNumDays; ++i) {
        // Tiles are 170 wide in steps of 190, which leaves 20 between them. The first is at x
        // -380, the third at 0 and the fifth at 380, so a row of five is centred; another number
        // of days needs a new start and step.
        auto* tileGO =
            Centred("Day" + std::to_string(i + 1), r, {-380.0f + 190.0f * static_cast<float>(i), 40}, {170, 190});
        AddImage(tileGO, "UI/daily_tile", Color(0.25f, 0.3f, 0.5f, 1), false);
        auto* tile = tileGO->AddComponent<Inventory_DailyBonusDay>();
        Transform* t = tileGO->transform();
        tile->daytext = MakeText("Day", t, "", {0, 65}, {160, 40}, 26);
        tile->rewardImage = AddImage(Centred("Reward", t, {0, -10}, {110, 110}), "", Color::white(), false);
        // Same place and size as the reward but created after it, so it covers the reward when
        // shown. The "Claimed" label is its child and comes and goes with it.
        tile->rippedCalendarImage = AddImage(Centred("Claimed", t, {0, -10}, {110, 110}), "UI/calendar_ripped",
                                             Color(0.6f, 0.6f, 0.6f, 1), false);
        MakeText("ClaimedLabel", tile->rippedCalendarImage->transform(), "Claimed", {0, 0}, {150, 40}, 24);
        auto* today = Centred("Today", t, {0, -80}, {150, 30});
        AddText(today, "Today", 22);
        tile->todayGO = today;
        // Added in day order, so index 0 holds the tile named Day1.
        panel->days.emplace_back(tile);
    }
    panel->buttonClaimPrize = MakeButton("Claim", r, "Claim", {-150, -150}, {280, 90});
    auto* timer = Centred("Timer", r, {200, -150}, {340, 60});
    // The text component is on the timer object itself, so hiding timerGO hides the text as well.
    panel->timerText = AddText(timer, "", 28);
    panel->timerGO = timer;
    auto* start = Centred("StartPanel", r, {0, -150}, {900, 150});
    AddImage(start, "UI/daily_start", kPanel, false);
    MakeText("Text", start->transform(), "Claim a prize every day for five days", {0, 40}, {880, 50}, 28);
    panel->startPanelButton = MakeButton("Start", start->transform(), "Start", {0, -30}, {260, 80});
    panel->startPanelGO = start;
    auto* end = Centred("EndPanel", r, {0, -150}, {900, 150});
    AddImage(end, "UI/daily_end", kPanel, false);
    MakeText("Text", end->transform(), "All five prizes claimed!", {0, 0}, {880, 60}, 32);
    panel->endPanelGO = end;
    auto* tomorrow = Centred("ComeBackTomorrow", r, {0, -150}, {900, 150});
    MakeText("Text", tomorrow->transform(), "Come back tomorrow for your next prize", {0, 0}, {880, 60}, 30);
    panel->comeBackTomorrowGO = tomorrow;
    panel->storylineOpenChest = "Storyline_DailyBonusClaimed";
    // Five entries, matching the five days that the start and end texts speak of. Changing the
    // length of the bonus means changing this list, those texts and the tile spacing together.
    panel->dayRewards = {"chest_small", "scratchcard.standard", "chest_medium", "chest.silver", "chest_large"};
    return root;
}

// The shared layout of the simple panels with one text and one button. The button comes back
// through the reference parameter, because the caller adds its own component afterwards and has to
// store the button there itself.
GameObject* BuildLinkPanel(const std::string& name, const std::string& text, const std::string& button, Buttoner*& ok) {
    auto* root = Panel(name, {1000, 240});
    MakeText("Text", root->transform(), text, {0, 50}, {900, 80}, 32);
    ok = MakeButton("OK", root->transform(), button, {0, -60}, {300, 90});
    return root;
}

GameObject* BuildFacebookChat() {
    Buttoner* ok = nullptr;
    // The call fills in ok, so it has to come before the component's button field is set; until
    // then the pointer is null.
    auto* root = BuildLinkPanel("FacebookChat", "Chat with other players in our group", "Join", ok);
    auto* panel = root->AddComponent<Inventory_FacebookChat>();
    panel->buttonerOK = ok;
    panel->storyLineChat = "Storyline_PlayersGroup";
    return root;
}

GameObject* BuildFacebookLike() {
    Buttoner* ok = nullptr;
    auto* root = BuildLinkPanel("FacebookLike", "Like our page for news and gifts", "Like", ok);
    auto* panel = root->AddComponent<Inventory_FacebookLike>();
    panel->buttonerOK = ok;
    panel->storyLineLikedFacebook = "Storyline_LikedPage";
    return root;
}

GameObject* BuildRateMe() {
    Buttoner* ok = nullptr;
    auto* root = BuildLinkPanel("RateMe", "Enjoying the game? Please rate it", "Rate", ok);
    // This component needs nothing but the button, so it is added and wired in one step.
    root->AddComponent<Inventory_RateMe>()->buttonerOK = ok;
    return root;
}

GameObject* BuildLatestVersion() {
    auto* root = Panel("LatestVersion", {1000, 340});
    auto* panel = root->AddComponent<Inventory_LatestVersion>();
    MakeText("Title", root->transform(), "A new version is available", {0, 120}, {900, 60}, 36);
    // Created empty but 130 high, to leave room for several lines of notes.
    panel->releaseNotesText = MakeText("Notes", root->transform(), "", {0, 20}, {900, 130}, 26);
    panel->buttonerOK = MakeButton("OK", root->transform(), "Update", {0, -110}, {280, 90});
    return root;
}

GameObject* BuildNextSpecialEvent() {
    auto* root = Panel("NextSpecialEvent", {1000, 200});
    auto* panel = root->AddComponent<Inventory_NextSpecialEvent>();
    MakeText("Title", root->transform(), "Coming Soon", {0, 50}, {900, 60}, 36);
    panel->infoText = MakeText("Info", root->transform(), "", {0, -30}, {900, 60}, 30);
    return root;
}

// The prize card: picture quad, amount above, name below.
GameObject* BuildAwardCard() {
    auto* root = GameObject::Create("ConsumableAwardCard");
    auto* card = root->AddComponent<ConsumableAwardCard>();
    // The card is a world object made of meshes, not UI, as it is shown beside the chest models.
    // Both texts lie within the picture, at 0.45 above and below its centre where the edge is at
    // 0.7, and 0.01 in front so that they don't flicker against its surface.
    card->pictureRenderer =
        MeshPart("Picture", root->transform(), {0, 0, 0}, {1, 1.4f, 1}, "mat_card_blank")->GetComponent<MeshRenderer>();
    auto* number = GameObject::Create("Number", root->transform());
    number->transform()->localPosition = {0, 0.45f, -0.01f};
    card->numberText = number->AddComponent<TextMesh>();
    auto* name = GameObject::Create("Name", root->transform());
    name->transform()->localPosition = {0, -0.45f, -0.01f};
    card->nameText = name->AddComponent<TextMesh>();
    card->speed = 1;
    return root;
}

// The UI frame for a card. Its 400 by 560 has the same proportions as the card's picture of 1 by
// 1.4, so a card scaled to fit fills it evenly.
GameObject* BuildAwardCardHolder() {
    auto* root = Centred("ConsumableAwardCardHolder", nullptr, {0, 0}, {400, 560});
    auto* holder = root->AddComponent<ConsumableAwardCardHolder>();
    holder->popupHolder = Node("CardHolder", root->transform())->transform();
    return root;
}

// ---- screens ----

void BuildInventoryScreen() {
    auto* root = Stretched("Inventory");
    root->AddComponent<Canvas>();
    AddImage(Stretched("Background", root->transform()), "UI/background_inventory", Color(0.1f, 0.15f, 0.3f, 1), false);
    auto* screen = root->AddComponent<UI_Inventory>();
    // The screen and the tab row below have to carry the same group number, or the screen would be
    // tied to a different set of tabs.
    screen->tabGroupIndex = kInventoryTabGroup;
    TabRow(root->transform(), kInventoryTabGroup, {"My Items", "Collect", "Boosters", "More"}, 700, {240, 100}, 250,
           30);
    auto* scroll = VerticalList(root->transform(), {0, -140}, {1020, 1520}, 24);
    screen->scrollRect = scroll;
    // Panels belong under the scroll content and not under the scroll object, otherwise they would
    // neither scroll nor be laid out in the list.
    screen->itemsParentTransform = scroll->content->transform();
    // Created last, so the bars and their buttons are drawn over the tabs and the list.
    screen->genericUI = UIAuthoring::Furniture(
        root->transform(), "Bingo Box",
        {StandardButtonType::Back, StandardButtonType::Currency_Coins, StandardButtonType::Currency_BTokens}, {});
}

void BuildOpenConsumableScreen() {
    // The chest and the cards live in the world, in front of the screen's own camera.
    auto* world = GameObject::Create("ChestWorld");
    // The world and the UI below are two separate trees, joined only by the pointers stored in the
    // screen component. The camera stands at z -10, so objects with a smaller z are nearer to the
    // viewer.
    auto* camGO = GameObject::Create("Camera", world->transform());
    camGO->transform()->localPosition = {0, 0, -10};
    auto* cam = camGO->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.08f, 0.1f, 0.25f, 1);
    auto* holder = GameObject::Create("ChestHolder", world->transform());
    holder->transform()->localPosition = {0, 0.5f, 0};
    auto* fanGO = GameObject::Create("FanCurve", world->transform());
    auto* spline = fanGO->AddComponent<Spline>();
    // A shallow arc below the chest: the ends are at y -2.2 and the middle dips to -2.8. At z -1
    // the cards pass in front of the chest, whose holder is at z 0.
    spline->points = {{-3.2f, -2.2f, -1}, {0, -2.8f, -1}, {3.2f, -2.2f, -1}};
    auto* cursor = fanGO->AddComponent<SplineCursor>();
    cursor->spline = spline;
    auto* start = GameObject::Create("CardStart", world->transform());
    // The same spot as the chest holder but one unit nearer to the camera, so a card starting here
    // appears to come out of the chest.
    start->transform()->localPosition = {0, 0.5f, -1};
    auto* particleHolder = GameObject::Create("ParticleHolder", world->transform());
    particleHolder->transform()->localPosition = {0, 0.8f, -0.5f};
    auto* upgradeParticles = GameObject::Create("UpgradeParticles", world->transform())->AddComponent<ParticleSystem>();
    upgradeParticles->main.loop = false;
    // The effect belongs to the upgrade, so it must stay still until it is started and not play as
    // soon as the screen opens.
    upgradeParticles->main.playOnAwake = false;

    auto* root = Stretched("OpenConsumable");
    root->AddComponent<Canvas>();
    auto* screen = root->AddComponent<UI_OpenConsumable>();
    Transform* r = root->transform();
    screen->chestHolder = holder->transform();
    screen->fanCurve = cursor;
    screen->cardStartPosition = start->transform();
    screen->chestParticleHolder = particleHolder->transform();
    screen->upgradeChestParticles = upgradeParticles;
    // Register() stores the prize card under this very name. It has to run before this scene is
    // built, because the template is fetched here once.
    screen->awardCardPrefab = PrefabRegistry::Get("consumableAwardCard");
    screen->itemsAppearDelay = 1.0f;
    screen->timeBetweenItems = 0.75f;
    screen->chestPosRot = {{0, 0, 0}, {0, 180, 0}};
    screen->testItemDef = "chest_small";
    // The bar's colour goes from amber at 0 to red-orange at 1. Blended evenly, a half-full bar is
    // (0.95, 0.5, 0.15).
    screen->currentLevelBarGradient.colorKeys = {{Color(0.9f, 0.7f, 0.2f, 1), 0}, {Color(1, 0.3f, 0.1f, 1), 1}};
    screen->currentLevelText = MakeText("PrizeSize", r, "", {0, 380}, {700, 70}, 44);
    auto* barBack = Centred("PrizeSizeBar", r, {0, 300}, {700, 40});
    AddImage(barBack, "UI/bar_back", Color(0.1f, 0.1f, 0.1f, 1), false);
    auto* bar = AddImage(Stretched("Fill", barBack->transform()), "UI/bar_fill", Color::white(), false);
    // Only a filled image can be drawn in part. The picture is stretched over the 700-wide back,
    // so half a fill covers 350 of it.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    screen->currentLevelBar = bar;
    auto* upgradeHolder = Centred("UpgradeHolder", r, {-250, -420}, {420, 200});
    screen->upgradeHolder = upgradeHolder;
    // Positions are relative to the holder: (-250, -420) plus (0, -30) puts the button at (-250,
    // -450), level with the Open button made below on the other side.
    screen->upgradeChestButton = MakeButton("Upgrade", upgradeHolder->transform(), "Upgrade", {0, -30}, {360, 110});
    auto* upgradeText =
        MakeText("UpgradeText", upgradeHolder->transform(), "Watch a video for bigger prizes", {0, 60}, {420, 60}, 24);
    // The field takes the object and not the text component, so the wording is fixed here and only
    // its visibility can change through it.
    screen->upgradeText = upgradeText->gameObject();
    screen->openChestButton = MakeButton("Open", r, "Open", {250, -450}, {360, 110});
    screen->skipButton = MakeButton("Skip", r, "Skip", {350, -700}, {260, 100});
    screen->exitButton = MakeButton("Exit", r, "Exit", {0, -700}, {300, 110});
    // The box spans x -450 to 450 and y -600 to -360, which covers the Open and Upgrade buttons.
    // It is created after them and so lies on top when shown.
    auto* box = Centred("OpenAnotherBox", r, {0, -480}, {900, 240});
    AddImage(box, "UI/open_another", kPanel, false);
    screen->openAnotherChestText = MakeText("Text", box->transform(), "", {0, 50}, {860, 90}, 30);
    screen->openAnotherChestButton = MakeButton("OpenAnother", box->transform(), "Open Another", {0, -60}, {360, 100});
    screen->openAnotherBox = box;
    // Unlike the inventory, this screen asks for no Back button; its own Skip and Exit buttons
    // stand in the layout instead.
    screen->genericUI =
        UIAuthoring::Furniture(root->transform(), "Open Chest",
                               {StandardButtonType::Currency_Coins, StandardButtonType::Currency_BTokens}, {});
}

}  // namespace

// These names are lookup keys, so renaming one means changing the code that asks for it as well.
// The functions are passed on without being called here.
void InventoryContent::Register() {
    RegisterTemplate("inventoryBoostItemPrefab", BuildBoostItem);
    RegisterTemplate("inventoryConsumablePrefab", BuildConsumable);
    RegisterTemplate("inventoryConsumableNotAvailablePrefab", BuildConsumableNotAvailable);
    RegisterTemplate("inventoryDailyBonusPrefab", BuildDailyBonus);
    RegisterTemplate("inventoryFacebookChat", BuildFacebookChat);
    RegisterTemplate("inventoryFacebookLike", BuildFacebookLike);
    RegisterTemplate("inventoryLatestVersion", BuildLatestVersion);
    RegisterTemplate("inventoryNextSpecialEventPrefab", BuildNextSpecialEvent);
    RegisterTemplate("inventoryRateMePrefab", BuildRateMe);
    RegisterTemplate("consumableAwardCard", BuildAwardCard);
    RegisterTemplate("consumableAwardCardHolder", BuildAwardCardHolder);
}

// Gives 19 templates with the present tables: two for each of the seven chests, one for each of
// the four boosters, and the particles.
void InventoryContent::RegisterModels() {
    for (const ChestKind& chest : kChests) {
        // Strings are made here so that the builders can hold copies; a reference to these locals
        // would dangle once the loop moves on.
        const std::string k = chest.kind, name = chest.name;
        RegisterTemplate("opener_chest_" + k, [k, name] { return BuildChestOpener(k, name); });
        // The preview uses the material of the opener's base, so list and opening screen share a
        // look; the lid's material is not used in the preview.
        RegisterTemplate("preview_chest_" + k, [k] { return BuildPreview("preview_chest_" + k, "mat_chest_" + k); });
    }
    for (const char* kind : kBoosts) {
        const std::string k = kind;
        RegisterTemplate("preview_boost_" + k, [k] { return BuildPreview("preview_boost_" + k, "mat_boost_" + k); });
    }
    RegisterTemplate("particles_chest_open", BuildChestParticles);
}

// Ties the scene names to their builders. The names come from SystemConsts, so code that opens a
// screen uses the same constants.
void InventoryContent::RegisterScenes() {
    SceneRegistry::Register(SystemConsts::scene_bingo_box, BuildInventoryScreen);
    SceneRegistry::Register(SystemConsts::scene_open_consumable, BuildOpenConsumableScreen);
}
