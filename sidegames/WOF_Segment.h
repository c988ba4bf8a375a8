#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

// The records of the wheel of fortune: a wheel's centre and candidate prize tables, its camera
// points, its areas and its 3.6-degree segments.
struct WOF_WheelParams {
    eng::Ref<eng::GameObject> centreGO;
    std::vector<DefRef<LootBoxTypeDef>> lootBoxes;
};

struct WOF_WheelCamParams {
    eng::Vector3 camPosA, camPosB, camLookAtPosA, camLookAtPosB;
};

struct WOF_AreaDef {
    LootBoxWinDef lootBoxItem;
    int colorIndex = 0;
    int percent = 0;
    int GetNumSegs() const { return percent; }
};

struct WOF_SegDef {
    LootBoxWinDef lootBoxItem;
    int colorIndex = 0;
    bool hasBorder = false;
};

struct WOF_Wheel {
    std::vector<eng::Ref<eng::GameObject>> segGOList;
    std::vector<WOF_SegDef> segDefList;
    std::vector<int> iconSegIndexList;
    std::vector<LootBoxWinDef> winDefs;
    std::vector<WOF_AreaDef> areaDefs;
};

// One segment of a wheel: its colour, the highlight over it and the border at an area's start.
class WOF_Segment : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> overlayMeshRenderer;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::Transform> iconPosition;
    eng::Ref<eng::GameObject> dividerGO;
    WOF_SegDef segDef;
    float toLevel = 0;

    void InitFromController(const WOF_SegDef& def, std::shared_ptr<eng::Material> material,
                            std::shared_ptr<eng::Material> overlay);
    void SetOverlayLevel(float level) { toLevel = level; }
    void SetDividerActive(bool active);
    void Update() override;
};

// Marks a prize card's mount.
class WOF_Icon : public eng::Behaviour {};
