#pragma once

// Internal to platform/render: the process-wide state of the render layer follows the engine.
namespace eng::detail {

// Called at the render layer's entry points. After an engine reset it starts the pool, the
// device's format support, the scene lighting and the screen contents afresh, and it keeps the
// per-frame pass of the enabled cameras registered.
void TouchRenderSession();

void ResetTemporaryPool();
void ResetSupportedFormats();
void ResetRenderSettings();
void ResetScreenCapture();
void RenderEnabledCameras();

}  // namespace eng::detail
