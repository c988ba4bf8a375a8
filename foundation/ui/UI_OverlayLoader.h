#pragma once
#include <string>

#include "platform/engine/Routine.h"

// A temporary element made per overlay request; it loads the overlay scene on the process-wide
// routine host and removes itself once the overlay is initialised.
class UI_OverlayLoader : public eng::Behaviour {
public:
    std::string screenName;

    void Init(const std::string& name);

private:
    static eng::Routine LoadOverlayCR(std::string name, eng::Ref<eng::GameObject> loaderObject);
};
