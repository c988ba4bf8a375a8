#include "bingo/scenes/BingoGameplayContent.h"
#include "bingo/scenes/PreviewModelsContent.h"

#include <memory>
#include <string>

#include "bingo/BingoCard.h"
#include "bingo/BingoCardClicked.h"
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
#include "bingo/IngameAutoPlay.h"
#include "bingo/PowerupEffectMover.h"
#include "foundation/anim/Animer.h"
#include "platform/anim/Animation.h"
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

std::shared_ptr<Material> NewMaterial(const std::string& name, const std::string& shader = "Unlit/Transparent") {
    auto m = std::make_shared<Material>(shader);
    m->name = name;
    return m;
}

GameObject* MeshChild(const std::string& name, Transform* parent, Vector3 at = {}) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MeshFilter>()->sharedMesh = QuadMesh();
    return go;
}

// One tile-mesh layer on its own child, drawn slightly in front of the layers before it.
void AddLayer(BingoCardLayer& layer, const std::string& id, Transform* parent, int order, const char* atlas,
              const std::string& tileLabel, Vector3 labelOffset) {
    auto* go = GameObject::Create("Layer_" + id, parent);
    go->transform()->localPosition = {0, 0, -0.01f * static_cast<float>(order)};
    layer.id = id;
    layer.meshRenderer = go->AddComponent<MeshRenderer>();
    layer.meshFilter = go->AddComponent<MeshFilter>();
    if (atlas) layer.packerAsset = DefRef<MaterialPackerAsset>(atlas);
    layer.originalMaterial = NewMaterial("card_" + id);
    layer.bottomLeft = {-kCardHalf, -kCardHalf, 0};
    layer.topRight = {kCardHalf, kCardHalf, 0};
    layer.tileShrink = {0.04f, 0.04f};
    layer.numTilesX = layer.numTilesY = 5;
    layer.tileLabel = tileLabel;
    layer.labelOffset = labelOffset;
}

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
    card->cardLayers.resize(BingoCard::kNumLayers);
    Transform* t = pulse->transform();
    const float q = 0.2f;  // a quarter of a tile: stacked labels sit beside the number
    AddLayer(card->cardLayers[0], "Pickups", t, 0, kPickupsAtlas, "", {q, -q, 0});
    AddLayer(card->cardLayers[1], "DownloadedPickups", t, 1, nullptr, "E", {q, -q, 0});
    AddLayer(card->cardLayers[2], "Numbers", t, 2, kNumbersAtlas, "", {});
    AddLayer(card->cardLayers[3], "Daubs", t, 3, nullptr, "X", {});
    AddLayer(card->cardLayers[4], "Revealer", t, 4, nullptr, "", {});
    AddLayer(card->cardLayers[5], "Patterns", t, 5, nullptr, "", {});
    AddLayer(card->cardLayers[6], "OffByOne", t, 6, nullptr, "?", {q, q, 0});
    card->bingoLineMaterial = NewMaterial("bingo_line");
    return go;
}

GameObject* BuildRackBall() {
    auto* go = GameObject::Create("BingoRackBall");
    auto* ball = go->AddComponent<BingoRackBall>();
    auto* body = MeshChild("Body", go->transform());
    ball->ball_MeshRenderer = body->GetComponent<MeshRenderer>();
    ball->ball_originalMaterial = NewMaterial("rack_ball", "Standard");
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
    for (const auto& [type, name] : kinds) ball->powerupMaterials[type] = NewMaterial(std::string("Power-up: ") + name, "Standard");
    ball->anims.anim_comeOn = DefRef<Animer_Preset>("Anim_RackBallComeOn");
    ball->anims.anim_roll = DefRef<Animer_Preset>("Anim_RackBallRoll");
    ball->anims.anim_goOff = DefRef<Animer_Preset>("Anim_RackBallGoOff");
    return go;
}

GameObject* BuildFlight() {
    auto* go = GameObject::Create("PowerupEffectMover");
    auto* mover = go->AddComponent<PowerupEffectMover>();
    mover->meshGO = MeshChild("Mesh", go->transform());
    mover->zCurveMultiplier = 1.5f;
    return go;
}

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

// A short pop that removes itself.
GameObject* BuildTapFeedback(const std::string& name) {
    auto* go = GameObject::Create(name);
    go->AddComponent<BingoCardClicked>();
    MeshChild("Mesh", go->transform());
    auto* anim = go->AddComponent<KXAnim::Animer>();
    Animer_PresetStream stream;
    stream.id = "pop";
    Animer_PresetCommand scale;
    scale.command = Animer_PresetCommand::Command::ScaleXYZ;
    scale.curve = AnimationCurve::Linear(0, 1, 1, 0);
    scale.curveMode = Animer_PresetCommand::CurveMode::Overwrite;
    scale.totalTime = 0.3f;
    Animer_PresetCommand destroy;
    destroy.command = Animer_PresetCommand::Command::DestroyGameObject;
    stream.commandList = {scale, destroy};
    anim->adHocStreams = {stream};
    return go;
}

GameObject* BuildPopup(const std::string& name, const std::string& label, float clipLength) {
    auto* go = GameObject::Create(name);
    auto* popup = go->AddComponent<BingoPopup>();
    popup->label = label;
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clip = std::make_shared<AnimationClip>(AnimationClip{name + "_show", clipLength});
    anim->AddClip(anim->clip);
    MeshChild("Mesh", go->transform());
    return go;
}

void Register(const std::string& name, std::function<GameObject*()> build) { PrefabRegistry::Register(Prefab{name, std::move(build)}); }

Text* AddHudText(const std::string& name, Transform* parent, Vector2 position) {
    auto* go = GameObject::Create(name, parent);
    auto* text = go->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = 40;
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
    layer.numTilesX = 75;
    layer.numTilesY = 1;
    layer.bottomLeft = {0, 0, 0};
    layer.topRight = {75 * 0.5f, 0.5f, 0};
    layer.tileShrink = {0.05f, 0.05f};
}

}  // namespace

void BingoGameplayContent::RegisterTemplates() {
    Register("BingoCard", BuildCard);
    Register("BingoRackBall", BuildRackBall);
    Register("BingoRackBall_Powerup", BuildPowerupBall);
    Register("PowerupEffectMover", BuildFlight);
    for (const char* name : {"BingoCollectible_Ticket", "BingoCollectible_Token", "BingoCollectible_GameEventToken",
                             "BingoCollectible_Bingo"})
        Register(name, [n = std::string(name)] { return BuildCollectible(n); });
    Register("BingoCardClicked", [] { return BuildTapFeedback("BingoCardClicked"); });
    Register("BingoCardClickedAndDaubed", [] { return BuildTapFeedback("BingoCardClickedAndDaubed"); });
    Register("BingoPopup_Classic", [] { return BuildPopup("BingoPopup_Classic", "BINGO", 1.5f); });
    Register("BingoPopup_FullHouse", [] { return BuildPopup("BingoPopup_FullHouse", "FULL HOUSE", 2.0f); });
    Register("BingoPopup_Pattern", [] { return BuildPopup("BingoPopup_Pattern", "INGOT FOUND", 2.0f); });
    RegisterPreviewModels();
}

BingoLinks* BingoGameplayContent::BuildGameplayObjects() {
    ConstructionScope scope;
    auto* root = GameObject::Create("BingoGame");
    auto* links = root->AddComponent<BingoLinks>();
    Transform* r = root->transform();

    links->autoPlay = GameObject::Create("AutoPlay", r)->AddComponent<IngameAutoPlay>();

    auto* camera = GameObject::Create("Main Camera", r);
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    links->mainCam = camera->AddComponent<Camera>();

    auto* controller = GameObject::Create("Controller", r)->AddComponent<BingoController>();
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
    controller->baseCardSize = 2 * kCardHalf + 0.3f;

    auto* cards = GameObject::Create("Cards", r);
    cards->transform()->localPosition = {0, -1, 0};
    links->cardGenerateCentre = cards->transform();

    auto* rackGo = GameObject::Create("Rack", r);
    rackGo->transform()->localPosition = {-4.2f, 4.2f, 0};
    auto* rack = rackGo->AddComponent<BingoRackController>();
    links->rackController = rack;
    rack->ballStartPos = GameObject::Create("BallStart", rackGo->transform())->transform();
    rack->ballballGenParentTransform = GameObject::Create("Balls", rackGo->transform())->transform();
    rack->ballPefab = PrefabRegistry::Get("BingoRackBall");
    rack->powerupPrefab = PrefabRegistry::Get("BingoRackBall_Powerup");

    auto* boardGo = GameObject::Create("CalledNumbers", r);
    boardGo->transform()->localPosition = {-4.5f, 5.6f, 0};
    auto* inner = GameObject::Create("Inner", boardGo->transform());
    auto* board = boardGo->AddComponent<CalledNumbersCardType2>();
    AddBoardLayer(board->backCardLayer, "Backs", inner->transform(), 0);
    AddBoardLayer(board->cardLayer, "Numbers", inner->transform(), -0.01f);
    board->clipRange = 4.5f;
    links->calledNumbersCardType2 = board;
    auto* scroller = boardGo->AddComponent<CalledNumbersCardScroller>();
    scroller->innerT = inner->transform();
    scroller->calledNumbersCard = board;
    auto* boardCollider = boardGo->AddComponent<BoxCollider>();
    boardCollider->size = {9, 0.6f, 0.1f};
    scroller->coll = boardCollider;
    scroller->maxX = -4.5f;
    scroller->numDisplayed = 18;
    scroller->clipSizePerNumber = 0.5f;

    auto* potGo = GameObject::Create("Pot", r);
    potGo->transform()->localPosition = {4.2f, 4.2f, 0};
    auto* pot = potGo->AddComponent<BingoPotController>();
    pot->hingeTransform = GameObject::Create("Hinge", potGo->transform())->transform();
    links->potController = pot;
    links->chestInnerPos = GameObject::Create("ChestInner", potGo->transform())->transform();

    auto* hud = GameObject::Create("Hud", r);
    hud->AddComponent<Canvas>()->sortingOrder = 1;
    auto* countdown = hud->AddComponent<BingoCountdownController>();
    countdown->ballsLeftText = AddHudText("BallsLeft", hud->transform(), {380, 860});
    countdown->timeCountdownText = AddHudText("TimeLeft", hud->transform(), {380, 780});
    links->countdownController = countdown;
    auto* numBingos = GameObject::Create("NumBingos", hud->transform())->AddComponent<BingoNumBingos>();
    numBingos->textNumBingos = AddHudText("Count", numBingos->transform(), {-380, 860});
    links->numBingosController = numBingos;

    links->cardPrefab = PrefabRegistry::Get("BingoCard");
    links->cardClickedPrefab = PrefabRegistry::Get("BingoCardClicked");
    links->cardClickedAndDaubedPrefab = PrefabRegistry::Get("BingoCardClickedAndDaubed");
    for (const char* name : {"BingoCollectible_Ticket", "BingoCollectible_Token", "BingoCollectible_GameEventToken",
                             "BingoCollectible_Bingo"})
        links->collectiblePrefabs.push_back(PrefabRegistry::Get(name));
    links->powerupEffectPrefabs = {PrefabRegistry::Get("PowerupEffectMover")};
    links->fullHouseBingoPopup = PrefabRegistry::Get("BingoPopup_FullHouse");
    links->patternsBingoPopupAnim = PrefabRegistry::Get("BingoPopup_Pattern");
    return links;
}
