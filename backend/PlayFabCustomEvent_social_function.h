#pragma once

// The social actions reported by the social telemetry event.
enum class PlayFabCustomEvent_social_function {
    SEND_CODE_FACEBOOK = 0,
    SEND_CODE_TWITTER = 1,
    SEND_CODE_EMAIL = 2,
    REDEEM_CODE = 3,
    INVITE_FRIENDS = 4,
    SENT_GIFT = 5,
    ADDED_FRIEND = 6,
    ATTEMPT_SENT_MESSAGE = 7,
};

const char* ToString(PlayFabCustomEvent_social_function function);
