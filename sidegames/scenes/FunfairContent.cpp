/*
 * Builds the funfair's scenes in code: the hub, a shared backdrop and four games. Each scene
 * builder makes an object tree, puts a controller on it, sets its tuning values and hands it the
 * objects and prefabs it works with; the play itself runs in the controllers. RegisterScenes is
 * the only way in, since the builders sit in an unnamed namespace, and it passes them to the scene
 * registry by name. Prize tables and some prefabs are checked while a scene is built: a problem is
 * logged and the scene is still made. All four games share one win popup and one award card.
 */
#include "sidegames/scenes/FunfairContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "backend/SystemConsts.h"
#include "economy/ConsumableAwardCard.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "sidegames/BalloonCannonController.h"
#include "sidegames/CoinRollerController.h"
#include "sidegames/SuperdropController.h"
#include "sidegames/UI_FunfairHubController.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"
#include "sidegames/WheelOfFortuneController.h"

using namespace UIAuthoring;

namespace {

// Makes a new material on each call, even for a name used before, so code that wants two objects
// to share one must keep the returned pointer. The main texture is set to null, leaving the plain
// colour.
std::shared_ptr<eng::Material> NamedMaterial(const std::string& name, eng::Color colour) {
    auto m = std::make_shared<eng::Material>();
    m->name = name;
    m->SetColor(colour);
    m->SetMainTexture(nullptr);
    return m;
}

// Returns the renderer rather than the object, so a caller can set a material in the same
// expression or get back to the object through gameObject(). Position and scale are local to the
// parent; no mesh or material is assigned here.
eng::MeshRenderer* Quad(const std::string& name, eng::Transform* parent, eng::Vector3 at, eng::Vector3 scale) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<eng::MeshFilter>();
    return go->AddComponent<eng::MeshRenderer>();
}

// Text that lives in the world beside the quads, placed in world units under its parent; Label,
// used for the screens, makes the UI text instead.
eng::TextMesh* WorldLabel(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector3 at) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    auto* t = go->AddComponent<eng::TextMesh>();
    t->SetText(text);
    return t;
}

// Leaves the rotation untouched, so a game that looks down at an angle must turn the camera itself
// afterwards, as the coin roller does.
eng::Camera* MainCamera(eng::Transform* parent, eng::Vector3 at) {
    auto* go = eng::GameObject::Create("Main Camera", parent);
    go->tag = "MainCamera";
    go->transform()->localPosition = at;
    return go->AddComponent<eng::Camera>();
}

// Passes a null button through as a null label. The search covers the button's children, so call
// it before adding more text under the button.
eng::Text* LabelOf(Buttoner* button) { return button ? button->GetComponentInChildren<eng::Text>() : nullptr; }

// ---------------------------------------------------------------- templates

eng::GameObject* BuildAwardCard() {
    // The two texts sit at z -0.05, nearer than the picture to a camera looking from negative z,
    // so the picture does not cover them. Both start empty.
    auto* root = eng::GameObject::Create("ConsumableAwardCard");
    auto* card = root->AddComponent<ConsumableAwardCard>();
    card->pictureRenderer = Quad("Picture", root->transform(), {0, 0, 0}, {0.8f, 0.8f, 1});
    card->nameText = WorldLabel("Name", root->transform(), "", {0, 0.2f, -0.05f});
    card->numberText = WorldLabel("Number", root->transform(), "", {0, -0.2f, -0.05f});
    return root;
}
// A prefab here is a name paired with the function that builds the object. Balloons, the wheel,
// coin roller targets and pin drop slots all use this one, so a change in BuildAwardCard shows in
// all four games.
const eng::Prefab kAwardCard{"funfairAwardCard", BuildAwardCard};

// Everything visible hangs under Inner, which the popup receives as innerGO, while the component
// itself sits on the root. Switching Inner off therefore hides the popup without disabling the
// component. The root has no parent, so whoever creates the popup has to place it.
eng::GameObject* BuildWinPopup() {
    auto* root = Node("MinigameWinPopup", nullptr, {0, 0}, {760, 560});
    auto* popup = root->AddComponent<UI_Minigame_GenericWinPopup>();
    auto* inner = Node("Inner", root->transform(), {0, 0}, {760, 560});
    Picture("Panel", inner->transform(), "UI/popup_panel", {0, 0}, {760, 560});
    Label("Title", inner->transform(), "You Won!", {0, 190}, {700, 90}, 56);
    auto* picture = Node("Prize", inner->transform(), {0, 30}, {220, 220})->AddComponent<eng::RawImage>();
    // The prize picture is for looking at only; with this off it does not catch taps meant for
    // something else.
    picture->raycastTarget = false;
    popup->rawImage = picture;
    popup->amountText = Label("Amount", inner->transform(), "", {0, -170}, {700, 90}, 60);
    popup->innerGO = inner;
    return root;
}
const eng::Prefab kWinPopup{"minigameWinPopup", BuildWinPopup};

// ---------------------------------------------------------------- hub

void BuildHub() {
    auto* root = ScreenRoot("FunfairHub");
    Background(root->transform(), "UI/background_funfair", eng::Color(0.35f, 0.12f, 0.25f, 1));
    auto* hub = root->AddComponent<UI_FunfairHubController>();
    Label("Title", root->transform(), "Pick a game", {0, 520}, {900, 100}, 56);
    struct Game {
        const char* name;
        const char* label;
        float y;
    };
    // The order matters: buttons and prices are filled by index from this table and then assigned
    // to the hub's named fields by hand, so swapping two rows here would put the wrong game behind
    // a button.
    const Game games[] = {{"BalloonCannon", "Balloon Cannon", 280},
                          {"CoinRoller", "Coin Roller", -20},
                          {"SuperDrop", "Super Drop", -320}};
    Buttoner* buttons[3];
    eng::Text* prices[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = Button(games[i].name, root->transform(), games[i].label, {0, games[i].y}, {640, 170});
        // The price goes 120 below its button: Balloon Cannon at y 280 has its price at 160. The
        // rows are 300 apart, so the next button, at -20, stays well clear of it.
        prices[i] =
            Label(std::string(games[i].name) + "Price", root->transform(), "", {0, games[i].y - 120}, {700, 60}, 34);
        // With startOnAwake off the animation does not play by itself. The hub gets the animers in
        // the same order as the buttons, together with a wait of 0.15 between buttons appearing.
        auto* appear = buttons[i]->gameObject()->AddComponent<KXAnim::Animer>();
        appear->presetAsset = "Anim_PanelAppear";
        appear->streamType = KXAnim::Animer::StreamType::Preset;
        appear->startOnAwake = false;
        hub->animers.emplace_back(appear);
    }
    hub->buttonBalloonCannon = buttons[0];
    hub->buttonCoinRoller = buttons[1];
    hub->buttonSuperDrop = buttons[2];
    hub->textBalloonCannon = prices[0];
    hub->textCoinRoller = prices[1];
    hub->textSuperDrop = prices[2];
    hub->storyline_BalloonCannon_FirstTime = "Storyline_Funfair_BalloonCannonFirstTime";
    hub->storyline_CoinRoller_FirstTime = "Storyline_Funfair_CoinRollerFirstTime";
    hub->storyline_SuperDrop_FirstTime = "Storyline_Funfair_SuperDropFirstTime";
    hub->waitBetweenButtonsAppearing = 0.15f;
    hub->genericUI =
        Furniture(root->transform(), "Fun Fair", {StandardButtonType::Back, StandardButtonType::Currency_FunFair},
                  {StandardButtonType::Home, StandardButtonType::Help});
}

// ---------------------------------------------------------------- background

void BuildBackground() {
    // The ground at depth 4 stands before the tent at depth 8, and both are behind z 0, the plane
    // where the balloon cannon has its pieces. That game keeps the backdrop at scale 1 and at the
    // origin, so these depths hold there unchanged.
    auto* root = eng::GameObject::Create("MinigameBackground");
    auto* background = root->AddComponent<BackgroundScene>();
    // Its own camera is for looking at it alone; a game screen removes it and draws it itself.
    auto* cam = eng::GameObject::Create("BackgroundCamera", root->transform())->AddComponent<eng::Camera>();
    background->cameras.emplace_back(cam);
    Quad("Ground", root->transform(), {0, -4.5f, 4}, {14, 1, 1})
        ->SetSharedMaterial(NamedMaterial("mat_funfair_ground", eng::Color(0.2f, 0.5f, 0.2f, 1)));
    Quad("Tent", root->transform(), {0, 0, 8}, {16, 10, 1})
        ->SetSharedMaterial(NamedMaterial("mat_funfair_tent", eng::Color(0.8f, 0.2f, 0.2f, 1)));
}

// ---------------------------------------------------------------- balloon cannon

const char* const kPrizeBalloonColours[] = {"mat_balloon_red", "mat_balloon_yellow", "mat_balloon_blue",
                                            "mat_balloon_green"};

eng::GameObject* BuildBalloon() {
    auto* root = eng::GameObject::Create("Balloon");
    auto* balloon = root->AddComponent<BalloonCannon_Balloon>();
    const eng::Color colours[] = {
        {0.9f, 0.1f, 0.1f, 1}, {0.95f, 0.85f, 0.1f, 1}, {0.1f, 0.3f, 0.9f, 1}, {0.1f, 0.8f, 0.2f, 1}};
    // Names and colours are paired by index, so both arrays must have as many entries as the loop
    // counts. Another prize colour needs a new entry in each and a higher bound.
    for (int i = 0; i < 4; ++i) balloon->materials.push_back(NamedMaterial(kPrizeBalloonColours[i], colours[i]));
    // Kept out of the materials list, so that list holds prize looks alone; CheckCannonContent
    // tests just that list for being empty.
    balloon->badMaterial = NamedMaterial("mat_balloon_grey", eng::Color(0.6f, 0.6f, 0.6f, 1));
    balloon->meshRenderer = Quad("Body", root->transform(), {0, 0, 0}, {0.3f, 0.35f, 0.3f});
    // Every balloon looks alike on the terminal: whether it holds a prize shows only when it pops.
    WorldLabel("Look", root->transform(), "o", {0, 0, 0});
    balloon->awardCard = kAwardCard;
    return root;
}

// Neither the ball nor the balloon is given a collider or a rigid body here. The controller gets
// ballBalloonCollisionRadius instead, so resizing these quads does not change that hit distance.
eng::GameObject* BuildCannonBall() {
    auto* root = eng::GameObject::Create("CannonBall");
    root->AddComponent<BalloonCannon_CannonBall>();
    Quad("Ball", root->transform(), {0, 0, 0}, {0.15f, 0.15f, 0.15f});
    WorldLabel("Look", root->transform(), "*", {0, 0, 0});
    return root;
}

// A cannon whose balloons can't show a prize, or whose table draws none, would take plays and
// never pay: said once at load.
void CheckCannonContent(const BalloonCannonController& cannon) {
    // The looks are set inside the prefab's builder, so the only way to inspect them is to build
    // one balloon. A missing prefab, a missing component and an empty list all lead to the same
    // message.
    eng::GameObject* sample = cannon.balloonPrefab ? eng::Instantiate(cannon.balloonPrefab) : nullptr;
    auto* balloon = sample ? sample->GetComponent<BalloonCannon_Balloon>() : nullptr;
    if (!balloon || balloon->materials.empty())
        eng::Log::Error("Balloon cannon: the balloon has no prize looks; its prize balloons show as empty ones");
    // The sample has to go at once, before the scene starts; otherwise a stray balloon would be
    // left in it.
    if (sample) eng::DestroyImmediate(sample);
    const LootBoxTypeDef* table = cannon.rewardLootBox.Get();
    // One item with a weight above zero is enough. Weights of 0, 0 and 5 pass; all zeros, an empty
    // table or a missing table leave this false and log the error.
    bool drawable = false;
    if (table)
        for (const auto& item : table->GetItems()) drawable = drawable || item.spinnerPercentChance > 0;
    if (!drawable)
        eng::Log::Error(
            "Balloon cannon: the prize table gives no item a wheel weight; hit prize balloons give nothing");
}

// The controller's fields are filled step by step, and CheckCannonContent comes last because it
// reads the prize table and the balloon prefab set on the way.
void BuildBalloonCannon() {
    auto* root = ScreenRoot("BalloonCannon");
    auto* game = root->AddComponent<BalloonCannonController>();
    game->rewardLootBox = "LootBox_funfair";
    game->fireSound = "Sfx_UsePowerup";
    game->balloonPopSound = "Sfx_PickupToken";
    game->balloonPopSound_Fail = "Sfx_EmptyClick";
    game->winPopupPrefab = kWinPopup;
    game->backgroundSceneScale = 1;
    game->backgroundSceneYRot = 0;
    game->backgroundScenePos = {0, 0, 0};
    game->numBalloons = 14;
    game->percentChanceOfContainingPrize = 45;
    game->ballBalloonCollisionRadius = 0.45f;
    game->launchSpeed = 4;

    // The world: a camera, the cloud in the middle and the cannon below it, shooting up.
    auto* world = eng::GameObject::Create("World");
    MainCamera(world->transform(), {0, 0, -10});
    auto* centre = eng::GameObject::Create("BalloonCentre", world->transform());
    centre->transform()->localPosition = {0, 1, 0};
    centre->transform()->localScale = {3, 3, 3};
    game->balloonCentre = centre->transform();
    auto* cannonGO = eng::GameObject::Create("Cannon", world->transform());
    cannonGO->transform()->localPosition = {0, -3.5f, 0};
    auto* cannon = cannonGO->AddComponent<BalloonCannon_Cannon>();
    Quad("Barrel", cannonGO->transform(), {0, 0, 0}, {0.4f, 0.8f, 0.4f});
    WorldLabel("Look", cannonGO->transform(), "Cannon", {0, -0.3f, 0});
    // The muzzle ends up at world y -3.5 + 0.5 = -3, four units straight below the balloon centre
    // at y 1. Moving the cannon moves it too, since it is a child.
    auto* muzzle = eng::GameObject::Create("LaunchPos", cannonGO->transform());
    muzzle->transform()->localPosition = {0, 0.5f, 0};
    muzzle->transform()->localRotation = eng::Quaternion::Euler(-90, 0, 0);  // forward points up
    cannon->launchPos = muzzle->transform();
    game->cannon = cannon;
    game->balloonPrefab = {"balloonCannonBalloon", BuildBalloon};
    game->cannonBallPrefab = {"balloonCannonBall", BuildCannonBall};

    auto* play = Node("PlayPanel", root->transform(), {0, -700}, {600, 200});
    game->panelButtonPlay = play;
    game->buttonPlay = Button("Play", play->transform(), "PLAY", {0, 0}, {520, 170});
    game->buttonText = LabelOf(game->buttonPlay.Get());
    auto* fire = Node("FirePanel", root->transform(), {0, -700}, {600, 200});
    game->panelButtonFire = fire;
    game->buttonFire = Button("Fire", fire->transform(), "FIRE!", {0, 0}, {520, 170});
    // The play and fire panels occupy the same spot, so only one may be active at a time. The
    // scene opens with Play showing.
    fire->SetActive(false);

    game->genericUI = Furniture(root->transform(), "Balloon Cannon",
                                {StandardButtonType::Back, StandardButtonType::Currency_FunFair}, {});
    game->popupHolder = Filled("PopupHolder", root->transform())->transform();
    CheckCannonContent(*game);
}

// ---------------------------------------------------------------- wheel of fortune

eng::GameObject* BuildSegment() {
    // The segment's origin is the wheel's hub and its slice is drawn out at y 2.2, from 1.4 to
    // 3.0, so turning the root swings the slice round the centre. With kSegmentDegrees at 3.6, a
    // hundred segments close the circle. At radius 3.0 each has an arc of about 0.188, which the
    // 0.18 width nearly fills; nearer the hub neighbours overlap.
    auto* root = eng::GameObject::Create("Segment");
    auto* seg = root->AddComponent<WOF_Segment>();
    seg->meshRenderer = Quad("Slice", root->transform(), {0, 2.2f, 0}, {0.18f, 1.6f, 1});
    // Overlay, divider and icon step towards the camera at z -0.01, -0.02 and -0.05, so each is
    // drawn over the slice instead of fighting it for the same depth.
    seg->overlayMeshRenderer = Quad("Overlay", root->transform(), {0, 2.2f, -0.01f}, {0.18f, 1.6f, 1});
    // Only the renderer is off, not the object, so showing the highlight means setting this flag
    // back to true.
    seg->overlayMeshRenderer->enabled = false;
    // An x of 0.09 is half the slice's 0.18 width, which centres the divider on the slice's right
    // edge. Change the two together.
    auto* divider = Quad("Divider", root->transform(), {0.09f, 2.2f, -0.02f}, {0.02f, 1.6f, 1});
    seg->dividerGO = divider->gameObject();
    auto* icon = eng::GameObject::Create("Icon", root->transform());
    icon->transform()->localPosition = {0, 2.4f, -0.05f};
    icon->AddComponent<WOF_Icon>();
    seg->iconPosition = icon->transform();
    return root;
}

// Tables that can't make a wheel are left out of the wheel's candidates, one line each.
void KeepSoundTables(WOF_WheelParams& params, const char* wheel) {
    // Good entries are copied to a new list in their old order, and that list replaces the old one
    // at the end. Afterwards every entry is known to resolve, which BuildWheel relies on. The list
    // can come out empty: with a single candidate, one refusal is enough.
    std::vector<DefRef<LootBoxTypeDef>> kept;
    for (auto& ref : params.lootBoxes) {
        const LootBoxTypeDef* table = ref.Get();
        if (!table) {
            eng::Log::Error(std::string("Wheel of fortune: a candidate table of the ") + wheel + " is missing");
            continue;
        }
        // The result holds the reason for refusal, and an empty one means the table is accepted.
        // Percents of 50, 30 and 19 add up to 99, so such a table is refused.
        if (auto problem = WheelOfFortuneController::WheelTableProblem(table->inner)) {
            eng::Log::Error(std::string("Wheel of fortune: table '") + table->inner.id + "' of the " + wheel +
                            " is refused: " + *problem);
            continue;
        }
        kept.push_back(ref);
    }
    params.lootBoxes = std::move(kept);
}

// The colours must be in place before the loop over the wheels, which compares prize counts with
// them, and each wheel's candidates are filtered before they are counted.
void BuildWheel() {
    auto* root = ScreenRoot("WheelOfFortune");
    auto* wheel = root->AddComponent<WheelOfFortuneController>();
    wheel->spinSound = "";
    wheel->tickSound = "Sfx_Daub";
    wheel->awardCardPrefab = kAwardCard;
    wheel->winPopupPrefab = kWinPopup;
    wheel->segmentPrefab = {"wheelSegment", BuildSegment};
    const eng::Color colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.95f, 0.6f, 0.1f, 1}, {0.95f, 0.9f, 0.2f, 1},
                                  {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.6f, 0.95f, 1}, {0.5f, 0.3f, 0.9f, 1},
                                  {0.9f, 0.3f, 0.7f, 1}, {0.6f, 0.6f, 0.6f, 1}};
    for (int i = 0; i < 8; ++i)
        wheel->colorMaterials.push_back(NamedMaterial("mat_wheel_colour_" + std::to_string(i), colours[i]));
    wheel->overlayMaterial = NamedMaterial("mat_wheel_highlight", eng::Color(1, 1, 1, 0.4f));
    // These values replace the controller's defaults. Of the five, only waitTimeMax differs from
    // its default, 2.5 in place of 2.
    wheel->startVel = 120;
    wheel->slowdownFriction = 60;
    wheel->waitTimeMin = 1;
    wheel->waitTimeMax = 2.5f;
    wheel->cardScale = 1;

    auto* world = eng::GameObject::Create("World");
    wheel->cam = MainCamera(world->transform(), {0, 0, -10});
    // The second wheel stands 14 units to the right. Slices reach 3 units from the hub, so the
    // wheels cover x -3 to 3 and 11 to 17 and do not touch.
    const float secondX = 14;
    // The first vector is the position MainCamera was just given. The second set repeats this one
    // with only x shifted by secondX, so both wheels are framed alike; a change to one set belongs
    // in the other too.
    wheel->camParams1 = {{0, 0, -10}, {0, 0.5f, -8.5f}, {0, 0, 0}, {0, 0.5f, 0}};
    wheel->camParams2 = {{secondX, 0, -10}, {secondX, 0.5f, -8.5f}, {secondX, 0, 0}, {secondX, 0.5f, 0}};
    // The first index is the wheel and the second its candidate tables. Adding a candidate means
    // raising the inner size, and every name in a row is then picked up by the loop.
    const char* tables[2][1] = {{"LootBox_wheel_standard"}, {"LootBox_wheel_super"}};
    for (int i = 0; i < 2; ++i) {
        auto* centre = eng::GameObject::Create(i == 0 ? "Wheel" : "SuperWheel", world->transform());
        centre->transform()->localPosition = {i == 0 ? 0 : secondX, 0, 0};
        // The pointer is a child of the world, not of the wheel's centre, so it stays upright when
        // the centre turns. At y 3.6 it stands above the slices, which end at 3.0.
        auto* ticker = eng::GameObject::Create(i == 0 ? "Pointer" : "SuperPointer", world->transform());
        ticker->transform()->localPosition = {i == 0 ? 0 : secondX, 3.6f, -0.1f};
        auto* tip = eng::GameObject::Create("Tip", ticker->transform());
        tip->AddComponent<eng::TextMesh>()->SetText("V");
        wheel->tickerGOs.emplace_back(ticker);
        // Taken by reference: with a copy, the centre and the candidate tables would never reach
        // the controller. Index 0 gives the first wheel's parameters and 1 the super wheel's, the
        // same order as tickerGOs.
        WOF_WheelParams& params = wheel->GetWheelParams(i);
        params.centreGO = centre;
        for (const char* t : tables[i]) params.lootBoxes.emplace_back(t);
        KeepSoundTables(params, i == 0 ? "first wheel" : "super wheel");
        // Get() can be used without a null test because KeepSoundTables has already dropped the
        // missing tables. There are eight colours, so a table with nine prizes is reported, though
        // it stays a candidate.
        for (auto& ref : params.lootBoxes)
            if (ref.Get()->inner.items.size() > wheel->colorMaterials.size())
                eng::Log::Error("Wheel of fortune: more prizes than area colours; colours repeat");
    }

    wheel->buttonSpin = Button("Spin", root->transform(), "SPIN", {0, -620}, {520, 170});
    wheel->buttonQuit = Button("Quit", root->transform(), "Collect", {0, -820}, {420, 130});
    wheel->buttonUpgrade = Button("Upgrade", root->transform(), "Upgrade", {0, 640}, {640, 150});
    // Looked up before the sash is added. The sash is also a text under this button, so a later
    // search could find more than one.
    wheel->buttonUpgradeText = LabelOf(wheel->buttonUpgrade.Get());
    // As a child of the upgrade button, the sash is hidden and moved along with it.
    auto* sash = Label("Sash", wheel->buttonUpgrade->transform(), "Super Wheel!", {230, 70}, {260, 50}, 28);
    wheel->upgradeSashGO = sash->gameObject();
    // Both button lists are empty, while the other games ask for Back here. The way out is the
    // screen's own Quit button, which reads "Collect".
    auto* setup = Furniture(root->transform(), "Wheel of Fortune", {}, {});
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    wheel->genericUI = setup;
    wheel->popupHolder = Filled("PopupHolder", root->transform())->transform();
}

// ---------------------------------------------------------------- coin roller

constexpr float kTableWidth = 6;
// The length of one floor piece. The collider, the visible surface, floorLen and the side rails
// all derive from it, so the pieces keep meeting end to end when it changes.
constexpr float kSegmentLen = 3;
// BuildFloorSegment places this many markers, and BuildCoinRoller checks the prize table against
// it.
constexpr int kMarkersPerSegment = 3;

// A coin's shape: a flat sixteen-sided disc, made a convex hull by its body.
std::shared_ptr<eng::Mesh> CoinMesh() {
    auto mesh = std::make_shared<eng::Mesh>();
    std::vector<eng::Vector3> v;
    const int sides = 16;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * eng::Mathf::PI * static_cast<float>(i) / sides;
        // Each side adds its lower point and then its upper one, so side i has the indices 2i and
        // 2i + 1. That makes 32 points at radius 0.35 and a disc 0.1 thick.
        for (float y : {-0.05f, 0.05f}) v.push_back({0.35f * std::cos(a), y, 0.35f * std::sin(a)});
    }
    std::vector<int> tris;
    for (int i = 0; i < sides; ++i) {
        // Two triangles per side join it to the next: side 0 gives 0, 2, 1 and 2, 3, 1. The
        // remainder closes the ring, so side 15 joins back to index 0. Only the rim is covered;
        // the flat faces come from the convex hull.
        const int a = 2 * i, b = 2 * ((i + 1) % sides);
        tris.insert(tris.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
    mesh->SetVertices(v);
    mesh->SetTriangles(tris);
    return mesh;
}

eng::GameObject* BuildCoin() {
    auto* root = eng::GameObject::Create("Coin");
    auto* coin = root->AddComponent<CoinRollerCoin>();
    auto* shape = root->AddComponent<eng::MeshCollider>();
    shape->sharedMesh = CoinMesh();
    shape->convex = true;
    coin->rb = root->AddComponent<eng::Rigidbody>();
    coin->timeForStop = 0.25f;
    coin->minStopDistance = 0.05f;
    coin->targetRadius = 0.7f;
    WorldLabel("Look", root->transform(), "(C)", {0, 0.1f, 0});
    return root;
}

eng::GameObject* BuildFloorSegment() {
    auto* root = eng::GameObject::Create("FloorSegment");
    auto* floor = root->AddComponent<CoinRollerRectFloor>();
    auto* box = root->AddComponent<eng::BoxCollider>();
    box->size = {kTableWidth, 0.2f, kSegmentLen};
    // The box runs from z 0 to 3 with its top at y 0, so the segment's origin lies on its near
    // edge at floor level. Placing segments at multiples of kSegmentLen makes them join without a
    // gap.
    box->center = {0, -0.1f, kSegmentLen / 2};
    auto* body = root->AddComponent<eng::Rigidbody>();
    // A kinematic body is not pushed by gravity or by the coins lying on it, so the floor moves
    // only when code moves it.
    body->isKinematic = true;
    floor->rb = body;
    Quad("Surface", root->transform(), {0, 0, kSegmentLen / 2}, {kTableWidth, 0.1f, kSegmentLen});
    for (int k = 0; k < kMarkersPerSegment; ++k) {
        auto* marker = eng::GameObject::Create("Marker" + std::to_string(k), root->transform());
        // The markers form a triangle: (-2, 1), (0, 2) and (2, 1) in x and z. The middle one is
        // set one unit further back.
        marker->transform()->localPosition = {-2 + 2.0f * static_cast<float>(k), 0, k == 1 ? 2.0f : 1.0f};
        floor->markers.emplace_back(marker->transform());
    }
    return root;
}

void BuildCoinRoller() {
    auto* root = ScreenRoot("CoinRoller");
    auto* game = root->AddComponent<CoinRollerController>();
    game->rewardLootBox = "LootBox_funfair";
    game->winPopupPrefab = kWinPopup;
    game->coinPrefab = {"coinRollerCoin", BuildCoin};
    game->targetCardPrefab = kAwardCard;
    game->floorPrefab = {"coinRollerFloor", BuildFloorSegment};
    game->floorLen = kSegmentLen;
    game->numFloorSegments = 4;
    game->floorMoveForce = {0, 0, -0.4f};
    game->coinLaunchForce = {0, 1.5f, 3.5f};
    game->maxRotVel = 0.05f;
    game->targetScale = 1;
    game->launchCoinSound = "Sfx_UsePowerup";
    game->coinCollisionSound = "Sfx_Daub";

    auto* world = eng::GameObject::Create("World");
    auto* cam = MainCamera(world->transform(), {0, 7, -9});
    // The first argument must repeat the camera's own position, because the rotation is worked out
    // from there towards the point (0, 0, 2).
    cam->transform()->SetRotation(MinigameFrame::LookRotation({0, 7, -9}, {0, 0, 2}));
    auto* start = eng::GameObject::Create("FloorStart", world->transform());
    start->transform()->localPosition = {0, 0, -3};
    game->floorStartPos = start->transform();
    auto* launcher = eng::GameObject::Create("Launcher", world->transform());
    launcher->transform()->localPosition = {0, 1.2f, -4.5f};
    game->coinLauncher = launcher;
    WorldLabel("Look", launcher->transform(), "Launcher", {0, -0.6f, 0});
    // Rails along both sides and a back stop keep the coins on the table.
    const float tableLen = kSegmentLen * 4;
    auto wall = [&](const char* name, eng::Vector3 at, eng::Vector3 size) {
        auto* go = eng::GameObject::Create(name, world->transform());
        go->transform()->localPosition = at;
        go->AddComponent<eng::BoxCollider>()->size = size;
    };
    // The floor starts at z -3 and is 12 long, so it ends at 9. The rails are centred at 3 and 16
    // long, reaching 2 past both ends, which also covers the launcher at -4.5. Their inner faces
    // lie at x -3 and 3, flush with the table. The 4 in tableLen has to follow numFloorSegments.
    wall("RailLeft", {-kTableWidth / 2 - 0.1f, 0.5f, -3 + tableLen / 2}, {0.2f, 1.2f, tableLen + 4});
    wall("RailRight", {kTableWidth / 2 + 0.1f, 0.5f, -3 + tableLen / 2}, {0.2f, 1.2f, tableLen + 4});
    wall("BackStop", {0, 0.5f, -3 + tableLen}, {kTableWidth, 1.2f, 0.2f});

    auto* play = Node("PlayPanel", root->transform(), {0, -820}, {600, 200});
    game->buttonPlay = Button("Play", play->transform(), "PLAY", {0, 0}, {520, 150});
    game->buttonText = LabelOf(game->buttonPlay.Get());
    game->genericUI = Furniture(root->transform(), "Coin Roller",
                                {StandardButtonType::Back, StandardButtonType::Currency_FunFair}, {});
    game->popupHolder = Filled("PopupHolder", root->transform())->transform();
    // A table with exactly three prizes passes, and one with two or a missing one is reported. The
    // game is built either way.
    if (const LootBoxTypeDef* table = game->rewardLootBox.Get();
        !table || table->inner.items.size() < static_cast<size_t>(kMarkersPerSegment))
        eng::Log::Error("Coin roller: the prize table has fewer prizes than a segment's markers; the extra stay bare");
}

// ---------------------------------------------------------------- pin drop

constexpr float kSlotWidth = 1.5f;
// The height of the board's floor. Walls, dividers and slots all take their lower ends from it, so
// the board can be deepened here.
constexpr float kBoardBottom = -5.5f;

eng::GameObject* BuildToken() {
    auto* root = eng::GameObject::Create("Token");
    auto* token = root->AddComponent<Superdrop_Token>();
    auto* circle = root->AddComponent<eng::CircleCollider2D>();
    circle->radius = 0.25f;
    auto material = std::make_shared<eng::PhysicsMaterial2D>();
    material->friction = 0.2f;
    material->bounciness = 0.3f;
    circle->sharedMaterial = material;
    token->rb = root->AddComponent<eng::Rigidbody2D>();
    token->hitWoodSound = "Sfx_Daub";
    token->audio_MinVel = 1;
    token->audio_MaxVel = 8;
    Quad("Disc", root->transform(), {0, 0, 0}, {0.5f, 0.5f, 0.1f});
    WorldLabel("Look", root->transform(), "@", {0, 0, -0.2f});
    return root;
}

eng::GameObject* BuildWinEffect() {
    auto* root = eng::GameObject::Create("WinEffect");
    root->AddComponent<Superdrop_WinEffect>();
    WorldLabel("Look", root->transform(), "* WIN *", {0, 0.6f, -0.3f});
    return root;
}

// The points form an open chain, so n points give n - 1 edges, and they are relative to the parent
// because the new object stays at its origin.
eng::GameObject* Edge(const std::string& name, eng::Transform* parent, std::vector<eng::Vector2> points) {
    auto* go = eng::GameObject::Create(name, parent);
    go->AddComponent<eng::EdgeCollider2D>()->points = std::move(points);
    return go;
}

// A board whose walls and slot dividers lead every token into one of the slots.
void BuildSuperdrop() {
    auto* root = ScreenRoot("Superdrop");
    auto* game = root->AddComponent<SuperdropController>();
    game->rewardLootBox = "LootBox_funfair";
    game->winPopupPrefab = kWinPopup;
    game->tokenPrefab = {"superdropToken", BuildToken};
    game->winParticlesPrefab = {"superdropWinEffect", BuildWinEffect};
    game->posRange = 1.5f;
    game->forceRange = 0.4f;

    auto* world = eng::GameObject::Create("World");
    game->cam = MainCamera(world->transform(), {0, 0, -16});
    game->cam->fieldOfView = 50;
    // Markers are plain positions under the world rather than the board, so they stay put if the
    // controller moves the board through holder.
    auto marker = [&](const char* name, eng::Vector3 at) {
        auto* go = eng::GameObject::Create(name, world->transform());
        go->transform()->localPosition = at;
        return go->transform();
    };
    game->camPos1 = marker("CamPos1", {0, 0.5f, -16});
    game->camPos2 = marker("CamPos2", {0, -1, -15});
    game->prePlayCameraLookAt = marker("CamLookAt", {0, 0, 0});
    game->zoomTopMarker = marker("ZoomTop", {0, 5, 0});
    game->zoomBottomMarker = marker("ZoomBottom", {0, -4, 0});
    game->dropPosition = marker("DropPosition", {0, 5.5f, 0});
    // The lower limit equals the field of view the camera was given above; keep the two the same
    // so the view starts at the end of its range.
    game->fovValueMin = 50;
    game->fovValueMax = 56;
    game->camLagValue = 3;
    game->camLagValue_postPlay = 2;
    auto* board = eng::GameObject::Create("Board", world->transform());
    game->holder = board->transform();
    const int numSlots = 6;
    // Six slots of 1.5 make a board 9 wide, so half is 4.5 and the walls stand at x -4.5 and 4.5.
    const float half = kSlotWidth * numSlots / 2;
    // Runs down the left side, along the floor and up the right. The top stays open at y 7, above
    // the drop position at 5.5.
    Edge("Walls", board->transform(), {{-half, 7}, {-half, kBoardBottom}, {half, kBoardBottom}, {half, 7}});
    for (int row = 0; row < 7; ++row) {
        auto* r = eng::GameObject::Create("Row" + std::to_string(row), board->transform());
        r->transform()->localPosition = {0, 4.0f - 1.0f * static_cast<float>(row), 0};
        auto* swing = r->AddComponent<Superdrop_Row>();
        swing->distance = 0.3f;
        // The speeds repeat as 1, 1.25 and 1.5, so two neighbouring rows never have the same one.
        swing->speed = 1.0f + 0.25f * static_cast<float>(row % 3);
        const float shift = row % 2 == 0 ? 0 : 0.6f;
        // Odd rows are shifted by half the pin spacing, so their pins stand below the gaps of the
        // row above. Even rows run from -3.9 to 3.3 and odd ones from -3.3 to 3.9, seven pins
        // each. Pins of radius 0.1 set 1.2 apart leave a gap of 1, twice the width of a token.
        for (float x = -half + 0.6f + shift; x < half - 0.3f; x += 1.2f) {
            auto* pin = eng::GameObject::Create("Pin", r->transform());
            pin->transform()->localPosition = {x, 0, 0};
            pin->AddComponent<Superdrop_Pin>();
            pin->AddComponent<eng::CircleCollider2D>()->radius = 0.1f;
            WorldLabel("Look", pin->transform(), ".", {0, 0, 0});
        }
    }
    for (int i = 0; i < numSlots; ++i) {
        // The middle of slot i: slot 0 is at -4.5 + 0.75 = -3.75 and slot 5 at 3.75.
        const float cx = -half + kSlotWidth * (static_cast<float>(i) + 0.5f);
        // Each divider stands on its slot's left edge, so slot 0 needs none: the wall is there.
        // Slot 1, centred at -2.25, gets its divider at x -3.
        if (i > 0)
            Edge("Divider" + std::to_string(i), board->transform(),
                 {{cx - kSlotWidth / 2, -3.5f}, {cx - kSlotWidth / 2, kBoardBottom}});
        auto* slotGO = eng::GameObject::Create("Slot" + std::to_string(i), board->transform());
        slotGO->transform()->localPosition = {cx, kBoardBottom + 0.5f, 0};
        auto* area = slotGO->AddComponent<eng::BoxCollider2D>();
        // The area is 0.2 narrower than the slot, so neighbouring areas stay apart. It spans y
        // -5.4 to -4.6, and a token of radius 0.25 lying on the floor has its centre at -5.25,
        // inside it.
        area->size = {kSlotWidth - 0.2f, 0.8f};
        // A trigger reports the token without stopping it, so it falls on to the floor.
        area->isTrigger = true;
        auto* slot = slotGO->AddComponent<Superdrop_Slot>();
        // Must match the slot's place in game->slots, which holds because the slots are added in
        // the order of this loop.
        slot->slotIndex = i;
        slot->awardCardPrefab = kAwardCard;
        auto* cardAt = eng::GameObject::Create("CardPosition", slotGO->transform());
        // Every second card hangs 0.6 higher, which gives neighbours only 1.5 apart more room, and
        // z -0.5 brings the cards in front of the board.
        cardAt->transform()->localPosition = {0, 1.2f + (i % 2 == 0 ? 0 : 0.6f), -0.5f};
        slot->cardPosition = cardAt->transform();
        game->slots.emplace_back(slot);
    }
    // Has to come after the loop that fills the slots; before it, size() would be 0 and not the 6
    // the table must fill.
    if (const LootBoxTypeDef* table = game->rewardLootBox.Get();
        !table || !SuperdropController::TableFillsSlots(table->inner, game->slots.size()))
        eng::Log::Error(
            "Pin drop: the prize table has fewer prizes than the board's slots; the extra slots stay closed");

    auto* play = Node("PlayPanel", root->transform(), {0, -820}, {600, 200});
    game->buttonPlay = Button("Play", play->transform(), "PLAY", {0, 0}, {520, 150});
    game->buttonText = LabelOf(game->buttonPlay.Get());
    game->genericUI = Furniture(root->transform(), "Super Drop",
                                {StandardButtonType::Back, StandardButtonType::Currency_FunFair}, {});
    game->popupHolder = Filled("PopupHolder", root->transform())->transform();
}

}  // namespace

// Only hands over the functions; no scene is built here. It has to run before any of these scenes
// is asked for, and a new scene needs both a name in SystemConsts and a line here.
void FunfairContent::RegisterScenes() {
    eng::SceneRegistry::Register(SystemConsts::scene_funfair_hub, BuildHub);
    eng::SceneRegistry::Register(SystemConsts::scene_funfair_background_base, BuildBackground);
    eng::SceneRegistry::Register(SystemConsts::scene_minigame_balloon_cannon, BuildBalloonCannon);
    eng::SceneRegistry::Register(SystemConsts::scene_wheel_of_fortune, BuildWheel);
    eng::SceneRegistry::Register(SystemConsts::scene_minigame_superdrop, BuildSuperdrop);
    eng::SceneRegistry::Register(SystemConsts::scene_minigame_mega_roller, BuildCoinRoller);
}
