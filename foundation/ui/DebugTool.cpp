/*
 * Shows frame time, screen size and battery on an overlay. Update smooths the frame time every
 * frame, while RefreshCR, hosted by the CoroutineManager, rewrites the texts about once a second.
 * The button steps mode, from which ShowPanels derives the state of both panels.
 */
#include "foundation/ui/DebugTool.h"

#include <charconv>
#include <cstdio>

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/SKUHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/device/Device.h"

namespace {

// A float as the shortest text that reads back as it ("0.5", "-1").
std::string FloatText(float v) {
    // The shortest form of a float takes at most 15 characters, so 32 is enough; to_chars writes
    // no terminator, hence the end pointer below.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string BatteryLine() {
    const auto info = svc::device::Device::Current().Info();
    return svc::device::ToString(info.batteryStatus);
}

float BatteryLevel() { return svc::device::Device::Current().Info().batteryLevel; }

}  // namespace

void DebugTool::Awake() {
    if (SKUHelper::IsFinal()) {
        eng::Destroy(gameObject());
        return;
    }
    eng::Routine refresh = RefreshCR(this);
    CoroutineManager::Inst()->StartCoroutine(std::move(refresh));
    mode = 0;
    ShowPanels();
    if (Buttoner* b = buttoner.Get()) {
        // The callback holds a reference instead of this, so a press after the overlay is gone
        // does nothing.
        eng::Ref<DebugTool> self(this);
        b->AddButton([self] {
            if (DebugTool* t = self.Get()) t->ButtonPressed();
        });
    }
    // Read once here as the baseline that Refresh shows in brackets beside the current level.
    initialBatteryLevel = BatteryLevel();
    if (eng::Text* t = infoText.Get()) t->text = BatteryLine() + "\n" + FloatText(initialBatteryLevel);
}

// Moves a tenth of the way to the newest frame time: from 0, steady 20 ms frames give 2, 3.8, then
// 5.42 ms.
void DebugTool::Update() { deltaTime += (eng::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string DebugTool::FrameTimeText(float seconds) {
    char buf[64];
    // A frame time of zero reports 0 fps, which avoids dividing by zero.
    const double fps = seconds > 0 ? 1.0 / seconds : 0.0;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", static_cast<double>(seconds) * 1000.0, fps);
    return buf;
}

std::string DebugTool::ResolutionText(int width, int height) {
    return std::to_string(width) + "/" + std::to_string(height);
}

eng::Routine DebugTool::RefreshCR(eng::Ref<DebugTool> tool) {
    // Runs on the routine host, so it checks each second that the overlay is still there.
    while (tool) {
        co_await eng::WaitForSecondsRealtime(1);
        // Tested again because the overlay may have been destroyed during the wait.
        if (DebugTool* t = tool.Get()) t->Refresh();
    }
}

void DebugTool::Refresh() {
    if (eng::Text* t = fpsText.Get()) t->text = FrameTimeText(deltaTime);
    if (eng::Text* t = resText.Get())
        t->text = ResolutionText(eng::Application::screenWidth, eng::Application::screenHeight);
    if (eng::Text* t = infoText.Get())
        t->text = BatteryLine() + "\n" + FloatText(BatteryLevel()) + " (" + FloatText(initialBatteryLevel) + ")";
}

void DebugTool::ButtonPressed() {
    // Cycles 0, 1, 2 and back: (2 + 1) % 3 is 0, which hides both panels.
    mode = (mode + 1) % 3;
    ShowPanels();
}

void DebugTool::ShowPanels() {
    if (eng::GameObject* box = advancedBox1GO.Get()) box->SetActive(mode >= 1);
    if (eng::GameObject* box = advancedBox2GO.Get()) box->SetActive(mode == 2);
}
