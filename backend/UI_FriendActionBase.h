#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/backend/Records.h"

class UI_GenericSetup;

// An action of the friends screen's options panel (the gift, a message): told which friend the
// panel is for each time it opens.
class UI_FriendActionBase : public eng::Behaviour {
public:
    using UpdateCallback = std::function<void()>;
    virtual void InitFromController(UI_GenericSetup* genericUI, int index, const std::string& message, int cost,
                                    const std::string& currencyCode, UpdateCallback updateCallback) = 0;
    virtual void SetUpFromController(const svc::backend::FriendInfo&) {}
};
