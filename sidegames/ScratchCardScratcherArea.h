#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextMesh.h"

class AudioSysPlayer;
class Scratcher_Game_Base;
class Scratcher_CardBackground;
struct LootBoxTypeDef;

// The quad in front of a dealt card that the player rubs: the card's cover where the mask is empty,
// its live face where the brush has drawn. A coarse coverage grid decides where scratch bursts start
// and what Claim still has to scratch off. Local coordinates run from -0.5 to 0.5 on x and y.
class ScratchCardScratcherArea : public eng::Behaviour, public eng::frontend::LabelledQuads {
public:
    static constexpr int kTextureSize = 512;
    static constexpr int kBrushSize = 64;
    static constexpr float kClearWaitSeconds = 0.01f;
    static constexpr float kVolumeFallPerSecond = 5;

    DefRef<AudioPlayerDef> sound_Scratch;
    eng::Prefab scratchParticles;
    eng::Ref<eng::BoxCollider> boxCollider;
    std::shared_ptr<eng::Texture> brushTexture;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::MeshRenderer> cardBackgroundMeshRenderer;
    std::shared_ptr<eng::Material> cardBackgroundMaterial;
    int coverAreaWH = 10;
    eng::Ref<eng::TextMesh> infoText;
    eng::Ref<eng::TextMesh> jackpotText;
    eng::Ref<eng::TextMesh> titleText;
    float scratchPitch = 1;

    std::shared_ptr<eng::RenderTexture> cardBackgroundRenderTexture;
    std::shared_ptr<eng::RenderTexture> maskRenderTexture;
    std::shared_ptr<eng::RenderTexture> backgroundRenderTexture;
    std::shared_ptr<eng::RenderTexture> scratcherTexRenderTexture;
    std::vector<bool> coverArea;
    eng::Ref<eng::Camera> backgroundCamera;
    eng::Ref<Scratcher_Game_Base> scratcherGameCard;
    eng::Ref<Scratcher_CardBackground> scratcherCardBackground;
    std::shared_ptr<eng::Material> newBackgroundMaterial;
    eng::Vector3 worldPosHitPosition;
    eng::Ref<AudioSysPlayer> scratchLoop;
    float scratchReqVolume = 0;
    bool scratchHasUpdatedVolume = false;
    float scratchVolume = 0;

    bool HandlesPointer() const override { return true; }
    // A player rubs it; there is nothing to tap.
    bool TakesTaps() const override { return false; }

    void InitFromController();
    void ResetFromController(Scratcher_Game_Base* card, const LootBoxTypeDef& table, bool premium);
    void InitTextures();
    void DestroyEverything();
    void ClearMaskRenderTexture();

    void DrawToRenderTexture(float x, float y, float scale);
    void DoDrawIt(float x, float y, float scale);
    void DrawToCoverArea(float x, float y);
    bool GetCoverArea(float x, float y) const;
    void DrawFromCoverAreaPos(int ix, int iy);
    void DrawFromEventData(const eng::PointerEventData& e);
    // The coverage cell of a point in surface units.
    eng::Vector2Int CoverCell(float x, float y) const;
    bool IsCellScratched(int cx, int cy) const;
    bool AllScratched() const;

    void OnBeginDrag(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnEndDrag(const eng::PointerEventData& e) override;

    void ClearAll(std::function<void()> action);
    eng::Routine ClearAllCR(std::function<void()> action);
    eng::Vector3 GetWorldPosition(float u, float v) const;
    void UpdateScratchSfx();

    void Update() override;
    void OnDestroy() override;

    // The card's cells whose coverage cell is scratched, where they show on the surface.
    std::vector<eng::frontend::LabelledQuad> Quads() const override;

private:
    void RequestVolume(float volume);
    static std::shared_ptr<eng::RenderTexture> NewTexture(const std::string& name);
};
