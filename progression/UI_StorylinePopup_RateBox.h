#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"

class UI_StorylinePopup;

// The rate-the-app box inside its story popup: rate, or no thanks; either closes the popup.
class UI_StorylinePopup_RateBox : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonRate;
    eng::Ref<Buttoner> buttonNoThanks;
    eng::Ref<UI_StorylinePopup> popupScript;

    // The app's rating page in the iOS store; a setting of whoever operates the game.
    static std::string iosRatingAddress;

    void Start() override;
    void RatePressed();
    void NoThanksPressed();

    // Opens the store's rating page where the build has one, and remembers that the player rated
    // (saved locally at once).
    static void DoRateMePressed(const std::string& fromScreen);

private:
    void ClosePopup();
};
