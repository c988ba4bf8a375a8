/*
 * Converts social actions to the names their telemetry event stores.
 */
#include "backend/PlayFabCustomEvent_social_function.h"

const char* ToString(PlayFabCustomEvent_social_function function) {
    // The text is spelt out by hand, so renaming an enum member leaves the reported name as it was
    // until the literal is changed too.
    switch (function) {
        case PlayFabCustomEvent_social_function::SEND_CODE_FACEBOOK: return "SEND_CODE_FACEBOOK";
        case PlayFabCustomEvent_social_function::SEND_CODE_TWITTER: return "SEND_CODE_TWITTER";
        case PlayFabCustomEvent_social_function::SEND_CODE_EMAIL: return "SEND_CODE_EMAIL";
        case PlayFabCustomEvent_social_function::REDEEM_CODE: return "REDEEM_CODE";
        case PlayFabCustomEvent_social_function::INVITE_FRIENDS: return "INVITE_FRIENDS";
        case PlayFabCustomEvent_social_function::SENT_GIFT: return "SENT_GIFT";
        case PlayFabCustomEvent_social_function::ADDED_FRIEND: return "ADDED_FRIEND";
        case PlayFabCustomEvent_social_function::ATTEMPT_SENT_MESSAGE: return "ATTEMPT_SENT_MESSAGE";
    }
    // Values outside the enum give empty text, never a null pointer.
    return "";
}
