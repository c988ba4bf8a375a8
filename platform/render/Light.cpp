/*
 * Holds the one ambient colour shared by the lighting settings' getter and setter.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSession.h"

namespace eng {
namespace {
constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};
Color& Ambient() {
    static Color ambient = kDefaultAmbient;
    return ambient;
}
}  // namespace

// Restores the starting colour, discarding whatever SetAmbientLight stored.
void detail::ResetRenderSettings() { Ambient() = kDefaultAmbient; }

Color RenderSettings::ambientLight() {
    detail::TouchRenderSession();
    return Ambient();
}

void RenderSettings::SetAmbientLight(Color c) {
    detail::TouchRenderSession();
    Ambient() = c;
}

}  // namespace eng
