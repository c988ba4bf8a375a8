/*
 * Builds the bingo game's objects in code: the templates for cards, balls, pick-ups and popups,
 * the playing field, and the gameplay screen around it. RegisterTemplates and RegisterScene store
 * builders under names. When the scene is built, BuildGameplayScreen first calls
 * BuildGameplayObjects for the field and then adds the scrolling row, the HUD and the level-over
 * panel. The two share BingoLinks, the component on the root that collects references to the
 * parts. Templates are looked up by name, so they have to be registered before the scene is built.
 */
#include "bingo/scenes/BingoGameplayContent.h"
#include "bingo/scenes/PreviewModelsContent.h"

#include <memory>
#include <source_location>
#include <string>

#include "bingo/BingoCard.h"
#include "bingo/BingoCardClicked.h"
#include "bingo/BingoCardScroller.h"
#include "bingo/BingoCollectible.h"
#include "bingo/BingoController.h"
#include "bingo/BingoCountdownController.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoNumBingos.h"
#include "bingo/BingoPopup.h"
#include "bingo/BingoPotController.h"
#include "bingo/BingoRackBall.h"
#include "bingo/BingoRackBall_Powerup.h"
#include "bingo/BingoRackController.h"
#include "bingo/CalledNumbersCardScroller.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/DauberAnimatorController.h"
#include "bingo/EndLevelWinCard.h"
#include "bingo/InGameLevelOver.h"
#include "bingo/IngameBoostCard.h"
#include "bingo/IngameHud.h"
#include "backend/SystemConsts.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/Overlayer.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "menus/UI_RateApp.h"
#include "platform/ui/EventSystem.h"
#include "bingo/IngameAutoPlay.h"
#include "bingo/PowerupEffectMover.h"
#include "bingo/scenes/BingoCardScrollerContent.h"
#include "foundation/anim/Animer.h"
#include "platform/anim/Animation.h"
#include "progression/UI_IngotQuestPattern.h"
#include "progression/scenes/IngotQuestContent.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace eng;

namespace {

constexpr float kCardHalf = 1.75f;  // a card is 3.5 units square, its tiles 0.7
const char* const kNumbersAtlas = "Atlas_Numbers";
const char* const kPickupsAtlas = "Atlas_Pickups";

// One unit square, centred on its origin, built on first use and shared by the objects made with
// MeshChild. The texture corners follow the vertex order, from bottom left clockwise, so the
// picture is upright; changing one list without the other would turn or mirror it.
std::shared_ptr<Mesh> QuadMesh() {
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "quad";
        m->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        m->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->SetIndices({0, 1, 2, 3}, MeshTopology::Quads);
        return m;
    }();
    return quad;
}

// Returns a new material on each call, so that a change to one object's material does not show on
// another built with the same shader.
std::shared_ptr<Material> NewMaterial(const std::string& name, const std::string& shader = "Unlit/Transparent") {
    auto m = std::make_shared<Material>(shader);
    m->name = name;
    return m;
}

// The quad is one unit wide and high, so a child's size comes from its transform's scale. Callers
// fetch the renderer or filter back with GetComponent when a component needs a reference to it.
GameObject* MeshChild(const std::string& name, Transform* parent, Vector3 at = {}) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MeshFilter>()->sharedMesh = QuadMesh();
    return go;
}

// One tile-mesh layer on its own child, drawn slightly in front of the layers before it.
void AddLayer(BingoCardLayer& layer, const std::string& id, Transform* parent, int order, const char* atlas,
              const std::string& tileLabel, Vector3 labelOffset, const std::string& tileLegend = "") {
    auto* go = GameObject::Create("Layer_" + id, parent);
    // The camera looks from z = -10, so a smaller z is nearer to it. Order 0 lies at 0 and order 6
    // at -0.06, which is enough to keep the layers from fighting over the same depth.
    go->transform()->localPosition = {0, 0, -0.01f * static_cast<float>(order)};
    layer.id = id;
    layer.meshRenderer = go->AddComponent<MeshRenderer>();
    layer.meshFilter = go->AddComponent<MeshFilter>();
    // A layer without an atlas keeps its packerAsset unset.
    if (atlas) layer.packerAsset = DefRef<MaterialPackerAsset>(atlas);
    layer.originalMaterial = NewMaterial("card_" + id);
    // The corners span 3.5 units, and five tiles across make each 0.7 wide. The card's collider is
    // sized from the same constant, so changing kCardHalf moves both together.
    layer.bottomLeft = {-kCardHalf, -kCardHalf, 0};
    layer.topRight = {kCardHalf, kCardHalf, 0};
    layer.tileShrink = {0.04f, 0.04f};
    layer.numTilesX = layer.numTilesY = 5;
    layer.tileLabel = tileLabel;
    layer.tileLegend = tileLegend;
    layer.labelOffset = labelOffset;
}

// The collider and the BingoCard component sit on the root, and what is drawn sits below Inner.
// The tile layers go one level deeper, under DaubPulse, so an animation of that object moves the
// seven layers together and leaves the title still.
GameObject* BuildCard() {
    auto* go = GameObject::Create("BingoCard");
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = {2 * kCardHalf, 2 * kCardHalf, 0.1f};
    auto* card = go->AddComponent<BingoCard>();
    card->boxCollider = collider;
    auto* inner = GameObject::Create("Inner", go->transform());
    card->innerGO = inner;
    card->titleGO = GameObject::Create("Title", inner->transform());
    card->titleGO->transform()->localPosition = {0, kCardHalf + 0.3f, 0};
    auto* pulse = GameObject::Create("DaubPulse", inner->transform());
    card->daubedAnimGO = pulse;
    // Sized before the first AddLayer call, because each call writes through a reference to an
    // element; growing the vector later would move the elements. Indices 0 to 6 are used below, so
    // kNumLayers has to be at least 7.
    card->cardLayers.resize(BingoCard::kNumLayers);
    Transform* t = pulse->transform();
    // The marks stacked on a tile (pick-ups, a hint) are placed at its centre: the terminal shows
    // them right after the tile's number, on its line, however few rows a tile gets.
    AddLayer(card->cardLayers[0], "Pickups", t, 0, kPickupsAtlas, "", {});
    AddLayer(card->cardLayers[1], "DownloadedPickups", t, 1, nullptr, "E", {}, "event token");
    // The index, the order argument and the place in this list agree for each layer, so numbers
    // are drawn over pick-ups, and daubs over numbers. Moving a layer means changing both its
    // index and its order.
    AddLayer(card->cardLayers[2], "Numbers", t, 2, kNumbersAtlas, "", {});
    // A tile's number shows until it is daubed, so the terminal numbers the tiles still to daub.
    card->cardLayers[2].tilesTakePresses = true;
    AddLayer(card->cardLayers[3], "Daubs", t, 3, nullptr, "X", {});
    AddLayer(card->cardLayers[4], "Revealer", t, 4, nullptr, "", {});
    AddLayer(card->cardLayers[5], "Patterns", t, 5, nullptr, "", {});
    AddLayer(card->cardLayers[6], "OffByOne", t, 6, nullptr, "?", {}, "one to go");
    card->bingoLineMaterial = NewMaterial("bingo_line");
    return go;
}

// Body, number and letter are separate meshes with a material each, so they can be changed
// independently. The component gets the renderers and filters here, and the three animations by
// name.
GameObject* BuildRackBall() {
    auto* go = GameObject::Create("BingoRackBall");
    auto* ball = go->AddComponent<BingoRackBall>();
    auto* body = MeshChild("Body", go->transform());
    ball->ball_MeshRenderer = body->GetComponent<MeshRenderer>();
    ball->ball_originalMaterial = NewMaterial("rack_ball", "Standard");
    // The number sits a little below the middle and the letter above it. Both are at z = -0.51, in
    // front of the body, which would otherwise cover them.
    auto* number = MeshChild("Number", go->transform(), {0, -0.1f, -0.51f});
    ball->number_MeshRenderer = number->GetComponent<MeshRenderer>();
    ball->number_meshFilter = number->GetComponent<MeshFilter>();
    ball->number_originalMaterial = NewMaterial("rack_ball_number");
    auto* letter = MeshChild("Letter", go->transform(), {0, 0.25f, -0.51f});
    ball->letter_MeshRenderer = letter->GetComponent<MeshRenderer>();
    ball->letter_meshFilter = letter->GetComponent<MeshFilter>();
    ball->letter_originalMaterial = NewMaterial("rack_ball_letter");
    ball->number_packerAsset = DefRef<MaterialPackerAsset>(kNumbersAtlas);
    ball->anims.anim_comeOn = DefRef<Animer_Preset>("Anim_RackBallComeOn");
    ball->anims.anim_roll = DefRef<Animer_Preset>("Anim_RackBallRoll");
    ball->anims.anim_goOff = DefRef<Animer_Preset>("Anim_RackBallGoOff");
    return go;
}

// A single mesh shows every kind of power-up. The ball holds one material per type, so a new
// PowerupType that should appear on a ball needs an entry in the table below.
GameObject* BuildPowerupBall() {
    auto* go = GameObject::Create("BingoRackBall_Powerup");
    auto* ball = go->AddComponent<BingoRackBall_Powerup>();
    ball->meshRenderer = MeshChild("Body", go->transform())->GetComponent<MeshRenderer>();
    const std::pair<PowerupType, const char*> kinds[] = {
        {PowerupType::SingleDaub, "Single Daub"},     {PowerupType::DoubleDaub, "Double Daub"},
        {PowerupType::InstantBingo, "Instant Bingo"}, {PowerupType::DoubleInstantBingo, "Double Instant Bingo"},
        {PowerupType::ExtraTokens, "Extra Tokens"},   {PowerupType::ExtraTickets, "Extra Tickets"},
        {PowerupType::ExtraBalls, "Extra Balls"},     {PowerupType::QuestionMark, "Mystery"},
    };
    // The material's name carries the readable name of the power-up, such as "Power-up: Extra
    // Balls".
    for (const auto& [type, name] : kinds)
        ball->powerupMaterials[type] = NewMaterial(std::string("Power-up: ") + name, "Standard");
    ball->anims.anim_comeOn = DefRef<Animer_Preset>("Anim_RackBallComeOn");
    ball->anims.anim_roll = DefRef<Animer_Preset>("Anim_RackBallRoll");
    ball->anims.anim_goOff = DefRef<Animer_Preset>("Anim_RackBallGoOff");
    return go;
}

// The mesh is a child, so the mover on the root and the picture it carries have transforms of
// their own.
GameObject* BuildFlight() {
    auto* go = GameObject::Create("PowerupEffectMover");
    auto* mover = go->AddComponent<PowerupEffectMover>();
    mover->meshGO = MeshChild("Mesh", go->transform());
    mover->zCurveMultiplier = 1.5f;
    return go;
}

// The same builder serves the four kinds of pick-up. The name goes to the object and to its
// material, which is how the kinds differ at this point.
GameObject* BuildCollectible(const std::string& name) {
    auto* go = GameObject::Create(name);
    auto* c = go->AddComponent<BingoCollectible>();
    c->packerAsset = DefRef<MaterialPackerAsset>(kPickupsAtlas);
    // Rises toward the camera and comes down onto its target: 0 at both ends, 0.25 halfway.
    c->zCurve = AnimationCurve({{0, 0, 1, 1}, {0.5f, 0.25f, 0, 0}, {1, 0, -1, -1}});
    auto* mesh = MeshChild("Mesh", go->transform());
    c->meshRenderer = mesh->GetComponent<MeshRenderer>();
    c->meshRenderer->SetSharedMaterial(NewMaterial(name));
    return go;
}

// Shrinks to nothing in 0.3 s, then removes its object.
Animer_PresetStream ShrinkAndDestroy(const std::string& id) {
    Animer_PresetStream stream;
    stream.id = id;
    Animer_PresetCommand shrink;
    shrink.command = Animer_PresetCommand::Command::ScaleXYZ;
    // The scale runs from 1 down to 0 over the 0.3 s of totalTime, so at 0.15 s the object is at
    // half size.
    shrink.curve = AnimationCurve::Linear(0, 1, 1, 0);
    shrink.curveMode = Animer_PresetCommand::CurveMode::Overwrite;
    shrink.totalTime = 0.3f;
    Animer_PresetCommand destroy;
    destroy.command = Animer_PresetCommand::Command::DestroyGameObject;
    // The order matters: with the destroy command first there would be nothing left to shrink.
    stream.commandList = {shrink, destroy};
    return stream;
}

// A short pop that removes itself.
GameObject* BuildTapFeedback(const std::string& name) {
    auto* go = GameObject::Create(name);
    go->AddComponent<BingoCardClicked>();
    MeshChild("Mesh", go->transform());
    go->AddComponent<KXAnim::Animer>()->adHocStreams = {ShrinkAndDestroy("pop")};
    return go;
}

// The label and the clip length are what set one popup apart from another. The clip carries a name
// and a length and no curves here, so the length stands for how long the popup is shown.
GameObject* BuildPopup(const std::string& name, const std::string& label, float clipLength) {
    auto* go = GameObject::Create(name);
    auto* popup = go->AddComponent<BingoPopup>();
    popup->label = label;
    auto* anim = go->AddComponent<Animation>();
    // Starting the clip is left to the code that shows the popup; the object would otherwise play
    // as soon as it appeared.
    anim->playAutomatically = false;
    anim->clip = std::make_shared<AnimationClip>(AnimationClip{name + "_show", clipLength});
    anim->AddClip(anim->clip);
    MeshChild("Mesh", go->transform());
    return go;
}

// The default argument is evaluated at the call, so where points to the line in RegisterTemplates
// that registered the template and not to this helper. Passing it on explicitly keeps that; left
// out, the registry could be told this line instead.
void Register(const std::string& name, std::function<GameObject*()> build,
              std::source_location where = std::source_location::current()) {
    PrefabRegistry::Register(Prefab{name, std::move(build)}, where);
}

Text* AddHudText(const std::string& name, Transform* parent, Vector2 position) {
    auto* go = GameObject::Create(name, parent);
    auto* text = go->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = 40;
    // Anchors and pivot are all at the centre, so position is an offset from the middle of the
    // parent. The text must exist before this line, since AsRect works on the object's rect.
    AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {300, 80});
    return text;
}

void AddBoardLayer(BingoCardLayer& layer, const std::string& id, Transform* parent, float z) {
    auto* go = GameObject::Create("Layer_" + id, parent);
    go->transform()->localPosition = {0, 0, z};
    layer.id = id;
    layer.meshRenderer = go->AddComponent<MeshRenderer>();
    layer.meshFilter = go->AddComponent<MeshFilter>();
    layer.packerAsset = DefRef<MaterialPackerAsset>(kNumbersAtlas);
    layer.originalMaterial = NewMaterial("called_numbers_" + id);
    // One long row of 75 tiles, each 0.5 wide, so the strip is 37.5 units long. It starts at the
    // parent's origin and runs to the right: tile 0 begins at 0 and tile 74 at 37. The scroller's
    // clipSizePerNumber repeats the 0.5, so the two have to change together.
    layer.numTilesX = 75;
    layer.numTilesY = 1;
    layer.bottomLeft = {0, 0, 0};
    layer.topRight = {75 * 0.5f, 0.5f, 0};
    layer.tileShrink = {0.05f, 0.05f};
}

GameObject* BuildBoostCard() {
    auto* go = GameObject::Create("IngameBoostCard");
    auto* card = go->AddComponent<IngameBoostCard>();
    card->boostIconMeshRenderer = MeshChild("Icon", go->transform())->GetComponent<MeshRenderer>();
    card->boostText = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    // Makes one move to a world transform. Its target is not known in the template, so the command
    // carries an ID by which the card's user can address it at run time.
    auto appear = [](const char* id) {
        Animer_PresetCommand move;
        move.command = Animer_PresetCommand::Command::MoveTo_WorldTransform;
        move.flags = Animer_PresetCommand::UseCommandID;
        move.commandID = id;
        move.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
        move.totalTime = 0.4f;
        return move;
    };
    auto* appearAnim = GameObject::Create("Appear", go->transform())->AddComponent<KXAnim::Animer>();
    // Both animers wait to be started. Left to run on their own, the card would set off before its
    // targets were given, and the other animer would shrink it away at once.
    appearAnim->startOnAwake = false;
    Animer_PresetStream in;
    in.id = "appear";
    // Two moves of 0.4 s each, with different IDs so that each can get its own target.
    in.commandList = {appear("mover1"), appear("mover2")};
    appearAnim->adHocStreams = {in};
    card->ingameAppearAnimer = appearAnim;
    auto* disappearAnim = GameObject::Create("Disappear", go->transform())->AddComponent<KXAnim::Animer>();
    disappearAnim->startOnAwake = false;
    disappearAnim->adHocStreams = {ShrinkAndDestroy("disappear")};
    card->ingameDisappearAnimer = disappearAnim;
    return go;
}

// A UI card with a mesh picture inside it. The rect transform is added before Place is called, and
// the size of 260 by 300 equals that of the three prize slots on the level-over panel, so a card
// fills its slot.
GameObject* BuildEndLevelWinCard() {
    auto* go = GameObject::Create("EndLevelWinCard");
    go->AddComponent<RectTransform>();
    AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 300});
    auto* card = go->AddComponent<EndLevelWinCard>();
    card->quadMeshRenderer = MeshChild("Picture", go->transform())->GetComponent<MeshRenderer>();
    card->numberText = GenericUIContent::MakeText("Number", go->transform(), "0", {0, -90}, {260, 80}, 48);
    card->currencyNameText = GenericUIContent::MakeText("Currency", go->transform(), "", {0, -170}, {260, 60}, 28);
    card->boostHolderGO = GenericUIContent::Centred("Boost", go->transform(), {0, 110}, {120, 120});
    // Found by name, so IngameBoostCard has to be registered before a win card is built;
    // RegisterTemplates lists it first.
    card->boostCardPrefab = PrefabRegistry::Get("IngameBoostCard");
    return go;
}

// An authored story node, or an empty one (with the load's log line) when the content lacks it.
StorylineNode Story(const std::string& name) {
    const StorylineNode* node = DefLibrary<StorylineNode>::Find(name);
    // Returned by value, so the level-over component holds its own copy and can alter it without
    // touching the library's node.
    return node ? *node : StorylineNode{};
}

// Adds to the playing field what the full screen needs. The field comes first because the rest is
// parented to its root or stored in its links. The UI objects go under a separate root with a
// canvas, not under the game's root.
void BuildGameplayScreen() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BingoLinks* links = BingoGameplayContent::BuildGameplayObjects();
    // Opened after BuildGameplayObjects has returned, so the scope used in there has already ended
    // and the two do not nest.
    ConstructionScope scope;
    BingoController* controller = links->controller.Get();
    controller->startAsScreen = true;
    controller->countdownAudio0 = controller->countdownAudio1 = controller->countdownAudio2 = "Sfx_Line";
    controller->countdownAudio3 = "Sfx_InstantBingo";
    links->endLevelWinCard = PrefabRegistry::Get("EndLevelWinCard");
    links->ingameBoostCard = PrefabRegistry::Get("IngameBoostCard");
    Transform* game = links->transform();

    links->dauberAnimatorController =
        GameObject::Create("DauberAnimator", game)->AddComponent<DauberAnimatorController>();

    // The scrolling row of two or four cards.
    const BingoGameplayContent::CardScrollerObjects row = BingoGameplayContent::BuildCardScroller(game);
    // The row sits at the same height as the Cards centre. Only y may be moved here: the
    // scroller's positions were worked out from the row's world x while it was being built, and a
    // later shift in x would leave them wrong.
    row.scroller->transform()->localPosition = {0, -1, 0};
    // The places are copied in card order, which keeps them in line with the scroller's buttons of
    // the same index.
    for (Transform* place : row.places2) controller->scrollingCards_2Cards.push_back(place);
    for (Transform* place : row.places4) controller->scrollingCards_4Cards.push_back(place);
    controller->scrollingCards = row.scroller;
    controller->scrollingCards_scale = row.cardScale;
    controller->scrollingCardsGO = row.scroller->gameObject();

    // Booster cards fly in from the left edge and stack by the pot.
    for (int i = 0; i < 4; ++i) {
        auto* start = GameObject::Create("BoostStart" + std::to_string(i), game);
        // The four starting points stand below each other at y = 2.5, 1, -0.5 and -2, at x = -8 to
        // the left of the field.
        start->transform()->localPosition = {-8, 2.5f - 1.5f * static_cast<float>(i), -1};
        controller->boostCardStartPositions.push_back(start->transform());
    }
    auto* boostEnd = GameObject::Create("BoostEnd", game);
    // Directly under the pot, which stands at x = 4.2 and y = 4.2.
    boostEnd->transform()->localPosition = {4.2f, 2.6f, -1};
    controller->boostCardPositions.push_back(boostEnd->transform());
    controller->boostCardAppearTimeBetween = 0.25f;

    // The screen's own UI.
    auto* ui = GameObject::Create("GameScreenUI");
    // One above the canvas of the field's own Hud, which has order 1, so buttons and panels of the
    // screen cover the counters.
    ui->AddComponent<Canvas>()->sortingOrder = 2;
    ui->AddComponent<CanvasScaler>();
    ui->AddComponent<RectTransform>();
    // Stretched over the canvas, so that the centred offsets used for the children count from the
    // middle of the screen.
    AsRect(ui)->Stretch();
    Transform* u = ui->transform();
    auto* setup = ui->AddComponent<UI_GenericSetup>();
    setup->parentTransform = u;
    setup->usePopupContainer = true;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    links->genericUI = setup;

    controller->settingsButton = GenericUIContent::MakeButton("Settings", u, "Settings", {-380, -880}, {240, 100});
    auto* bannerBack = GenericUIContent::Centred("BannerBack", u, {0, -930}, {1080, 60});
    // Starts hidden; the link lets other code switch it on.
    bannerBack->SetActive(false);
    links->bannerBackGO = bannerBack;
    auto* boostActive = GenericUIContent::MakeText("BoostActive", u, "Boost active", {380, 700}, {300, 60}, 32);
    links->boostActiveGO = boostActive->gameObject();

    auto* hudGo = GameObject::Create("IngameHud", u);
    hudGo->AddComponent<RectTransform>();
    // Stretched as well, so positions inside the HUD use the same origin as those directly under
    // the canvas.
    AsRect(hudGo)->Stretch();
    auto* hud = hudGo->AddComponent<IngameHud>();
    Transform* h = hudGo->transform();
    links->hud = hud;
    hud->noInternetGO =
        GenericUIContent::MakeText("NoInternet", h, "No internet connection", {0, 300}, {900, 80})->gameObject();
    // The event's texts and icon hang below one object, so switching gameEventGO shows or hides
    // them together. The patterns block below is built the same way.
    auto* event = GenericUIContent::Centred("GameEvent", h, {0, 600}, {800, 160});
    hud->gameEventGO = event;
    hud->gameEventTextTitle = GenericUIContent::MakeText("Title", event->transform(), "", {0, 40}, {800, 70});
    hud->gameEventTextInfo = GenericUIContent::MakeText("Info", event->transform(), "", {0, -40}, {800, 70}, 32);
    hud->gameEventRawImage =
        GenericUIContent::Centred("Icon", event->transform(), {-340, 0}, {100, 100})->AddComponent<RawImage>();
    auto* patterns = GenericUIContent::Centred("Patterns", h, {0, 440}, {800, 160});
    hud->patternsGO = patterns;
    hud->patternsTextTitle = GenericUIContent::MakeText("Title", patterns->transform(), "", {0, 40}, {800, 70});
    hud->patternsTextInfo = GenericUIContent::MakeText("Info", patterns->transform(), "", {0, -40}, {800, 70}, 32);
    hud->patternsImage = IngotQuestContent::PatternPicture("Pattern", patterns->transform(), {-470, 0}, 26);

    // The development panel: daub all and fast call.
    auto* panel = GenericUIContent::Centred("DebugPanel", h, {0, 0}, {600, 500});
    // The overlay gets its animations by name, one for opening and one for closing, and the HUD
    // reaches the whole panel through optionsOverlay.
    auto* overlay = panel->AddComponent<Overlayer>();
    overlay->anim_appear = DefRef<Animer_Preset>("Anim_PanelAppear");
    overlay->anim_disappear = DefRef<Animer_Preset>("Anim_PanelDisappear");
    hud->optionsOverlay = overlay;
    hud->buttonDaubAll = GenericUIContent::MakeButton("DaubAll", panel->transform(), "Daub All", {0, 140});
    hud->buttonFastCall = GenericUIContent::MakeButton("FastCall", panel->transform(), "Fast Call", {0, 0});
    hud->optionsCloseButton = GenericUIContent::MakeButton("Close", panel->transform(), "Close", {0, -140});
    hud->debugButton = GenericUIContent::MakeButton("Debug", h, "Debug", {380, -880}, {240, 100});
    // The development panel is for development builds only.
    hud->debugButton->gameObject()->SetActive(!SKUHelper::IsFinal());

    // The level over.
    auto* levelOverGo = GameObject::Create("LevelOver", u);
    levelOverGo->AddComponent<RectTransform>();
    AsRect(levelOverGo)->Stretch();
    auto* levelOver = levelOverGo->AddComponent<InGameLevelOver>();
    links->levelOver = levelOver;
    // The visible panel is a child of the object with the InGameLevelOver component. Switching the
    // panel off at the end therefore leaves the component's own object active.
    auto* base = GenericUIContent::Centred("Panel", levelOverGo->transform(), {0, 0}, {1000, 1000});
    levelOver->baseGO = base;
    // The panel covers the card it reports on: nothing of the finished card can be pressed through it.
    GenericUIContent::AddImage(base, "UI/levelover_panel", GenericUIContent::kPanel);
    Transform* b = base->transform();
    GenericUIContent::MakeText("Title", b, "Game Over", {0, 400}, {900, 90}, 64);
    // Slots at x = -320, 0 and 320. At a width of 260 that leaves 60 between neighbours. They are
    // empty rects whose transforms are kept as targets, in order from left to right.
    for (int i = 0; i < 3; ++i)
        levelOver->toPositions_NormalMode.push_back(
            GenericUIContent::Centred("Prize" + std::to_string(i), b, {-320.0f + 320.0f * static_cast<float>(i), 80},
                                      {260, 300})
                ->transform());
    levelOver->removeAdsGO =
        GenericUIContent::MakeText("RemoveAds", b, "Remove ads in the Shop", {0, -200}, {900, 60}, 32)->gameObject();
    levelOver->nextButton = GenericUIContent::MakeButton("Next", b, "Next", {200, -360});
    levelOver->skipButton = GenericUIContent::MakeButton("Skip", b, "Skip", {-200, -360});
    levelOver->soundPotOpen = "Sfx_PowerupAppear";
    levelOver->soundObjectToPot = "Sfx_PickupToken";
    levelOver->soundWinCardAppear = "Sfx_Line";
    // The three stories are copied into the component while the screen is built; a name the
    // content lacks gives an empty node instead of a null pointer.
    levelOver->noFacebookLinkStorylineNode = Story("Storyline_NoFacebookLink");
    levelOver->gameEventCompletedStorylineNode = Story("Storyline_GameEventWon");
    levelOver->gameEventFailedStorylineNode = Story("Storyline_GameEventLost");
    // Switched off last, with its buttons and texts already linked, so the game starts without the
    // panel.
    base->SetActive(false);
}

}  // namespace

// Stores the builder under the scene's name and builds nothing yet. The name comes from the same
// constant that the pre-level screens pass to StartScreen.
void BingoGameplayContent::RegisterScene() {
    SceneRegistry::Register(SystemConsts::scene_bingo_gameplay, BuildGameplayScreen);
}

// Each name here is a key that BuildGameplayObjects, BuildGameplayScreen or the game looks up
// later, so renaming a template means changing its lookups too. The builders are stored as
// functions, and a template that needs a parameter is wrapped in a lambda.
void BingoGameplayContent::RegisterTemplates() {
    Register("BingoCard", BuildCard);
    Register("BingoRackBall", BuildRackBall);
    Register("BingoRackBall_Powerup", BuildPowerupBall);
    Register("PowerupEffectMover", BuildFlight);
    // The name is copied into a string that the lambda owns, because the builder can be called
    // long after the loop variable has gone.
    for (const char* name : {"BingoCollectible_Ticket", "BingoCollectible_Token", "BingoCollectible_GameEventToken",
                             "BingoCollectible_Bingo"})
        Register(name, [n = std::string(name)] { return BuildCollectible(n); });
    Register("BingoCardClicked", [] { return BuildTapFeedback("BingoCardClicked"); });
    Register("BingoCardClickedAndDaubed", [] { return BuildTapFeedback("BingoCardClickedAndDaubed"); });
    // The last argument is the clip's length: 1.5 for a plain bingo, and 2 for the full house and
    // the found pattern.
    Register("BingoPopup_Classic", [] { return BuildPopup("BingoPopup_Classic", "BINGO", 1.5f); });
    Register("BingoPopup_FullHouse", [] { return BuildPopup("BingoPopup_FullHouse", "FULL HOUSE", 2.0f); });
    // The bingo animations a player can own from the shop.
    Register("BingoPopup_Fireworks", [] { return BuildPopup("BingoPopup_Fireworks", "BINGO!", 1.5f); });
    Register("BingoPopup_Confetti", [] { return BuildPopup("BingoPopup_Confetti", "BINGO!", 1.5f); });
    Register("BingoPopup_Pattern", [] { return BuildPopup("BingoPopup_Pattern", "INGOT FOUND", 2.0f); });
    Register("IngameBoostCard", BuildBoostCard);
    Register("EndLevelWinCard", BuildEndLevelWinCard);
    RegisterPreviewModels();
}

// Builds the playing field under one root and returns the links component on it, so a caller
// reaches the root through links->transform(). Parts are created first and then stored in links,
// and the template references are filled in at the end. The root gets no parent here.
BingoLinks* BingoGameplayContent::BuildGameplayObjects() {
    ConstructionScope scope;
    auto* root = GameObject::Create("BingoGame");
    auto* links = root->AddComponent<BingoLinks>();
    Transform* r = root->transform();

    links->autoPlay = GameObject::Create("AutoPlay", r)->AddComponent<IngameAutoPlay>();
    // The rate prompt; an authored event of the screen tests it.
    GameObject::Create("RateApp", r)->AddComponent<UI_RateApp>()->rateAppNode = "Storyline_RateApp";

    auto* camera = GameObject::Create("Main Camera", r);
    camera->tag = "MainCamera";
    // Ten units in front of the field, looking along positive z. The small negative z offsets of
    // layers, numbers and buttons rely on this side to come out in front.
    camera->transform()->localPosition = {0, 0, -10};
    links->mainCam = camera->AddComponent<Camera>();

    auto* controller = GameObject::Create("Controller", r)->AddComponent<BingoController>();
    // Linked here because BuildGameplayScreen takes the controller out of links to finish setting
    // it up.
    links->controller = controller;
    controller->callerSound = "Sfx_CallerVoice";
    controller->daubSound = "Sfx_Daub";
    controller->emptyClickSound = "Sfx_EmptyClick";
    controller->lineSound = "Sfx_Line";
    controller->pickupGameEventTokenSound = "Sfx_PickupGameEventToken";
    controller->pickupTicketSound = "Sfx_PickupTicket";
    controller->pickupTokenSound = "Sfx_PickupToken";
    controller->powerupAppearSound = "Sfx_PowerupAppear";
    controller->usePowerupSound = "Sfx_UsePowerup";
    controller->instantBingoSound = "Sfx_InstantBingo";
    controller->outOfTimeSound = "Sfx_OutOfTime";
    controller->outOfTimeTickSound = "Sfx_OutOfTimeTick";
    controller->quitClickedSound = "Sfx_QuitClicked";
    controller->test_dauberObject = "dauber_classic";
    // A card of 3.5 plus a margin of 0.3 makes 3.8. It follows kCardHalf, whereas the scrolling
    // row's spacing of 4 is a constant of its own and has to be adjusted by hand.
    controller->baseCardSize = 2 * kCardHalf + 0.3f;

    auto* cards = GameObject::Create("Cards", r);
    // Cards are laid out around this point, one unit below the middle, which leaves room above for
    // the rack, the pot and the called numbers.
    cards->transform()->localPosition = {0, -1, 0};
    links->cardGenerateCentre = cards->transform();

    auto* rackGo = GameObject::Create("Rack", r);
    rackGo->transform()->localPosition = {-4.2f, 4.2f, 0};
    auto* rack = rackGo->AddComponent<BingoRackController>();
    links->rackController = rack;
    // The start point and the parent of the balls are both children of the rack, so moving the
    // rack takes them along.
    rack->ballStartPos = GameObject::Create("BallStart", rackGo->transform())->transform();
    rack->ballballGenParentTransform = GameObject::Create("Balls", rackGo->transform())->transform();
    rack->ballPefab = PrefabRegistry::Get("BingoRackBall");
    rack->powerupPrefab = PrefabRegistry::Get("BingoRackBall_Powerup");

    auto* boardGo = GameObject::Create("CalledNumbers", r);
    boardGo->transform()->localPosition = {-4.5f, 5.6f, 0};
    auto* inner = GameObject::Create("Inner", boardGo->transform());
    auto* board = boardGo->AddComponent<CalledNumbersCardType2>();
    // The backs lie at z = 0 and the numbers 0.01 nearer the camera, so a number is drawn on top
    // of its back.
    AddBoardLayer(board->backCardLayer, "Backs", inner->transform(), 0);
    AddBoardLayer(board->cardLayer, "Numbers", inner->transform(), -0.01f);
    board->clipRange = 4.5f;
    links->calledNumbersCardType2 = board;
    auto* scroller = boardGo->AddComponent<CalledNumbersCardScroller>();
    // The scroller moves Inner, the parent of both board layers, so backs and numbers stay aligned
    // as the strip slides.
    scroller->innerT = inner->transform();
    scroller->calledNumbersCard = board;
    auto* boardCollider = boardGo->AddComponent<BoxCollider>();
    boardCollider->size = {9, 0.6f, 0.1f};
    scroller->coll = boardCollider;
    scroller->maxX = -4.5f;
    // These values belong together: 18 numbers of 0.5 make a window 9 wide, which is the width of
    // the collider, and the board's clipRange of 4.5 is half of it. A change to one needs the
    // others changed to match.
    scroller->numDisplayed = 18;
    scroller->clipSizePerNumber = 0.5f;

    auto* potGo = GameObject::Create("Pot", r);
    // Mirrors the rack, which stands at x = -4.2 at the same height.
    potGo->transform()->localPosition = {4.2f, 4.2f, 0};
    auto* pot = potGo->AddComponent<BingoPotController>();
    pot->hingeTransform = GameObject::Create("Hinge", potGo->transform())->transform();
    links->potController = pot;
    links->chestInnerPos = GameObject::Create("ChestInner", potGo->transform())->transform();

    auto* hud = GameObject::Create("Hud", r);
    // Below the order of 2 that the screen's own canvas gets.
    hud->AddComponent<Canvas>()->sortingOrder = 1;
    hud->AddComponent<CanvasScaler>();
    hud->AddComponent<RectTransform>();
    AsRect(hud)->Stretch();
    auto* countdown = hud->AddComponent<BingoCountdownController>();
    countdown->ballsLeftText = AddHudText("BallsLeft", hud->transform(), {380, 860});
    // The texts are 80 high and their centres are 80 apart, at y = 860 and 780, so the two lines
    // touch without overlapping.
    countdown->timeCountdownText = AddHudText("TimeLeft", hud->transform(), {380, 780});
    links->countdownController = countdown;
    auto* numBingos = GameObject::Create("NumBingos", hud->transform())->AddComponent<BingoNumBingos>();
    numBingos->textNumBingos = AddHudText("Count", numBingos->transform(), {-380, 860});
    links->numBingosController = numBingos;

    // From here on links receives templates, not objects in the scene: each is fetched under the
    // name RegisterTemplates gave it, and copies are made from it during the game.
    links->cardPrefab = PrefabRegistry::Get("BingoCard");
    links->cardClickedPrefab = PrefabRegistry::Get("BingoCardClicked");
    links->cardClickedAndDaubedPrefab = PrefabRegistry::Get("BingoCardClickedAndDaubed");
    // The same four names, in the same order, as in RegisterTemplates. A new kind of pick-up has
    // to be added to both lists, or it would be registered without reaching the game through this
    // one.
    for (const char* name : {"BingoCollectible_Ticket", "BingoCollectible_Token", "BingoCollectible_GameEventToken",
                             "BingoCollectible_Bingo"})
        links->collectiblePrefabs.push_back(PrefabRegistry::Get(name));
    links->powerupEffectPrefabs = {PrefabRegistry::Get("PowerupEffectMover")};
    links->fullHouseBingoPopup = PrefabRegistry::Get("BingoPopup_FullHouse");
    links->patternsBingoPopupAnim = PrefabRegistry::Get("BingoPopup_Pattern");
    return links;
}
