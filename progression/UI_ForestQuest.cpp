/*
 * Plants one flower per node along the path spline, grows the current node's flower while currency
 * counts in, and steers the camera by realtimeState. PostInitPath fills the flowers list so that a
 * flower's position in it equals its node index, and the other methods rely on that. The level
 * start and the count-up both set the neighbouring flowers first, then hand over to the shared
 * routines of the base class. CameraStep runs each frame and ties the parts together: it places
 * the nodes on their flowers, moves the camera, then turns flowers and nodes toward it.
 */
#include "progression/UI_ForestQuest.h"

#include "backend/SystemConsts.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Time.h"
#include "progression/StandardQuestDB.h"

StandardQuestDB* UI_ForestQuest::DB() { return StandardQuestDB::Forest(); }

// Scene indices start at 0 and scene names at 1, so index 0 gives the base name followed by "1".
std::string UI_ForestQuest::GetSceneName(int sceneIndex) {
    return std::string(SystemConsts::scene_forest_quest_map_base) + std::to_string(sceneIndex + 1);
}

// Gives null for a node out of range and for a flower that is missing, so callers test the result.
ForestFlowerItem* UI_ForestQuest::GetLevelFlower(int node) const {
    if (node < 0 || node >= static_cast<int>(flowers.size())) return nullptr;
    return flowers[static_cast<size_t>(node)].Get();
}

void UI_ForestQuest::PostInitPath(int scene) {
    // The same seed every visit, so a map scene always shows the same kinds of flower.
    seededRand = std::make_unique<KXSeededRandom>(kFlowerSeed);
    flowers.clear();
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    StandardQuestDB* db = DB();
    const StandardQuestDef* def = db ? db->GetSceneDef(scene) : nullptr;
    if (!map || !def || flowerPrefabs.empty()) return;
    const int n = def->GetNumNodes();
    for (int i = 0; i < n; ++i) {
        // One draw per node, in node order. An extra draw, or a change in the number of prefabs,
        // would change which kinds the later nodes get.
        const int kind = seededRand->RandBetweenInt(0, static_cast<int>(flowerPrefabs.size()) - 1);
        eng::GameObject* go = eng::Instantiate(flowerPrefabs[static_cast<size_t>(kind)], nullptr, false);
        // Spreads the nodes evenly between the two spline offsets: with 5 nodes, node 0 lies at
        // the start offset, node 2 halfway and node 4 at the end offset.
        const float t =
            KXUtils::ScaleTo(splineStartOffset, splineEndOffset, 0, static_cast<float>(n - 1), static_cast<float>(i));
        go->transform()->SetPosition(map->GetCurvePos(t) + eng::Vector3{0, 0, kFlowerZOffset});
        go->transform()->SetAsFirstSibling();
        auto* flower = go->GetComponent<ForestFlowerItem>();
        if (flower) flower->InitFromController();
        go->name = "Flower_" + std::to_string(i);
        DoRaycast(go, false);
        // Added even when the prefab has no ForestFlowerItem, since skipping it would shift the
        // later flowers onto the wrong nodes.
        flowers.emplace_back(flower);
    }
    // With -1 as the current node, every index counts as after it, so all flowers start as seeds.
    SetAllFlowers(-1);
}

// With currentNode 2, flowers 0 and 1 get scale1, flower 2 is left alone and those from 3 on get
// scale_seed. Only the target scale is set here.
void UI_ForestQuest::SetAllFlowers(int currentNode) {
    for (int i = 0; i < static_cast<int>(flowers.size()); ++i) {
        ForestFlowerItem* f = flowers[static_cast<size_t>(i)].Get();
        if (!f || i == currentNode) continue;
        f->toScale = i < currentNode ? f->scale1 : f->scale_seed;
    }
}

// The flower grows in its own coroutine beside the count-up. The returned routine is the count-up
// alone, so a caller that awaits it doesn't wait for the flower.
eng::Routine UI_ForestQuest::DoLevelNodeCountupCR(int scene, int node, int startTotal, int endTotal) {
    StartCoroutine(GrowFlowerCR(eng::Ref<UI_ForestQuest>(this), scene, node, startTotal, endTotal));
    return CountupCR(eng::Ref<UI_StandardQuestBase>(this), scene, node, startTotal, endTotal);
}

// Static, with a Ref in place of this: the screen can be destroyed between two frames, so the
// pointer is fetched again after each wait.
eng::Routine UI_ForestQuest::GrowFlowerCR(eng::Ref<UI_ForestQuest> self, int scene, int node, int startTotal,
                                          int endTotal) {
    UI_ForestQuest* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db) co_return;
    s->SetAllFlowers(node);
    if (ForestFlowerItem* flower = s->GetLevelFlower(node); flower && s->flowerGrowParticlesPrefab) {
        eng::GameObject* fx = eng::Instantiate(s->flowerGrowParticlesPrefab, nullptr, false);
        fx->transform()->SetPosition(flower->transform()->position());
        fx->transform()->localScale = {1, 1, 1};
        s->DoRaycast(fx, false);
    }
    // Totals are turned into amounts within this node. With 100 needed for the previous node and
    // 50 for this one, a count from 110 to 130 runs i from 10 to 30, and growth goes from 0.2 to
    // 0.6.
    const int need = db->GetCurrencyNeededForNodeLocal(scene, node);
    const int base = db->GetCurrencyNeededForPreviousNode(scene, node);
    int i = startTotal - base;
    const int end = endTotal - base;
    // The end value is included, so the flower is set once even when nothing was added. The loop
    // ends when i passes end, so GetCountupAmt has to return at least 1 when the two are equal.
    while (i <= end) {
        s = self.Get();
        if (!s) co_return;
        if (ForestFlowerItem* flower = s->GetLevelFlower(node))
            flower->SetGrowth(KXUtils::ScaleTo(0, 1, 0, static_cast<float>(need), static_cast<float>(i)));
        i += GetCountupAmt(i, end);
        co_await eng::NextFrame();
    }
}

eng::Routine UI_ForestQuest::DoLevelStartSequenceCR(int scene, int node, int startAmt) {
    // The flowers first; then the level start every map has.
    SetAllFlowers(node);
    // SetAllFlowers skips the current node, so its flower is put back to no growth separately.
    if (ForestFlowerItem* flower = GetLevelFlower(node)) flower->SetGrowth(0);
    return LevelStartCR(eng::Ref<UI_StandardQuestBase>(this), scene, node, startAmt);
}

eng::Vector3 UI_ForestQuest::NodeCameraPoint(float t) const {
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    const eng::Spline* path = map ? map->curve.Get() : nullptr;
    if (!path) return {};
    eng::Vector3 level = path->GetTangentAtDistanceRatio(t);
    // The height is dropped before normalising, so that a steep path doesn't shorten the sideways
    // offset. A tangent too short to normalise becomes zero, which leaves the camera straight
    // above the path point.
    level.y = 0;
    level = level.magnitude() <= kMinTangent ? eng::Vector3{} : level.normalized();
    return KXUtils::RaycastDown(path->GetPointAtDistanceRatio(t)) + level * cameraZXOffset +
           eng::Vector3::up() * cameraYOffset;
}

void UI_ForestQuest::Update() { CameraStep(eng::Time::deltaTime()); }

void UI_ForestQuest::CameraStep(float dt) {
    if (realtimeState == RealtimeState::NotInitialised || !backgroundScene) return;
    UI_Quest_Avatar* avatar = avatarGO.Get();
    // Nodes move to their flowers' markers before the switch below, because the CountingUp case
    // aims the camera at a node's position.
    for (int i = 0; i < static_cast<int>(levelNodes.size()); ++i) {
        auto* node = levelNodes[static_cast<size_t>(i)].Get();
        ForestFlowerItem* flower = GetLevelFlower(i);
        if (node && flower && flower->markerPos) node->transform()->SetPosition(flower->markerPos->position());
    }
    if (avatar) DoRaycast(avatar->gameObject(), false);
    eng::Vector3 pos, target;
    float fov = camToFOV;
    const eng::Vector3 avatarTarget = avatar && avatar->camTarget ? avatar->camTarget->position() : eng::Vector3{};
    switch (realtimeState) {
        case RealtimeState::CountingUp: {
            fov = forest_FOV_whenStopped;
            auto* node = GetLevelNode(realtimeCurrentNodeIndex);
            target = (node ? node->transform()->position() : eng::Vector3{}) + atNodeLookAtCamOffset;
            // Raises the camera as the flower lifts its node: with the target at height 6, ground
            // at 2 and a multiplier of 0.5, it goes up by 2.
            const float ground = KXUtils::RaycastDown(target).y;
            pos = NodeCameraPoint(GetNodeT(realtimeCurrentNodeIndex)) +
                  eng::Vector3::up() * (camFollowFlowerHeightMultiplier * (target.y - ground));
            break;
        }
        case RealtimeState::Advancing:
            fov = forest_FOV_walkToNextNode;
            pos = NodeCameraPoint(normalizedAvatarPosOnSpline);
            target = avatarTarget;
            break;
        case RealtimeState::SceneStart:
            fov = forest_FOV_startup;
            pos = AvatarFollowPoint(camFollowTOffset, camFollowOffset);
            target = avatarTarget;
            AvatarFaceCamera();
            break;
        case RealtimeState::MapOverview:
            fov = forest_FOV_overview;
            OverviewPoints(pos, target);
            break;
        case RealtimeState::NotInitialised: return;
    }
    MoveCamera(pos, target, fov, false, dt);
    if (avatar) avatar->UpdateFromController();
    // Done after MoveCamera, so the flowers face where the camera is in this frame.
    if (eng::Camera* cam = MapCamera()) {
        const eng::Vector3 c = cam->transform()->position();
        for (auto& ref : flowers)
            if (auto* f = ref.Get()) {
                eng::Transform* t = f->transform();
                const eng::Vector3 p = t->position();
                // The camera's height is replaced by the flower's own, so a flower turns about the
                // vertical axis and stays upright.
                t->SetRotation(eng::Quaternion::LookRotation(eng::Vector3{c.x, p.y, c.z} - p));
            }
    }
    NodesPointAtCamera_AllAxes();
}
