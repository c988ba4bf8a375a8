/*
 * Shows one queued notification and removes itself when that notification is closed. ClosePressed
 * handles the toast's own button, and Update notices a removal made elsewhere by searching
 * GameVars::ingameNotifications each frame. Both paths set closed_, so the toast is taken down
 * only once.
 */
#include "foundation/ui/UI_IngameNotification.h"

#include <algorithm>

#include "foundation/state/GameVars.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/ui/UI_GenericSetup.h"

void UI_IngameNotification::InitFromController(UI_GenericSetup* setup, const IngameNotification& note) {
    setup_ = setup;
    notification = note;
    inited_ = true;
    if (textTitle) textTitle->text = note.title;
    if (textBody) textBody->text = note.body;
    eng::Ref<UI_IngameNotification> self(this);
    if (auto* b = buttonClose.Get())
        b->clickedCallback = [self] {
            if (auto* t = self.Get()) t->ClosePressed();
        };
    if (auto* a = bringOnAnimer.Get()) a->PlayAnimer();
}

void UI_IngameNotification::ClosePressed() {
    if (closed_) return;
    closed_ = true;
    if (auto* s = setup_.Get()) s->RemoveIngameNotification(notification);
    eng::Destroy(gameObject());
}

void UI_IngameNotification::Update() {
    // Before InitFromController the notification is still empty, and the search could destroy a
    // toast not yet set up.
    if (!inited_ || closed_) return;
    const auto& queue = GameVars::ingameNotifications;
    // Title and body together identify a notification, so the toast stays while any entry with the
    // same two texts is queued.
    const bool queued = std::any_of(queue.begin(), queue.end(), [&](const IngameNotification& n) {
        return n.title == notification.title && n.body == notification.body;
    });
    if (queued) return;
    closed_ = true;
    if (auto* s = setup_.Get()) s->RemoveIngameNotification(notification);
    eng::Destroy(gameObject());
}
