#pragma once
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/engine/Math.h"
#include "platform/engine/GameObject.h"

// The templates the item-making tools start from, by name. No game code reads it; it is kept so
// that the authored database still loads.
class EditorToolsDB : public DBBase<EditorToolsDB> {
public:
    static constexpr const char* kTypeName = "EditorToolsDB";

    std::string lootBoxTemplate;
    std::string consumableTemplate;
    std::string inventoryItemTemplate;
    std::string materialTemplate;
    std::string consumableAnimatorTemplate;
    std::string chestOpenerTemplate;
    std::string modelMaterialTemplate;
    std::string makeConsumable_baseMesh;
    std::string makeConsumable_lidMesh;
    std::string makeConsumable_modelTexture;
    std::string makeConsumable_sprite;
    std::string makeInvItem_particlePrefab;
};

// The colours of the authoring tools' buttons.
struct InspectorColors {
    static constexpr eng::Color warning{1, 0.8f, 0.8f, 1};
    static constexpr eng::Color danger{1, 0.8f, 0.8f, 1};
    static constexpr eng::Color mainButton{0.8f, 1, 0.8f, 1};
    static constexpr eng::Color ok{0.8f, 1, 0.8f, 1};
};

// Authoring tools that have nothing to do while the game runs; they share this file.
class OpenQuickSearch {};
class AudioTestTool : public eng::Behaviour {};
class LightAllScenesTool : public eng::Behaviour {};
class NewItemTool : public eng::Behaviour {};
class TestCompression : public eng::Behaviour {};

// Debug notes of the booster screens' authoring; no behaviour.
class BoostersHandler : public eng::Behaviour {
public:
    std::vector<std::string> debugStrings;
};
