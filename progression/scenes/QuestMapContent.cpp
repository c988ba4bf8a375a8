/*
 * Assembles the 3D quest maps in code and registers the builders by name, templates in the prefab
 * registry and scenes in the scene registry. A quest is split in two: BuildScreen makes the screen
 * with its counters, sounds and avatar, while BuildMapScene makes a map's ground, path and
 * cameras. Both look up templates as they build, so RegisterTemplates has to run before one of
 * these scenes is built. Ground and path share GroundHeight, which keeps them in step when the
 * look of a map changes.
 */
#include "progression/scenes/QuestMapContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "foundation/anim/Animer.h"
#include "foundation/anim/ParticleSystemAutoDestroy.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/anim/Spline.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "progression/ForestFlowerItem.h"
#include "progression/UI_CandyQuestMap.h"
#include "progression/UI_ForestQuest.h"
#include "progression/UI_IngameProgress.h"
#include "progression/UI_IslandQuestMap.h"
#include "progression/UI_LevelSelectButton3D.h"
#include "progression/UI_QuestNodeDot3D.h"
#include "progression/UI_Quest_Avatar.h"
#include "progression/UI_StandardQuestMapScene.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector3;
using namespace UIAuthoring;

GameObject* QuestMapContent::Child(const std::string& name, Transform* parent, Vector3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    return go;
}

eng::TextMesh* QuestMapContent::WorldLabel(const std::string& name, Transform* parent, Vector3 at,
                                           const std::string& text) {
    auto* label = Child(name, parent, at)->AddComponent<eng::TextMesh>();
    label->SetText(text);
    return label;
}

namespace {

using QuestMapContent::Child;
using QuestMapContent::WorldLabel;

// Adds a new Animer on each call, even when the object already has one, so callers keep the
// returned pointer to tell them apart. Start on awake is off because an "on" and an "off"
// animation share one object and must not both play at once.
KXAnim::Animer* PresetAnimer(GameObject* go, const char* preset) {
    auto* a = go->AddComponent<KXAnim::Animer>();
    a->startOnAwake = false;
    a->streamType = KXAnim::Animer::StreamType::Preset;
    a->presetAsset = preset;
    return a;
}

// ---------------------------------------------------------------- templates

GameObject* BuildNode() {
    auto* root = GameObject::Create(QuestMapContent::kNodeTemplate);
    auto* node = root->AddComponent<UI_LevelSelectButton3D>();
    Transform* r = root->transform();
    // Heights add up from here: with the frame at 1.5, the two counts stand 2.3 and 1.5 above the
    // node and the bar 0.9.
    auto* frame = Child("Frame", r, {0, 1.5f, 0});
    node->largeFrameGO = frame;
    node->animer_frameOn = PresetAnimer(frame, "Anim_PanelAppear");
    node->animer_frameOff = PresetAnimer(frame, "Anim_PanelDisappear");
    // The counted currency over what the node needs.
    node->currentTokensText = WorldLabel("CurrentTokens", frame->transform(), {0, 0.8f, 0}, "0");
    node->requiredTokensText = WorldLabel("RequiredTokens", frame->transform(), {0, 0, 0}, "0");
    auto* fill = Child("Fill", frame->transform(), {0, -0.6f, 0})->AddComponent<eng::Image>();
    fill->type = eng::Image::Type::Filled;
    fill->sprite = "UI/fill_bar";
    node->fillBar = fill;
    // Hangs from the root, not the frame, so the frame's appear and disappear animations leave it
    // alone. At 3.2 it clears the upper count at 2.3.
    auto* done = Child("Completed", r, {0, 3.2f, 0});
    WorldLabel("Label", done->transform(), {}, "Complete!");
    done->SetActive(false);
    node->levelCompletedGO = done;
    node->plinthGO = Child("Plinth", r);
    return root;
}

// The three looks overlap at the dot's origin. Both animers sit on the root, so they act on
// whichever look is showing.
GameObject* BuildDot() {
    auto* root = GameObject::Create(QuestMapContent::kDotTemplate);
    auto* dot = root->AddComponent<UI_QuestNodeDot3D>();
    dot->normalGO = Child("Normal", root->transform());
    dot->finishedGO = Child("Finished", root->transform());
    dot->toDoGO = Child("ToDo", root->transform());
    dot->animerStart = PresetAnimer(root, "Anim_PanelAppear");
    dot->animerEnd = PresetAnimer(root, "Anim_PanelDisappear");
    return root;
}

// The flower templates share this builder and differ only in their name and these three scales.
GameObject* BuildFlower(const char* name, float seed, float small, float full) {
    auto* root = GameObject::Create(name);
    auto* flower = root->AddComponent<ForestFlowerItem>();
    flower->scale_seed = seed;
    flower->scale0 = small;
    flower->scale1 = full;
    // The node stands just in front of its flower.
    flower->markerPos = Child("Marker", root->transform(), {0, 0, -1.5f})->transform();
    return root;
}

GameObject* BuildGrowParticles() {
    auto* root = GameObject::Create(QuestMapContent::kFlowerGrowTemplate);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    // Without looping the effect comes to an end: 20 particles a second for 1 second gives about
    // 20, which is also the cap, and the last of them fades 0.8 seconds later, at about 1.8.
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = eng::MinMaxCurve(0.8f);
    ps->main.startSize = eng::MinMaxCurve(0.3f);
    ps->main.maxParticles = 20;
    ps->emission.rateOverTime = eng::MinMaxCurve(20.0f);
    root->AddComponent<ParticleSystemAutoDestroy>();
    return root;
}

// ---------------------------------------------------------------- map scenes

struct MapLook {
    float hills;   // height of the ground's rolls
    float wiggle;  // how far the path swings side to side
    float phase;   // varies the shapes from one map scene to the next
};

// Sine times cosine stays between -1 and 1, so the ground stays within plus or minus hills; with
// 0.6 it lies between -0.6 and 0.6.
float GroundHeight(const MapLook& look, float x, float z) {
    return look.hills * std::sin(x * 0.15f + look.phase) * std::cos(z * 0.12f - look.phase);
}

// Samples GroundHeight on a square grid from -40 to 40 on both axes. 24 cells a side need 25
// vertices a side, hence the "<=" in the first loops: 625 vertices and 1152 triangles.
std::shared_ptr<eng::Mesh> GroundMesh(const MapLook& look) {
    constexpr int kCells = 24;
    constexpr float kHalf = 40;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i) {
            const float x = -kHalf + 2 * kHalf * static_cast<float>(i) / kCells;
            const float z = -kHalf + 2 * kHalf * static_cast<float>(j) / kCells;
            vertices.push_back({x, GroundHeight(look, x, z), z});
        }
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            // Vertices are stored row by row, 25 to a row, so c is the one a row further along z
            // from a. The first cell has a=0, b=1, c=25, d=26 and gives triangles 0,25,26 and
            // 0,26,1. Both turn the same way, with the cross product of their edges pointing up;
            // another order would turn faces downwards.
            const int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "MapGround";
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

// The avatar's path from the near end of the map to the far one, always above the ground.
std::vector<Vector3> PathPoints(const MapLook& look) {
    std::vector<Vector3> points;
    constexpr int kPoints = 9;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by one less than the count puts points on both ends: z runs -30, -22.5 and so
        // on to 30, leaving 10 units of ground beyond each end.
        const float z = -30 + 60 * static_cast<float>(i) / (kPoints - 1);
        const float x = look.wiggle * std::sin(static_cast<float>(i) * 0.9f + look.phase);
        // The lift of 2 puts a point above even the highest ground as long as hills is below 1:
        // the lowest possible point is 2 - hills, the highest ground is hills. At exactly 1 the
        // two can only just meet.
        points.push_back({x, GroundHeight(look, x, z) + 2, z});
    }
    return points;
}

void BuildMapScene(int index, float hills, float wiggle) {
    // The index counts from 0, so the phases run 0, 0.7, 1.4 and so on. Maps of one quest share
    // hills and wiggle, and the phase alone sets their shapes apart.
    const MapLook look{hills, wiggle, 0.7f * static_cast<float>(index)};
    auto* root = GameObject::Create("QuestMap");
    auto* map = root->AddComponent<UI_StandardQuestMapScene>();
    auto* background = root->AddComponent<BackgroundScene>();
    Transform* r = root->transform();

    Child("Ground", r)->AddComponent<eng::MeshCollider>()->sharedMesh = GroundMesh(look);

    auto* pathGO = Child("Path", r);
    auto* path = pathGO->AddComponent<eng::Spline>();
    path->points = PathPoints(look);
    pathGO->AddComponent<eng::SplineCursor>()->spline = path;
    map->curve = path;
    auto* camPath = Child("CameraCurve", r)->AddComponent<eng::Spline>();
    // One camera point for each path point, 6 higher and 9 further back, so the two curves match
    // point for point. The path's start at z -30 gives a camera point at z -39.
    for (Vector3 p : path->points) camPath->points.push_back(p + Vector3{0, 6, -9});
    map->camCurve = camPath;

    auto* camGO = Child("MapCamera", r, {0, 40, -45});
    camGO->tag = "MainCamera";
    auto* cam = camGO->AddComponent<eng::Camera>();
    cam->fieldOfView = 60;
    map->cam = cam;
    background->cameras.emplace_back(cam);

    map->holder = Child("Holder", r)->transform();
    map->avatarHolder = Child("AvatarHolder", r)->transform();
    map->camOverallPos = Child("OverviewCamera", r, {0, 45, -50})->transform();
    map->camOverallTarget = Child("OverviewTarget", r, {0, 0, 0})->transform();
    map->nodeDotPrefab = eng::PrefabRegistry::Get(QuestMapContent::kDotTemplate);
    map->currentSceneIndex = index;
    map->numNodes = 10;
    eng::Instantiate(eng::PrefabRegistry::Get(MapAmbienceContent::kEffectsTemplate), r, false);
}

void RegisterMaps(const char* stem, int count, float hills, float wiggle) {
    // Names count from 1 and indices from 0: a count of 4 registers stem1 to stem4 with indices 0
    // to 3. The index is captured by value because the builder runs after the loop has ended.
    for (int i = 0; i < count; ++i)
        eng::SceneRegistry::Register(stem + std::to_string(i + 1),
                                     [i, hills, wiggle] { BuildMapScene(i, hills, wiggle); });
}

// ---------------------------------------------------------------- screens

UI_IngameProgress* ProgressWidget(const std::string& name, Transform* parent, eng::Vector2 at, GameplayMode mode,
                                  bool bar) {
    auto* go = Node(name, parent, at, {420, 330});
    auto* widget = go->AddComponent<UI_IngameProgress>();
    widget->gameMode = mode;
    widget->useBar = bar;
    widget->textName = Label("Name", go->transform(), "", {0, 135}, {420, 60}, 34);
    auto* frame = Node("PictureFrame", go->transform(), {0, 0}, {200, 200});
    widget->maskContainerGO = frame;
    widget->islandRawImage = Node("Picture", frame->transform(), {0, 0}, {190, 190})->AddComponent<eng::RawImage>();
    // The bar image is made only when useBar is true, so code that uses fillBar has to allow for a
    // widget without one.
    if (bar) {
        auto* fill = Picture("Fill", go->transform(), "UI/fill_bar", {0, -135}, {380, 40});
        fill->type = eng::Image::Type::Filled;
        widget->fillBar = fill;
    }
    return widget;
}

GameObject* BuildAvatar() {
    auto* root = GameObject::Create(QuestMapContent::kAvatarTemplate);
    auto* avatar = root->AddComponent<UI_Quest_Avatar>();
    Transform* r = root->transform();
    // Inner and Shadow are siblings, so Inner can be moved or hidden without taking the shadow
    // along.
    avatar->innerGO = Child("Inner", r);
    avatar->camTarget = Child("CamTarget", r, {0, 1, 0})->transform();
    avatar->shadowGO = Child("Shadow", r);
    avatar->shadowOffset = {0, 0.02f, 0};
    WorldLabel("Marker", avatar->innerGO->transform(), {0, -0.5f, 0}, "You");
    return root;
}

// Builds what the three quest screens have in common. T must be a component with all the fields
// set below; it is returned so that the caller can add what only its own quest needs.
template <class T>
T* BuildScreen(const std::string& title, GameplayMode mode) {
    auto* root = ScreenRoot(title + "Screen");
    auto* screen = root->AddComponent<T>();
    Transform* r = root->transform();
    Label("TokensCaption", r, "Tickets to play", {0, 100}, {700, 60}, 34);
    screen->currentTokensText = Label("CurrentTokens", r, "0", {0, 30}, {400, 90}, 72);
    // The widgets are 420 wide and centred 260 either side of the middle, which leaves a gap of
    // 100 between them. Only the first has a bar.
    screen->sceneProgress1 = ProgressWidget("SceneProgress1", r, {-260, 320}, mode, true);
    screen->sceneProgress2 = ProgressWidget("SceneProgress2", r, {260, 320}, mode, false);
    auto* complete = Picture("QuestComplete", r, "UI/popup_panel", {0, -150}, {900, 220});
    Label("Text", complete->transform(), "Quest complete! New maps are on their way.", {0, 0}, {860, 160}, 40);
    screen->questCompleteOverlayGO = complete->gameObject();
    screen->genericUI = Furniture(r, title, {StandardButtonType::Home},
                                  {StandardButtonType::BingoBox, StandardButtonType::Continue_Normal});
    // Made without a parent, since the avatar stands in the 3D world and not in the screen's
    // layout. The result is used unchecked, so the avatar template must be registered by now.
    GameObject* avatar = eng::Instantiate(eng::PrefabRegistry::Get(QuestMapContent::kAvatarTemplate));
    screen->avatarGO = avatar->GetComponent<UI_Quest_Avatar>();

    screen->startSound = "Sfx_QuestStart";
    screen->countupSound = "Sfx_QuestCountup";
    screen->nodeCompletedSound = "Sfx_QuestNodeComplete";
    screen->nodePopupSound = "Sfx_QuestNodePopup";
    screen->walkingSound = "Sfx_QuestWalking";
    screen->sceneWonSound = "Sfx_QuestSceneWon";
    screen->allScenesWonSound = "Sfx_QuestAllScenesWon";
    screen->storylineOpenChest = "Storyline_Quest_OpenChest";
    screen->storylineUnlockSelfie = "Storyline_Quest_UnlockSelfie";
    screen->storylineSceneComplete = "Storyline_Quest_SceneComplete";
    screen->storylineWaitForContent = "Storyline_Quest_WaitForContent";
    screen->nodePrefab3D = eng::PrefabRegistry::Get(QuestMapContent::kNodeTemplate);
    screen->nodeDotPrefab = eng::PrefabRegistry::Get(QuestMapContent::kDotTemplate);
    // Entered without a game (a test start): a little way into the first map with a win to play.
    screen->TEST_StartCurrency = 60;
    screen->TEST_CurrencyToAdd = 180;
    return screen;
}

void BuildIsland() {
    auto* s = BuildScreen<UI_IslandQuestMap>("Island Quest", GameplayMode::IslandQuest);
    // Set for the island alone; the candy and forest screens keep their class's own values.
    s->camFollowOffset = {0, 5, -8};
    s->camFollowTOffset = 4;
}

void BuildCandy() { BuildScreen<UI_CandyQuestMap>("Candy Quest", GameplayMode::CandyQuest); }

void BuildForest() {
    auto* s = BuildScreen<UI_ForestQuest>("Forest Quest", GameplayMode::ForestQuest);
    // Keeps the order of kFlowerTemplates, so an index into flowerPrefabs is also an index into
    // that list.
    for (const char* name : QuestMapContent::kFlowerTemplates)
        s->flowerPrefabs.push_back(eng::PrefabRegistry::Get(name));
    s->flowerGrowParticlesPrefab = eng::PrefabRegistry::Get(QuestMapContent::kFlowerGrowTemplate);
}

}  // namespace

void QuestMapContent::RegisterTemplates() {
    eng::PrefabRegistry::Register({kNodeTemplate, BuildNode});
    eng::PrefabRegistry::Register({kDotTemplate, BuildDot});
    eng::PrefabRegistry::Register({kAvatarTemplate, BuildAvatar});
    // Lambdas bind each flower's scales, as the registry's builders take no arguments. A name
    // added to kFlowerTemplates needs its own entry here, because BuildForest looks up every name
    // in the list.
    eng::PrefabRegistry::Register(
        {kFlowerTemplates[0], [] { return BuildFlower(kFlowerTemplates[0], 0.2f, 0.35f, 1.0f); }});
    eng::PrefabRegistry::Register(
        {kFlowerTemplates[1], [] { return BuildFlower(kFlowerTemplates[1], 0.15f, 0.3f, 1.2f); }});
    eng::PrefabRegistry::Register(
        {kFlowerTemplates[2], [] { return BuildFlower(kFlowerTemplates[2], 0.25f, 0.4f, 0.9f); }});
    eng::PrefabRegistry::Register({kFlowerGrowTemplate, BuildGrowParticles});
}

void QuestMapContent::RegisterScenes() {
    eng::SceneRegistry::Register(SystemConsts::scene_island_quest, BuildIsland);
    eng::SceneRegistry::Register(SystemConsts::scene_candy_quest, BuildCandy);
    eng::SceneRegistry::Register(SystemConsts::scene_forest_quest, BuildForest);
    // The last two numbers are hills and wiggle. Even the widest path, 10 to either side, stays
    // well inside ground that reaches 40.
    RegisterMaps(SystemConsts::scene_island_quest_map_base, kIslandMaps, 0.6f, 6);
    RegisterMaps(SystemConsts::scene_forest_quest_map_base, kForestMaps, 1.0f, 8);
    RegisterMaps(SystemConsts::scene_candy_quest_map_base, kCandyMaps, 0.4f, 10);
}
