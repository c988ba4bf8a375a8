/*
 * Handles the request to like the social page. A press opens the page, reports the click and marks
 * the request as done, then a coroutine shows a thank-you story and asks the inventory screen to
 * refresh. The mark is set on the press itself, whether or not an address was configured.
 */
#include "economy/Inventory_FacebookLike.h"

#include <memory>

#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "economy/UI_Inventory.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

std::string Inventory_FacebookLike::socialPageAddress;

namespace {
const ResetRegistry::Keep kept{"Inventory_FacebookLike", Inventory_FacebookLike::socialPageAddress};
}  // namespace

void Inventory_FacebookLike::InitFromController(UI_Inventory* controller_) {
    controller = controller_;
    eng::Ref<Inventory_FacebookLike> self(this);
    if (auto* b = buttonerOK.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OKPressed();
        };
}

void Inventory_FacebookLike::OKPressed() {
    if (socialPageAddress.empty())
        eng::Log::Warning("Inventory_FacebookLike: no social page address is set");
    else
        eng::Application::OpenURL(socialPageAddress);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::FACEBOOK_LIKE).Send();
    // Set before the routine, whose first step may rebuild the list at once: the panel must be gone.
    GameVars::saveState.progress.facebookLikeHasBeenPressed = true;
    StartCoroutine(FacebookLikedCR());
}

// Without a story node or popup owner there is nothing to wait for, and the refresh happens within
// the StartCoroutine call.
eng::Routine Inventory_FacebookLike::FacebookLikedCR() {
    const StorylineNode* node = storyLineLikedFacebook.Get();
    UI_Inventory* screen = controller.Get();
    UI_GenericSetup* ui = screen ? screen->genericUI.Get() : nullptr;
    if (node && ui) {
        // Owned jointly with the callback, which could otherwise write to a flag that vanished
        // with the coroutine.
        auto closed = std::make_shared<bool>(false);
        ui->ShowStoryline(
            *node, [closed] { *closed = true; }, "");
        co_await eng::WaitUntil([closed] { return *closed; });
    }
    // Looked up anew because the screen may have closed during the wait.
    if (auto* s = controller.Get()) s->OnChange();
}
