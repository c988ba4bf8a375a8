/*
 * Builds small preview scenes in code: a root with a renderer component, a transparent-background
 * camera and a textured mesh in front of it. RegisterPreviewModels walks the shop daubers and then
 * the power-ups, picks the moving extra for each name, and hands the prefab registry a factory
 * rather than a finished object. BuildModel does the assembly when such a factory runs, while
 * BuildPreviewModel calls it directly and skips the registry.
 */
#include "bingo/scenes/PreviewModelsContent.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bingo/DauberClockface.h"
#include "bingo/DauberTunnel.h"
#include "bingo/SpecialDauber_Flag.h"
#include "economy/PowerupsDB.h"
#include "economy/ShopItemDB.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/Scene.h"

using namespace eng;

namespace {

// What a model gets besides its textured square: nothing, a waving mesh, or a tube with clock
// hands in front.
enum class Extra { None, Flag, Tunnel };

// A square of n x n quads, one unit wide, so that a flag has vertices to move.
std::shared_ptr<Mesh> GridMesh(int n) {
    auto m = std::make_shared<Mesh>();
    m->name = "preview_grid_" + std::to_string(n);
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            // Runs from 0 to 1 and serves as the texture coordinate; subtracting 0.5 centres the
            // square on its origin. n must be at least 1, as it is the divisor.
            const float fx = static_cast<float>(x) / static_cast<float>(n),
                        fy = static_cast<float>(y) / static_cast<float>(n);
            v.push_back({fx - 0.5f, fy - 0.5f, 0});
            uv.push_back({fx, fy});
        }
    std::vector<int> quads;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Index of the quad's lower left corner; a row holds n + 1 vertices, not n. With n = 6
            // there are 49 vertices, and the quad at x = 2, y = 1 starts at 9.
            const int i = y * (n + 1) + x;
            // Goes round the corners in order, up the left side first: with n = 1 the single quad
            // is 0, 2, 3, 1. Reversing the order would turn the face the other way.
            quads.insert(quads.end(), {i, i + n + 1, i + n + 2, i + 1});
        }
    m->SetVertices(v);
    m->SetUVs(0, uv);
    m->SetIndices(quads, MeshTopology::Quads);
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

GameObject* BuildModel(const std::string& name, Extra extra) {
    auto* root = GameObject::Create(name);
    auto* renderer = root->AddComponent<RenderTextureObjRenderer>();
    auto* camGO = GameObject::Create("Camera", root->transform());
    camGO->transform()->localPosition = {0, 0, -5};
    auto* cam = camGO->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 0.6f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    // Zero alpha, so the area around the model stays see-through where the picture is shown.
    cam->backgroundColor = Color{0, 0, 0, 0};
    renderer->cam = cam;

    auto* model = GameObject::Create("Model", root->transform());
    auto* filter = model->AddComponent<MeshFilter>();
    // The flag needs inner vertices to bend, so it gets 6 x 6 quads; the other models stay flat
    // and make do with one.
    filter->sharedMesh = GridMesh(extra == Extra::Flag ? 6 : 1);
    auto* mr = model->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Unlit/Transparent");
    material->name = name;
    mr->SetSharedMaterial(material);
    renderer->baseMeshFilter = filter;
    renderer->baseMeshRenderer = mr;

    if (extra == Extra::Flag) {
        auto* flag = model->AddComponent<SpecialDauber_Flag>();
        // Source and target are the same filter, so the component works on the very mesh that is
        // drawn. GridMesh makes a new mesh per model, so flags don't share one.
        flag->originalMF = filter;
        flag->copyMF = filter;
        flag->dx = {-0.03f, 0.03f};
        flag->dy = {-0.03f, 0.03f};
        flag->dz = {-0.08f, 0.08f};
        flag->moveSpeed = 0.2f;
        flag->changeCount = 20;
    } else if (extra == Extra::Tunnel) {
        auto* tube = GameObject::Create("Tunnel", root->transform());
        // Behind the square, seen from the camera at z = -5.
        tube->transform()->localPosition = {0, 0, 0.2f};
        auto* tunnel = tube->AddComponent<DauberTunnel>();
        tunnel->mf = tube->AddComponent<MeshFilter>();
        tube->AddComponent<MeshRenderer>();
        tunnel->numSegsZ = 8;
        tunnel->numSegsCircle = 12;
        tunnel->radius = 0.45f;
        tunnel->segZDist = 0.3f;
        tunnel->yoffPerZSegVel = 0.02f;
        tunnel->yoffPerZSegAcc = 0.01f;
        // A clock in the tube's mouth.
        auto* clock = model->AddComponent<DauberClockface>();
        // Pairs the address of a clock field with a hand length, so one loop body can build a hand
        // and store its transform in the right field.
        for (auto [hand, length] :
             {std::pair{&clock->hourHand, 0.25f}, {&clock->minuteHand, 0.35f}, {&clock->secondHand, 0.4f}}) {
            auto* go = GameObject::Create("Hand", model->transform());
            go->AddComponent<MeshFilter>()->sharedMesh = GridMesh(1);
            go->AddComponent<MeshRenderer>();
            // The mesh is one unit wide, so the scale is the size: the hour hand is 0.03 wide and
            // 0.25 long.
            go->transform()->localScale = {0.03f, length, 1};
            go->transform()->localPosition = {0, 0, -0.01f};
            *hand = go->transform();
        }
    }
    return root;
}

// Several definitions may share one model: each name is registered once.
void RegisterOnce(const std::string& name, Extra extra, std::set<std::string>& registered) {
    // The first definition to use a name decides its extra. Daubers are registered before
    // power-ups, so a power-up sharing a dauber's name gets the dauber's model.
    if (name.empty() || !registered.insert(name).second) return;
    // The lambda holds its own copies of name and extra, because it can run long after the
    // referenced string is gone.
    PrefabRegistry::Register(Prefab{name, [name, extra] { return BuildModel(name, extra); }});
}

}  // namespace

GameObject* BingoGameplayContent::BuildPreviewModel(const std::string& name) { return BuildModel(name, Extra::None); }

void BingoGameplayContent::RegisterPreviewModels() {
    std::set<std::string> registered;
    if (const ShopItemDB* shop = ShopItemDB::Get())
        for (const ShopItemDef* def : shop->GetItemList(ShopItemType::Dauber)) {
            // The full-card test comes first, so a star dauber with that flag set would get the
            // tunnel, not the flag.
            const Extra extra = def->dauberUseFullCard                 ? Extra::Tunnel
                                : def->uniqueIDString == "dauber_star" ? Extra::Flag
                                                                       : Extra::None;
            RegisterOnce(def->threeDeePrefab, extra, registered);
        }
    if (const PowerupsDB* powerups = PowerupsDB::Get())
        for (const PowerupDef& def : powerups->powerupDefs) RegisterOnce(def.uiPrefab, Extra::None, registered);
}
