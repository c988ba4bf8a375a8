/*
 * Builds the city quest screen, its street pieces and the city shown behind bingo games.
 * RegisterTemplates stores a builder for each road, building, segment, litter, bin, burst and
 * leaderboard row, and RegisterScenes stores the two scene builders. BuildScreen makes a 3D world
 * and a separate UI root, then gives CityQuestController2 its texts, bars, buttons, prefabs and
 * movement settings. It fetches the prefabs from the registry as it runs, so the templates,
 * including the avatar from QuestMapContent, must be registered before the scene is built.
 */
#include "progression/scenes/CityQuestContent.h"

#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "foundation/anim/Animer.h"
#include "foundation/anim/ParticleSystemAutoDestroy.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/CityQuestBackgroundScene.h"
#include "progression/CityQuestController2.h"
#include "progression/CityQuestDB.h"
#include "progression/CityQuestLeaderboardItem.h"
#include "progression/CityQuestLitterBin.h"
#include "progression/CityQuestLitterPickup.h"
#include "progression/CityQuestObject.h"
#include "progression/CityQuestSegment.h"
#include "progression/CityQuestSegmentMarkerPos.h"
#include "progression/WorldCurver.h"
#include "progression/scenes/QuestMapContent.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector3;
using namespace UIAuthoring;

namespace {

using QuestMapContent::Child;
using QuestMapContent::WorldLabel;

// ---------------------------------------------------------------- street pieces

struct Building {
    // Used both as the registry key and as the name of the built object.
    const char* name;
    CityQuestObject::RotationType rotation;
    bool randomScale;
};
// Each row becomes one template in RegisterTemplates. Houses and shops turn to the side of the
// road, while trees take a rotation from a range. The markers below don't use these names but
// types such as "CityQuestType_House".
const Building kBuildings[] = {
    {"city_house_terrace", CityQuestObject::RotationType::SideOfRoad, false},
    {"city_house_corner", CityQuestObject::RotationType::SideOfRoad, true},
    {"city_shop_cafe", CityQuestObject::RotationType::SideOfRoad, false},
    {"city_shop_market", CityQuestObject::RotationType::SideOfRoad, true},
    {"city_tree_plane", CityQuestObject::RotationType::RandomRange, true},
    {"city_tree_bench", CityQuestObject::RotationType::RandomRange, false},
};

// Serves the buildings and the road piece alike; the road passes RotationType::None and no random
// scale. When randomScale is false, scaleType keeps the default of CityQuestObject.
GameObject* BuildObject(const std::string& name, CityQuestObject::RotationType rotation, bool randomScale) {
    auto* root = GameObject::Create(name);
    auto* object = root->AddComponent<CityQuestObject>();
    object->rotationType = rotation;
    if (randomScale) object->scaleType = CityQuestObject::ScaleType::RandomMultiplyRange;
    return root;
}

// Which building types stand where on a piece: left of the road at negative x, right at positive.
struct Marker {
    // Points at text that isn't copied, so it must outlive the marker. The layouts below use
    // string literals, which last for the whole run.
    const char* type;
    // Position relative to the segment's root. The layouts use z 2 and 7, which stay inside a
    // segment length of 10.
    Vector3 at;
};

// Makes an empty street piece with numbered markers. It places no buildings itself: each marker
// only records a type and a position for later use.
GameObject* BuildSegment(const std::string& name, const std::vector<Marker>& markers) {
    auto* root = GameObject::Create(name);
    auto* segment = root->AddComponent<CityQuestSegment>();
    // The road is looked up when the segment is built, so kRoadTemplate has to be in the registry
    // by then. RegisterTemplates registers it before the segments.
    segment->roadSegmentObj = eng::PrefabRegistry::Get(CityQuestContent::kRoadTemplate);
    for (size_t i = 0; i < markers.size(); ++i) {
        auto* marker = Child("Marker" + std::to_string(i), root->transform(), markers[i].at)
                           ->AddComponent<CityQuestSegmentMarkerPos>();
        marker->buildingType = markers[i].type;
    }
    return root;
}

GameObject* BuildLitter() {
    auto* root = GameObject::Create("Litter");
    auto* litter = root->AddComponent<CityQuestLitterPickup>();
    // All three looks hang under the one pickup at its origin and are listed in LitterGOs, so the
    // pickup can choose among them without loading anything.
    for (const char* look : {"Can", "Paper", "Bottle"}) {
        // No label: the token count says how much lies there, and labels would cover the texts.
        litter->LitterGOs.emplace_back(Child(look, root->transform()));
    }
    return root;
}

GameObject* BuildBin() {
    auto* root = GameObject::Create("Litter Bin");
    auto* bin = root->AddComponent<CityQuestLitterBin>();
    auto* collider = root->AddComponent<eng::BoxCollider>();
    // With its centre at 0.6 and a height of 1.2, the box reaches from y 0 to y 1.2: from the
    // ground to the lid. If the lid is moved, the box must change with it or taps near the top
    // will miss.
    collider->center = {0, 0.6f, 0};
    collider->size = {1, 1.2f, 1};
    auto* lid = Child("Lid", root->transform(), {0, 1.2f, 0});
    auto* animer = lid->AddComponent<KXAnim::Animer>();
    // The lid must not move when the bin first appears. Its animation waits until it is started
    // through lidAnimer.
    animer->startOnAwake = false;
    animer->streamType = KXAnim::Animer::StreamType::Preset;
    animer->presetAsset = "Anim_PanelAppear";
    bin->lidAnimer = animer;
    WorldLabel("Label", root->transform(), {0, 1.6f, 0}, "Bin");
    return root;
}

// One short burst for a pickup. Looping is off so that the system comes to an end, which
// ParticleSystemAutoDestroy depends on to clear the object away.
GameObject* BuildParticle() {
    auto* root = GameObject::Create("LitterPickupBurst");
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.6f;
    ps->main.startLifetime = eng::MinMaxCurve(0.5f);
    ps->main.startSize = eng::MinMaxCurve(0.2f);
    // Equal to the size of the burst below. A larger burst needs a higher limit here as well, or
    // the surplus particles won't appear.
    ps->main.maxParticles = 12;
    ps->emission.bursts = {{0, 12}};
    root->AddComponent<ParticleSystemAutoDestroy>();
    return root;
}

// Lays one row out from its centre, so x runs from -180 to 180. The picture covers -175 to -125,
// the name -120 to 80 and the value 85 to 175, which leaves gaps of 5 between them. Widening one
// part means moving its neighbours.
GameObject* BuildRow() {
    auto* root = GameObject::Create("LeaderboardRow");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {360, 60};
    auto* bg = root->AddComponent<eng::Image>();
    bg->color = eng::Color(0.1f, 0.1f, 0.2f, 0.8f);
    bg->raycastTarget = false;
    auto* row = root->AddComponent<CityQuestLeaderboardItem>();
    Transform* r = root->transform();
    auto* picture = Node("Avatar", r, {-150, 0}, {50, 50})->AddComponent<eng::RawImage>();
    picture->raycastTarget = false;
    row->playerImage = picture;
    row->textName = Label("Name", r, "", {-20, 0}, {200, 50}, 24);
    row->textValue = Label("Value", r, "0", {130, 0}, {90, 50}, 28);
    // Lies exactly over the picture and starts hidden, so a row is unmarked until playerMarkerGO
    // is switched on.
    auto* marker = Label("You", r, "You", {-150, 0}, {50, 50}, 20)->gameObject();
    marker->SetActive(false);
    row->playerMarkerGO = marker;
    return root;
}

// ---------------------------------------------------------------- the screen

eng::Image* Bar(const std::string& name, Transform* parent, eng::Vector2 at) {
    auto* bar = Picture(name, parent, "UI/fill_bar", at, {600, 36});
    // The fill amount only crops a picture of the Filled type, so the type is set along with it.
    // The bar starts empty until the controller has real progress to show.
    bar->type = eng::Image::Type::Filled;
    bar->SetFillAmount(0);
    return bar;
}

// Sets up two roots: the 3D street with the controller on it, and a flat screen for texts and
// buttons. The controller reaches the second only through the references assigned here, so a new
// text or button has no effect on it until it is assigned too.
void BuildScreen() {
    // The street: a 3D root at the origin that the road, litter and bin are laid under.
    auto* world = GameObject::Create("CityQuest");
    auto* screen = world->AddComponent<CityQuestController2>();
    Transform* w = world->transform();
    // The camera stands 4 above and 6 behind the origin and looks down by 30 degrees. Its centre
    // line meets the ground about 6.9 ahead, near z 0.9, just in front of where the avatar starts.
    // Height, distance and angle should be changed together.
    auto* camGO = Child("StreetCamera", w, {0, 4, -6});
    camGO->tag = "MainCamera";
    camGO->transform()->localRotation = eng::Quaternion::Euler(30, 0, 0);
    camGO->AddComponent<eng::Camera>()->fieldOfView = 60;
    screen->worldCurverScript = world->AddComponent<WorldCurver>();
    screen->worldCurveValue = 0.002f;
    // The avatar template belongs to QuestMapContent. If no copy can be made, the controller gets
    // a null avatar and the rest of the screen is still built.
    GameObject* avatar = eng::Instantiate(eng::PrefabRegistry::Get(QuestMapContent::kAvatarTemplate), w, false);
    screen->avatar = avatar ? avatar->GetComponent<UI_Quest_Avatar>() : nullptr;

    auto* root = ScreenRoot("CityQuestScreen");
    Transform* r = root->transform();
    Label("ChestCaption", r, "Litter to the next chest", {0, 360}, {800, 50}, 32);
    screen->litterAmountText = Label("LitterAmount", r, "0 / 0", {0, 305}, {600, 70}, 48);
    screen->litterFillBar = Bar("LitterFill", r, {0, 262});
    screen->nextAreaText = Label("AreaName", r, "", {0, 215}, {800, 60}, 40);
    screen->areaFillBar = Bar("AreaFill", r, {0, 172});
    Label("TokensCaption", r, "City tokens", {0, -390}, {600, 50}, 32);
    screen->applyTokensAmtText = Label("Tokens", r, "0", {0, -445}, {400, 70}, 56);
    // Apply and Play occupy the same rectangle, so only one of them should be shown at a time.
    screen->buttonApplyTokens = Button("Apply", r, "Collect litter", {0, -570}, {420, 130});
    screen->buttonPlayBingo = Button("Play", r, "Play", {0, -570}, {420, 130});
    auto* hint = Label("TapTheBin", r, "Tap the bin!", {0, -290}, {600, 70}, 48)->gameObject();
    // Hidden at first, as the hint makes sense only once there is a bin to tap.
    hint->SetActive(false);
    screen->tapATrashCanSign = hint;

    auto* board = Node("Leaderboard", r, {-330, -100}, {380, 420});
    Label("Title", board->transform(), "City cleaners", {0, 180}, {380, 50}, 30);
    auto* rows = Node("Rows", board->transform(), {0, -30}, {380, 360});
    auto* layout = rows->AddComponent<eng::VerticalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    // The holder and the layout group are two references to the same object: rows put under the
    // first are arranged by the second.
    screen->progressHolderGO = rows;
    screen->leaderboardLayoutGroup = layout;
    screen->leaderboardYSpacing = 8;
    // Five rows of height 60 with four gaps of 8 take 332, which fits in the holder's height of
    // 360. A sixth row would need 400 and run over the edge.
    screen->numLeaderboardItemsToLoad = 5;
    LeaderboardDef total;
    total.playfabID = "city_quest_total";
    total.displayName_Title = "City cleaners";
    screen->leaderboardDefs = {total};

    screen->genericUI = Furniture(r, "City Quest", {StandardButtonType::Home}, {});
    screen->soundLitterPickup = "Sfx_PickupToken";
    screen->soundSelectBin = "Sfx_QuestNodeComplete";
    screen->storylineOpenChest = "Storyline_City_OpenChest";
    // These four are prefab pointers and not names, so the lookup happens now. A template
    // registered later would not reach this screen.
    screen->binPrefab = eng::PrefabRegistry::Get(CityQuestContent::kBinTemplate);
    screen->litterPickupPrefab = eng::PrefabRegistry::Get(CityQuestContent::kLitterTemplate);
    screen->leaderboardItemPrefab = eng::PrefabRegistry::Get(CityQuestContent::kRowTemplate);
    screen->litterPickupParticle = eng::PrefabRegistry::Get(CityQuestContent::kParticleTemplate);
    screen->secondBetweenBinFillItems = 0.01f;
    screen->avatar_idle_rot = 180;
    screen->binRotation = 200;
    screen->binOffset = {1.5f, 0, 0.5f};
    // Six segments of length 10 make 60 units of street. The segment length also has to cover the
    // markers' z positions, or buildings would stand on the next piece.
    screen->numSegments = 6;
    screen->segSizeZ = 10;
    screen->speedZ = 6;
    screen->minPosZ = -15;
    screen->buildingScale = 1.2f;
    screen->avatarStartPos = {0, 0, 0};
    screen->avatarScale = {1, 1, 1};
    // Opened straight from the command line: a little litter on the street and a chest near.
    screen->TEST_tokensToAdd = 12;
    screen->TEST_initialTokens = 20;
}

// The city behind bingo games of the city mode: one look per area, the current one shown.
void BuildBackground() {
    // The scene has two components with separate jobs: BackgroundScene is given the camera, and
    // CityQuestBackgroundScene is given the areas.
    auto* root = GameObject::Create("CityQuestBackground");
    auto* background = root->AddComponent<BackgroundScene>();
    auto* city = root->AddComponent<CityQuestBackgroundScene>();
    auto* cam = Child("CityCamera", root->transform(), {0, 6, -10})->AddComponent<eng::Camera>();
    cam->fieldOfView = 60;
    background->cameras.emplace_back(cam);
    // Adds one child per area in database order, so an area's index is also its index in areaGOs.
    // Without a database the list stays empty and the scene has just its camera.
    if (const CityQuestDB* db = CityQuestDB::Get())
        for (const CityQuestSegmentArea& area : db->areas)
            city->areaGOs.emplace_back(Child(area.displayName, root->transform()));
}

}  // namespace

// Registers builders, not finished objects. It must run before the city quest screen is built,
// since BuildScreen fetches several of these by key.
void CityQuestContent::RegisterTemplates() {
    eng::PrefabRegistry::Register(
        {kRoadTemplate, [] { return BuildObject(kRoadTemplate, CityQuestObject::RotationType::None, false); }});
    // The lambda keeps its own copy of the row, so it doesn't depend on the loop variable after
    // this function has returned.
    for (const Building& b : kBuildings)
        eng::PrefabRegistry::Register({b.name, [b] { return BuildObject(b.name, b.rotation, b.randomScale); }});
    // Each layout has two markers near z 2 and two near z 7. Trees stand at x 3 or -3, closer to
    // the road than houses and shops at 4 or -4.
    const std::vector<Marker> harbour = {{"CityQuestType_House", {-4, 0, 2}},
                                         {"CityQuestType_House", {4, 0, 2}},
                                         {"CityQuestType_Tree", {-3, 0, 7}},
                                         {"CityQuestType_Shop", {4, 0, 7}}};
    const std::vector<Marker> market = {{"CityQuestType_Shop", {-4, 0, 2}},
                                        {"CityQuestType_Shop", {4, 0, 2}},
                                        {"CityQuestType_Shop", {-4, 0, 7}},
                                        {"CityQuestType_Tree", {3, 0, 7}}};
    const std::vector<Marker> oldTown = {{"CityQuestType_House", {-4, 0, 2}},
                                         {"CityQuestType_Tree", {3, 0, 2}},
                                         {"CityQuestType_House", {-4, 0, 7}},
                                         {"CityQuestType_House", {4, 0, 7}}};
    // Matched to kSegmentTemplates by position: harbour, market, old town. The loop runs over the
    // number of names, so a new name needs a layout at the same index or the read goes past the
    // end of this array.
    const std::vector<Marker>* layouts[] = {&harbour, &market, &oldTown};
    for (size_t i = 0; i < std::size(kSegmentTemplates); ++i) {
        const std::string name = kSegmentTemplates[i];
        // Copied because the layouts are local to this function while the builder runs later. A
        // captured pointer would then refer to a vector that no longer exists.
        const std::vector<Marker> markers = *layouts[i];
        eng::PrefabRegistry::Register({name, [name, markers] { return BuildSegment(name, markers); }});
    }
    eng::PrefabRegistry::Register({kLitterTemplate, BuildLitter});
    eng::PrefabRegistry::Register({kBinTemplate, BuildBin});
    eng::PrefabRegistry::Register({kParticleTemplate, BuildParticle});
    eng::PrefabRegistry::Register({kRowTemplate, BuildRow});
}

// Both scenes are stored as builders under their SystemConsts names. Nothing is fetched from the
// template registry until one of them is opened.
void CityQuestContent::RegisterScenes() {
    eng::SceneRegistry::Register(SystemConsts::scene_city_quest, BuildScreen);
    eng::SceneRegistry::Register(SystemConsts::scene_cityquest_background_base, BuildBackground);
}
