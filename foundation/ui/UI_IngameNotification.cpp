#include "foundation/ui/UI_IngameNotification.h"

#include "foundation/ui/UI_GenericSetup.h"

void UI_IngameNotification::InitFromController(UI_GenericSetup* setup, const IngameNotification& note) {
    setup_ = setup;
    notification = note;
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
