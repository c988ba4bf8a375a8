#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Engine.h"

namespace eng {

// A frame hook of a process-wide subsystem (physics, cameras) that survives Engine::Reset.
// Reset drops every hook; Ensure notices that and registers the hook again, so the subsystem
// can also start its own state afresh with the new engine.
class ResettableHook {
public:
    ResettableHook(Phase phase, std::function<void()> fn) : phase_(phase), fn_(std::move(fn)) {}
    ResettableHook(const ResettableHook&) = delete;
    ResettableHook& operator=(const ResettableHook&) = delete;

    // Registers the hook unless it still is; true when it had to (first use, or after a reset).
    bool Ensure() {
        if (!token_.expired()) return false;
        // The engine owns the only strong reference: when it drops the hook, token_ expires.
        auto token = std::make_shared<char>();
        token_ = token;
        Engine::AddHook(phase_, [token, this] { fn_(); });
        return true;
    }

private:
    Phase phase_;
    std::function<void()> fn_;
    std::weak_ptr<char> token_;
};

}  // namespace eng
