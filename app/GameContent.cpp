#include "app/GameContent.h"

#include "bingo/scenes/BingoGameplayContent.h"
#include "foundation/ui/StartupScenes.h"
#include "platform/frontend/DemoScene.h"

namespace tollymere {
const char* const kGameName = "Tollymere Bingo";

void RegisterGameContent() {
    RegisterStartupScenes();
    BingoGameplayContent::RegisterTemplates();
    // Not a game screen: the front-end checks play it through the binary.
    eng::frontend::RegisterFrontEndDemoScene();
}
}  // namespace tollymere
