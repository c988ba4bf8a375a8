#pragma once
#include "foundation/anim/Animer.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/ui/Buttoner.h"

class UI_GenericSetup;

// A toast of a queued in-game notification. It has no time limit: closing it removes the
// notification from the queue for good; left open, it shows again on the next screen.
class UI_IngameNotification : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textBody;
    eng::Ref<Buttoner> buttonClose;
    eng::Ref<KXAnim::Animer> bringOnAnimer;
    IngameNotification notification;

    void InitFromController(UI_GenericSetup* setup, const IngameNotification& note);
    void ClosePressed();
    // A toast whose notification was closed elsewhere (on an overlay over this screen) goes too.
    void Update() override;

private:
    eng::Ref<UI_GenericSetup> setup_;
    bool closed_ = false;
    bool inited_ = false;
};
