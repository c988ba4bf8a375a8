#pragma once
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/engine/Scene.h"

// The stats overlay ("scene_stats"): every labelled counter of the player's statistics record in
// declaration order, then dates, versions and the install-attribution diagnostics.
class UI_Stats : public UI_Overlay_Base {
public:
    eng::Ref<eng::Transform> itemsParent;
    eng::Prefab itemScenePrefab;    // a UI_StatsItem row
    eng::Prefab spacerScenePrefab;  // a blank row
    eng::Ref<UI_GenericSetup> genericUI;

    void Start() override;
    void StartPostPlayfab();
    void AddStat(const std::string& label, int value);
    void AddStat(const std::string& label, float value);
    void AddStat(const std::string& label, const std::string& value);
    void AddSpacer();
    void AddAllWithDisplayNameAttribute();
    // A float as its shortest text that reads back the same ("12.5", "0").
    static std::string FloatText(float value);
};
