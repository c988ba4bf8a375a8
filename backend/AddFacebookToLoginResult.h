/*
 * Holds the outcome of a social login linked to an account, together with the answers of the
 * social network and the backend that led to it.
 */
#pragma once
#include <optional>

#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/services/social/SocialNetwork.h"

enum class AddFacebookToLoginResultError { None = 0, AlreadyLinked = 1, FacebookError = 2, FacebookCancelled = 3 };

// How adding the social login to the account went.
struct AddFacebookToLoginResult {
    AddFacebookToLoginResultError error = AddFacebookToLoginResultError::None;
    svc::social::LoginResult loginResult;
    // Both optionals start empty, so test them before reading.
    std::optional<svc::backend::EmptyResult> playfabResult;
    std::optional<svc::backend::Error> playFabError;
};
