#include "app/GameContent.h"

#include "foundation/ui/GenericUIContent.h"
#include "foundation/ui/StartupScenes.h"
#include "foundation/ui/UI_DemoNavScreen.h"
#include "platform/frontend/DemoScene.h"

namespace tollymere {
const char* const kGameName = "Tollymere Bingo";

void RegisterGameContent() {
    RegisterStartupScenes();
    RegisterGenericUIContent();
    // Not a game screen: the front-end checks play it through the binary.
    eng::frontend::RegisterFrontEndDemoScene();
    RegisterDemoNavScenes();
}
}  // namespace tollymere
