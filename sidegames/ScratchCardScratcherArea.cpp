/*
 * Runs the surface that is rubbed on a dealt card. A drag becomes a point in surface units, the
 * brush is drawn there into the mask texture, and the matching cell of coverArea is marked. The
 * mask is what the player sees, while the grid is what the code asks, so drawing has to update
 * both. InitFromController sizes the grid and starts a silent sound loop; ResetFromController then
 * rebuilds textures, background and grid for each new card. ClearAll rubs away the cells that are
 * still unmarked and then calls back, so a claim can go on with an open card.
 */
#include "sidegames/ScratchCardScratcherArea.h"

#include <algorithm>
#include <cmath>

#include "economy/LootBoxTypeDef.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "sidegames/Scratcher_Game_Base.h"

namespace {
// These names have to match the texture properties of the shader on the surface's material.
const char* const kMaskProperty = "_ScratcherMask";
const char* const kCoverProperty = "_ScratcherTex";

// Nearest integer, halves to the even one.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Surface units of a point on the card face (u, v from its top-left corner, 0..1).
eng::Vector2 SurfacePoint(float u, float v) { return {u - 0.5f, 0.5f - v}; }
}  // namespace

// Create allocates the texture at once, because InitTextures renders into some of these in the
// same call. The brush arithmetic counts on kTextureSize pixels a side.
std::shared_ptr<eng::RenderTexture> ScratchCardScratcherArea::NewTexture(const std::string& name) {
    auto rt = std::make_shared<eng::RenderTexture>(kTextureSize, kTextureSize, 0, eng::RenderTextureFormat::ARGB32);
    rt->name = name;
    rt->Create();
    return rt;
}

// The loop starts here at volume 0 and keeps running; UpdateScratchSfx only moves its volume. The
// grid gets at least one cell, even for a coverAreaWH of zero or less.
void ScratchCardScratcherArea::InitFromController() {
    coverArea.assign(static_cast<size_t>(std::max(coverAreaWH, 1) * std::max(coverAreaWH, 1)), false);
    if (AudioPlayerDef* sound = sound_Scratch.Get()) {
        scratchLoop = sound->Play();
        if (auto* loop = scratchLoop.Get()) {
            loop->SetVolume(0, AudioSysPlayerApplySettingMode::Direct);
            loop->SetPitch(scratchPitch, AudioSysPlayerApplySettingMode::Direct);
        }
    }
}

// The order matters. DestroyEverything must run before the new background is created, or it would
// destroy that one too; InitTextures needs the background's camera; and the mask can be cleared
// only once InitTextures has made it.
void ScratchCardScratcherArea::ResetFromController(Scratcher_Game_Base* card, const LootBoxTypeDef& table,
                                                   bool premium) {
    scratcherGameCard = card;
    backgroundCamera = card ? card->cardCamera.Get() : nullptr;
    DestroyEverything();
    if (auto* t = titleText.Get()) t->SetText(card ? card->GetTitleText() : "");
    if (card) {
        const auto& list = premium ? card->backgroundsPremium : card->backgrounds;
        if (!list.empty()) {
            const eng::Prefab& prefab = KXRandom::RandTInList(list);
            if (eng::GameObject* go = eng::Instantiate(prefab)) {
                // Far from the dealt card, which the controller puts at 1000, 1000, 0.
                go->transform()->SetPosition({1000, 2000, 0});
                scratcherCardBackground = go->GetComponent<Scratcher_CardBackground>();
            }
        }
    }
    InitTextures();
    coverArea.assign(static_cast<size_t>(std::max(coverAreaWH, 1) * std::max(coverAreaWH, 1)), false);
    ClearMaskRenderTexture();
    // The serial number is seven random digits drawn anew for each card; it is not linked to the
    // inventory item.
    if (auto* t = infoText.Get())
        t->SetText("Serial No. " + std::to_string(KXRandom::RandBetweenInt(1000000, 9999999)));
    // The text comes from the table's item with the id "jackpot"; a table without one leaves the
    // text empty.
    if (auto* t = jackpotText.Get()) {
        const LootBoxItemDef* jackpot = table.GetItemByItemId("jackpot");
        t->SetText(jackpot ? "Jackpot: " + std::to_string(jackpot->amount) + " " + ToString(jackpot->currencyType)
                           : "");
    }
}

// Makes four textures: the card's background, the mask, the live face and the cover. Background
// and cover are rendered by hand here so that they have content before the surface is first shown,
// while the face is left to the card camera, which keeps it as its target.
void ScratchCardScratcherArea::InitTextures() {
    cardBackgroundRenderTexture = NewTexture("ScratcherCardBackground");
    if (auto* bg = scratcherCardBackground.Get())
        if (auto* cam = bg->backgroundCamera.Get()) {
            cam->targetTexture = cardBackgroundRenderTexture;
            cam->Render();
        }
    maskRenderTexture = NewTexture("ScratcherMask");
    maskRenderTexture->wrapMode = eng::TextureWrapMode::Clamp;
    backgroundRenderTexture = NewTexture("ScratcherCardView");
    scratcherTexRenderTexture = NewTexture("ScratcherCover");
    if (auto* card = scratcherGameCard.Get()) {
        if (auto* overlay = card->overlayCamera.Get()) {
            overlay->targetTexture = scratcherTexRenderTexture;
            overlay->Render();
        }
        if (auto* cam = card->cardCamera.Get()) cam->targetTexture = backgroundRenderTexture;
    }
    if (auto* renderer = meshRenderer.Get()) {
        eng::Material* m = renderer->material();
        m->SetTexture(kMaskProperty, maskRenderTexture);
        m->SetMainTexture(backgroundRenderTexture);
        m->SetTexture(kCoverProperty, scratcherTexRenderTexture);
    }
    if (auto* renderer = cardBackgroundMeshRenderer.Get()) {
        // The texture goes into a copy, so the shared cardBackgroundMaterial stays unchanged and
        // DestroyEverything can put it back on the renderer.
        newBackgroundMaterial = cardBackgroundMaterial ? std::make_shared<eng::Material>(*cardBackgroundMaterial)
                                                       : std::make_shared<eng::Material>();
        newBackgroundMaterial->SetMainTexture(cardBackgroundRenderTexture);
        renderer->SetMaterial(newBackgroundMaterial);
    }
}

// Lets go of what InitTextures and ResetFromController set up. It runs before each new card and on
// destruction, so every step copes with a part that is not there, as on the first card.
void ScratchCardScratcherArea::DestroyEverything() {
    if (auto* card = scratcherGameCard.Get())
        if (auto* overlay = card->overlayCamera.Get()) overlay->targetTexture = nullptr;
    for (auto* rt :
         {&backgroundRenderTexture, &scratcherTexRenderTexture, &cardBackgroundRenderTexture, &maskRenderTexture})
        if (*rt) {
            (*rt)->Release();
            // Dropping the pointer as well makes a second call skip this texture, and makes the
            // mask methods return early until InitTextures has run again.
            rt->reset();
        }
    // The materials would otherwise keep the released textures alive.
    if (auto* renderer = meshRenderer.Get()) {
        eng::Material* m = renderer->material();
        m->SetTexture(kMaskProperty, nullptr);
        m->SetMainTexture(nullptr);
        m->SetTexture(kCoverProperty, nullptr);
    }
    if (newBackgroundMaterial) {
        newBackgroundMaterial->SetMainTexture(nullptr);
        if (auto* renderer = cardBackgroundMeshRenderer.Get()) renderer->SetMaterial(cardBackgroundMaterial);
        newBackgroundMaterial.reset();
    }
    if (auto* bg = scratcherCardBackground.Get()) {
        if (auto* cam = bg->backgroundCamera.Get()) cam->targetTexture = nullptr;
        eng::Destroy(bg->gameObject());
    }
    scratcherCardBackground.Reset();
}

// A mask of all zeros means nothing is scratched yet. The previous render target and matrix are
// restored, since later drawing would otherwise land in the mask.
void ScratchCardScratcherArea::ClearMaskRenderTexture() {
    if (!maskRenderTexture) return;
    auto previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(maskRenderTexture);
    eng::GL::PushMatrix();
    eng::GL::LoadPixelMatrix(0, kTextureSize, kTextureSize, 0);
    eng::GL::Clear(true, true, eng::Color(0, 0, 0, 0));
    eng::GL::PopMatrix();
    eng::RenderTexture::SetActive(previous);
}

// Stamps the brush into the mask at a point in surface units. The pixel matrix has its origin at
// the top left with y going down, while surface y goes up, hence the subtraction of py. The point
// (0, 0) gives px = py = 256 and, at scale 1, a 64 pixel square from (224, 223).
void ScratchCardScratcherArea::DrawToRenderTexture(float x, float y, float scale) {
    if (!maskRenderTexture) return;
    auto previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(maskRenderTexture);
    eng::GL::PushMatrix();
    eng::GL::LoadPixelMatrix(0, kTextureSize, kTextureSize, 0);
    const int px = RoundHalfEven((x + 0.5f) * kTextureSize);
    const int py = RoundHalfEven((y + 0.5f) * kTextureSize);
    const float half = kBrushSize / 2.0f;
    const float side = kBrushSize * scale;
    // Top-left corner at (px - 32, 479 - py): centred on (px, 511 - py) at scale 1, growing right and down.
    eng::Graphics::DrawTexture({px - half, (kTextureSize - 1 - half) - py, side, side}, brushTexture);
    eng::GL::PopMatrix();
    eng::RenderTexture::SetActive(previous);
}

// Points outside the surface count for the nearest edge cell. With coverAreaWH 10, x = 0.1 gives
// 0.6 * 9 = 5.4 and so cell 5, while -0.5 gives 0 and 0.5 gives 9. Because of the rounding, the
// cells at the edges are half as wide as the others.
eng::Vector2Int ScratchCardScratcherArea::CoverCell(float x, float y) const {
    const float last = static_cast<float>(coverAreaWH - 1);
    const int cx = RoundHalfEven((std::clamp(x, -0.5f, 0.5f) + 0.5f) * last);
    const int cy = RoundHalfEven((std::clamp(y, -0.5f, 0.5f) + 0.5f) * last);
    return {cx, cy};
}

// Cells outside the grid count as not scratched. The check on cx is needed by itself: with 10
// cells a side, (10, 0) would otherwise read index 10, which is cell (0, 1).
bool ScratchCardScratcherArea::IsCellScratched(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= coverAreaWH || cy >= coverAreaWH) return false;
    const size_t i = static_cast<size_t>(cx + coverAreaWH * cy);
    return i < coverArea.size() && coverArea[i];
}

// all_of is true for an empty list, so the empty check keeps a surface without a grid from
// counting as fully scratched.
bool ScratchCardScratcherArea::AllScratched() const {
    return !coverArea.empty() && std::all_of(coverArea.begin(), coverArea.end(), [](bool b) { return b; });
}

void ScratchCardScratcherArea::DrawToCoverArea(float x, float y) {
    const eng::Vector2Int c = CoverCell(x, y);
    const size_t i = static_cast<size_t>(c.x + coverAreaWH * c.y);
    if (i < coverArea.size()) coverArea[i] = true;
}

bool ScratchCardScratcherArea::GetCoverArea(float x, float y) const {
    const eng::Vector2Int c = CoverCell(x, y);
    return IsCellScratched(c.x, c.y);
}

// The burst has to be decided before DrawToCoverArea marks the cell, or no burst would ever start.
// Rubbing over a marked cell still draws into the mask, as the brush reaches only part of a cell
// at a time.
void ScratchCardScratcherArea::DoDrawIt(float x, float y, float scale) {
    DrawToRenderTexture(x, y, scale);
    if (!GetCoverArea(x, y) && scratchParticles)
        if (eng::GameObject* burst = eng::Instantiate(scratchParticles)) {
            burst->transform()->SetPosition(worldPosHitPosition);
            burst->transform()->localScale = {1, 1, 1};
        }
    DrawToCoverArea(x, y);
}

// Turns a grid position into a surface point and stamps it at one and a half times the brush size.
// The clamp includes coverAreaWH itself, so with 10 cells ix = -1 gives -0.5, 3 gives -0.2 and 10
// gives the far edge at 0.5.
void ScratchCardScratcherArea::DrawFromCoverAreaPos(int ix, int iy) {
    const float wh = static_cast<float>(std::max(coverAreaWH, 1));
    const float x = -0.5f + static_cast<float>(std::clamp(ix, 0, coverAreaWH)) / wh;
    const float y = -0.5f + static_cast<float>(std::clamp(iy, 0, coverAreaWH)) / wh;
    DoDrawIt(x, y, 1.5f);
}

// An event without a world position draws nothing. The hit is turned into the collider's local
// space when there is a collider, otherwise into the surface's own.
void ScratchCardScratcherArea::DrawFromEventData(const eng::PointerEventData& e) {
    if (!e.worldPosition) return;
    const eng::Transform* space = boxCollider.Get() ? boxCollider.Get()->transform() : transform();
    const eng::Vector3 local = space->InverseTransformPoint(*e.worldPosition);
    // Must be set before DoDrawIt, which places the burst there.
    worldPosHitPosition = *e.worldPosition;
    DoDrawIt(local.x, local.y, 1);
}

// The flag holds the request until the next UpdateScratchSfx. When several come within one frame,
// the last one counts.
void ScratchCardScratcherArea::RequestVolume(float volume) {
    scratchReqVolume = volume;
    scratchHasUpdatedVolume = true;
}

void ScratchCardScratcherArea::OnBeginDrag(const eng::PointerEventData& e) {
    DrawFromEventData(e);
    RequestVolume(0);
}

void ScratchCardScratcherArea::OnDrag(const eng::PointerEventData& e) {
    // Drag speed sets the volume: a delta of 1 or less is silent, 5.5 gives 0.5, and 10 or more
    // gives full volume.
    RequestVolume((std::clamp(e.delta.magnitude(), 1.0f, 10.0f) - 1) / 9);
    DrawFromEventData(e);
}

void ScratchCardScratcherArea::OnEndDrag(const eng::PointerEventData&) { RequestVolume(0); }

// A request is taken over at once; without one the volume falls by kVolumeFallPerSecond. From full
// volume that is silence after 0.2 seconds, so a finger held still goes quiet although no drag end
// has come.
void ScratchCardScratcherArea::UpdateScratchSfx() {
    auto* loop = scratchLoop.Get();
    if (!loop) return;
    if (scratchHasUpdatedVolume) {
        scratchVolume = scratchReqVolume;
        scratchHasUpdatedVolume = false;
    } else {
        scratchVolume = std::max(0.0f, scratchVolume - kVolumeFallPerSecond * eng::Time::deltaTime());
    }
    loop->SetVolume(scratchVolume, AudioSysPlayerApplySettingMode::Direct);
    loop->SetPitch(scratchPitch, AudioSysPlayerApplySettingMode::Direct);
}

void ScratchCardScratcherArea::Update() { UpdateScratchSfx(); }

void ScratchCardScratcherArea::OnDestroy() {
    DestroyEverything();
    if (auto* loop = scratchLoop.Get()) loop->StopLoop();
}

void ScratchCardScratcherArea::ClearAll(std::function<void()> action) { StartCoroutine(ClearAllCR(std::move(action))); }

// Walks the grid from the top row down, left to right, and waits only after a cell it had to
// clear. A fully marked grid therefore reaches the action without waiting. The grid must have been
// sized for the current coverAreaWH, because the write to coverArea below is not range-checked.
eng::Routine ScratchCardScratcherArea::ClearAllCR(std::function<void()> action) {
    const int wh = coverAreaWH;
    for (int y = wh - 1; y >= 0; --y)
        for (int x = 0; x < wh; ++x) {
            if (IsCellScratched(x, y)) continue;
            // Marked directly, because the stamp's point can round to a neighbouring cell: with 10
            // cells, position 9 lies at 0.4, and 0.9 * 9 = 8.1 is cell 8.
            coverArea[static_cast<size_t>(x + wh * y)] = true;
            DrawFromCoverAreaPos(x, y);
            // The four neighbours close the gaps between stamps. They also mark cells, which the
            // loop then skips.
            DrawFromCoverAreaPos(x + 1, y);
            DrawFromCoverAreaPos(x - 1, y);
            DrawFromCoverAreaPos(x, y - 1);
            DrawFromCoverAreaPos(x, y + 1);
            co_await eng::WaitForSeconds(kClearWaitSeconds);
        }
    if (action) action();
}

eng::Vector3 ScratchCardScratcherArea::GetWorldPosition(float u, float v) const {
    const eng::Vector2 p = SurfacePoint(u, v);
    return transform()->TransformPoint({p.x, p.y, 0});
}

// Gives an empty list without a card or while the surface is hidden. Cell positions are measured
// from the canvas centre with y going up, but v runs down from the top, so the range for v is
// given reversed.
std::vector<eng::frontend::LabelledQuad> ScratchCardScratcherArea::Quads() const {
    std::vector<eng::frontend::LabelledQuad> quads;
    const Scratcher_Game_Base* card = scratcherGameCard.Get();
    if (!card || !gameObject()->activeInHierarchy()) return quads;
    const eng::Vector2 size = card->CanvasSize();
    for (const auto& cell : card->CellLabels()) {
        const float u = KXUtils::ScaleTo(0, 1, -size.x / 2, size.x / 2, cell.position.x);
        const float v = KXUtils::ScaleTo(1, 0, -size.y / 2, size.y / 2, cell.position.y);
        const eng::Vector2 p = SurfacePoint(u, v);
        if (GetCoverArea(p.x, p.y)) quads.push_back({GetWorldPosition(u, v), cell.label});
    }
    return quads;
}
