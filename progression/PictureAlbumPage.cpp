/*
 * Shows one album picture under a grid of cover tiles, hides as many tiles as have been revealed,
 * and turns the page about its y axis. InitFromController stores the counts and asks for the
 * picture; its arrival builds the materials and the tile layer, and SetReveals then applies the
 * latest count. Later calls on the same page reuse the layer and only set the tiles again. Open
 * and Close just set a goal, which Update moves towards.
 */
#include "progression/PictureAlbumPage.h"

#include <algorithm>

#include "foundation/core/KXSeededRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageLoader.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UI_PictureAlbumController.h"

void PictureAlbumPage::Awake() {
    if (auto* c = cam.Get()) c->SetEnabled(false);
}

void PictureAlbumPage::InitFromController(UI_PictureAlbumController* owner, const std::string& albumID, int pageIndex,
                                          int reveals) {
    controller = owner;
    numReveals = reveals;
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    const PictureAlbumDef* album = db ? db->GetAlbum(albumID) : nullptr;
    // An unknown album gives a default page instead of leaving the previous one in place.
    pageDef = album ? album->GetPage(pageIndex) : PictureAlbumDefNode{};
    maxNumReveals = db ? db->GetAmountOfReveals(pageDef.revealDifficulty) : 0;
    maxNumRevealsAxis = db ? db->GetAmountOfRevealsAxis(pageDef.revealDifficulty) : 0;
    if (auto* t = infoText2.Get())
        t->SetText(pageDef.displayName + ": " + std::to_string(numReveals) + "/" + std::to_string(maxNumReveals));
    if (auto* bar = fillBar.Get())
        bar->localScale.x = KXUtils::ScaleToUnit(0, static_cast<float>(maxNumReveals), static_cast<float>(numReveals));
    if (picLoaded) {
        SetReveals();
    } else {
        // Set when the load is requested, not when it ends, so a second set-up during the load
        // doesn't ask again. Its new count is stored above and used when the picture arrives.
        picLoaded = true;
        eng::Ref<PictureAlbumPage> self(this);
        ImageLoader::Inst()->LoadJpeg(
            pageDef.GetLoadableFileName(),
            [self](std::shared_ptr<eng::Texture2D> texture) {
                if (auto* s = self.Get()) s->PictureArrived(std::move(texture));
            },
            ImageLoader::FolderType::StreamingAssets);
    }
    // Closing with both angles at 0 makes the next Update write the flat rotation once and then go
    // still.
    state = State::Closing;
    rot = 0;
    toRot = 0;
    rotSpeed = 180;
}

void PictureAlbumPage::PictureArrived(std::shared_ptr<eng::Texture2D> texture) {
    // A picture that failed to load arrives as none: the page is built all the same.
    picture_ = std::move(texture);
    // A copy of the authored material, so that setting this page's picture doesn't change the
    // pages that share the original.
    pageMat =
        normalPageMaterial ? std::make_shared<eng::Material>(*normalPageMaterial) : std::make_shared<eng::Material>();
    pageMat->SetMainTexture(picture_);
    if (auto* mr = frontMR.Get()) mr->SetSharedMaterial(pageMat);
    coverMat =
        revealPageMaterial ? std::make_shared<eng::Material>(*revealPageMaterial) : std::make_shared<eng::Material>();
    if (overwriteCoverTextureWithImage) coverMat->SetMainTexture(picture_);
    if (auto* mr = frontCoverMR.Get()) mr->SetSharedMaterial(coverMat);
    // The tile counts must be set before the layer is initialised, as the grid is built from them.
    overlayLayer.numTilesX = maxNumRevealsAxis;
    overlayLayer.numTilesY = maxNumRevealsAxis;
    overlayLayer.InitFromController();
    overlayLayer.SetSourceMaterialNoCopy(coverMat);
    SetReveals();
}

// The fixed seed gives the same order for the same m each time. Reveal 5 therefore hides the four
// tiles of reveal 4 and one more, and tiles already open stay open between visits. Changing the
// seed or the shuffle count would move the open tiles of albums in progress.
std::vector<int> PictureAlbumPage::RevealOrder(int m) {
    std::vector<int> order(static_cast<size_t>(std::max(m, 0)));
    for (int i = 0; i < m; ++i) order[static_cast<size_t>(i)] = i;
    KXSeededRandom random(12345678);
    KXUtils::Shuffle(random, order, 500);
    return order;
}

void PictureAlbumPage::SetReveals() {
    const int n = maxNumRevealsAxis;
    const int m = maxNumReveals;
    // Not built yet: the picture's arrival sets the reveals of the moment.
    if (overlayLayer.tiles.empty() || m <= 0) return;
    // All tiles are covered again first, so a lower count than last time also comes out right.
    for (int i = 0; i < m; ++i) overlayLayer.SetIndividualTileVisible(i, true);
    const float side = static_cast<float>(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            BingoCardTile* tile = overlayLayer.GetTile(x, y);
            if (!tile) continue;
            // Each tile gets its own part of the cover texture. In a grid of side 4, tile x 1, y 2
            // spans 0.25 to 0.5 across and 0.5 to 0.75 along the other axis.
            overlayLayer.SetIndividualTileUV(tile->quadIndex,
                                             {static_cast<float>(x) / side, static_cast<float>(y) / side},
                                             {static_cast<float>(x + 1) / side, static_cast<float>(y + 1) / side});
        }
    const std::vector<int> order = RevealOrder(m);
    const int shown = std::clamp(numReveals, 0, m);
    for (int i = 0; i < shown; ++i) overlayLayer.SetIndividualTileVisible(order[static_cast<size_t>(i)], false);
    // The particle marks the newest reveal on a page in progress; an untouched or finished page
    // gets none.
    if (numReveals <= 0 || numReveals >= m) return;
    UI_PictureAlbumController* owner = controller.Get();
    BingoCardTile* last = overlayLayer.GetTile(order[static_cast<size_t>(numReveals - 1)]);
    eng::MeshRenderer* layerRenderer = overlayLayer.meshRenderer.Get();
    if (!owner || !last || !layerRenderer || owner->revealParticlePrefab.empty()) return;
    // The tile's centre is relative to the layer, so it is turned into a world position before the
    // particle is placed.
    const eng::Vector3 at = layerRenderer->transform()->TransformPoint({last->centrePos.x, last->centrePos.y, 0});
    if (eng::GameObject* particle = eng::Instantiate(eng::PrefabRegistry::Get(owner->revealParticlePrefab))) {
        particle->transform()->SetParent(transform(), true);
        particle->transform()->SetPosition(at);
        particle->transform()->localRotation = eng::Quaternion::identity();
    }
}

// The book calls this every frame for every page, so the active state is set only when it differs.
void PictureAlbumPage::ShowFace(bool show) {
    if (auto* t = infoText2.Get(); t && t->gameObject()->activeSelf() != show) t->gameObject()->SetActive(show);
    if (auto* mr = overlayLayer.meshRenderer.Get(); mr && mr->gameObject()->activeSelf() != show)
        mr->gameObject()->SetActive(show);
}

void PictureAlbumPage::Open() {
    state = State::Opening;
    toRot = 180;
    rotSpeed = 180;
}

// Turns back from whatever angle the page has reached: at 180 degrees a second, a page caught at
// 90 needs half a second.
void PictureAlbumPage::Close() {
    state = State::Closing;
    toRot = 0;
    rotSpeed = 180;
}

// The angle is clamped to the goal, so a long frame can't overshoot: 170 plus a step of 18 ends at
// 180. The rotation is still written on that last step, before Still stops further work.
void PictureAlbumPage::Update() {
    if (state == State::Still) return;
    const float step = rotSpeed * eng::Time::deltaTime();
    if (state == State::Opening) {
        rot += step;
        if (rot >= toRot) {
            rot = toRot;
            state = State::Still;
        }
    } else {
        rot -= step;
        if (rot <= toRot) {
            rot = toRot;
            state = State::Still;
        }
    }
    transform()->localRotation = eng::Quaternion::Euler(0, rot, 0);
}

void PictureAlbumPage::OnDestroy() {
    overlayLayer.OnDestroy();
    // A renderer is cleared only if it still holds this page's own material; one set by other code
    // stays.
    if (auto* mr = frontMR.Get(); mr && mr->sharedMaterial() == pageMat) mr->SetSharedMaterial(nullptr);
    if (auto* mr = frontCoverMR.Get(); mr && mr->sharedMaterial() == coverMat) mr->SetSharedMaterial(nullptr);
    pageMat.reset();
    coverMat.reset();
    picture_.reset();
}
