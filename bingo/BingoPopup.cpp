/*
 * Plays a popup's clip at the player's chosen speed and destroys its object when its time is up.
 */
#include "bingo/BingoPopup.h"

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/anim/Animation.h"

float BingoPopup::InitFromController(const std::string& dataStr, int /*popupType*/, float lenModifier) {
    // A saved value of 0.5 between speeds 0.3 and 1.0 gives 0.65, at which a 1.3 s clip lasts 2 s.
    const float speed = minSpeed + (maxSpeed - minSpeed) * GameVars::saveState.settings.bingoAnimSpeed;
    float clipLength = 0;
    if (auto* anim = GetComponent<eng::Animation>()) {
        KXUtils::AnimationPlayClipByIndex(anim, 0, speed);
        if (anim->clip) clipLength = anim->clip->length;
    }
    if (multiplierText) multiplierText->text = dataStr;
    shown_ = dataStr;
    const float life = lenModifier != 0 ? lenModifier : (speed > 0 ? clipLength / speed : 0);
    StartCoroutine(DestroyAfterCR(gameObject(), life));
    return life;
}

eng::Routine BingoPopup::DestroyAfterCR(eng::Ref<eng::GameObject> go, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // The object may have been destroyed during the wait, so the reference is tested first.
    if (go) eng::Destroy(go.Get());
}

std::vector<eng::frontend::LabelledQuad> BingoPopup::Quads() const {
    return {{transform()->position(), label.empty() ? shown_ : label + " " + shown_}};
}
