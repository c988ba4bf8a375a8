#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

// The on-screen debug overlay of development builds: frame time, screen size and battery, with a
// button that steps through showing none, one or both of its advanced panels. A final build
// removes it as soon as it is created.
class DebugTool : public eng::Behaviour {
public:
    eng::Ref<eng::Text> fpsText;
    eng::Ref<eng::Text> resText;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::GameObject> advancedBox1GO;
    eng::Ref<eng::GameObject> advancedBox2GO;
    eng::Ref<Buttoner> buttoner;

    int mode = 0;  // 0 no panel, 1 the first, 2 both
    float initialBatteryLevel = 0;
    float deltaTime = 0;  // smoothed unscaled frame time

    void Awake() override;
    void Update() override;
    void ButtonPressed();

    // "16.7 ms (60 fps)" for a frame time of 1/60 s.
    static std::string FrameTimeText(float seconds);
    // "1080/1920".
    static std::string ResolutionText(int width, int height);

private:
    static eng::Routine RefreshCR(eng::Ref<DebugTool> tool);
    void Refresh();
    void ShowPanels();
};
