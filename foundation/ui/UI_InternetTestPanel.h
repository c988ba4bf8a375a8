#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"

// The backend-error panel: shown while any retried backend write is in error, with Retry (resend
// every waiting write now), Show info (the error text) and Quit (back to the main hub, unless the
// screen gives Quit its own action).
class UI_InternetTestPanel : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonerRetry;
    eng::Ref<Buttoner> buttonerShowInfo;
    eng::Ref<Buttoner> buttonerQuit;
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::Text> textInfo;
    // Set by a screen where the main hub is no way on (the title screen, before the player's data
    // has arrived); empty: back to the main hub.
    std::function<void()> quitAction;

    void Start() override;
    void Update() override;
    void RetryPressed();
    void ShowInfoPressed();
    void QuitPressed();

    // What the panel reads of the retrying backend writers; the backend layer sets it. Unset, no
    // write is ever in error.
    struct WriterState {
        std::function<bool()> isInError;               // any writer kind is in error
        std::function<std::string()> lastErrorString;  // the writers' last error text
        std::function<void()> forceRetryAll;           // resend every write that waits after an error
    };
    static WriterState writerState;
};
