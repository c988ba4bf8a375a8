#include "foundation/core/ExtensionMethods.h"

#include "platform/engine/Engine.h"

void ExtensionMethods::DestroyEdOrPlay(eng::Object* obj) {
    if (!obj) return;
    if (eng::Application::isPlaying) eng::Destroy(obj);
    else eng::DestroyImmediate(obj);
}

void ExtensionMethods::SetActiveCached(eng::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}
