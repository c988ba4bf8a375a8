#pragma once
#include <string>

#include "platform/services/backend/Error.h"

// The last backend error the client recorded, with where it was recorded.
struct PFError {
    svc::backend::Error playfabError;
    // The recording call's place (function, file and line); C++ has no portable call stack.
    std::string callStack;
};
