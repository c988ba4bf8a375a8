#pragma once
#include <functional>
#include <memory>

namespace svc {

// The process-wide instance of one service interface: whatever was installed last, else a
// local stand-in made on first use.
template <class Interface>
class ServiceSlot {
public:
    using Factory = std::function<std::shared_ptr<Interface>()>;
    explicit ServiceSlot(Factory makeDefault) : makeDefault_(std::move(makeDefault)) {}

    Interface& Current() {
        if (!current_) current_ = makeDefault_();
        return *current_;
    }
    // nullptr: the next Current() makes a fresh default.
    void Install(std::shared_ptr<Interface> service) { current_ = std::move(service); }

private:
    Factory makeDefault_;
    std::shared_ptr<Interface> current_;
};

}  // namespace svc
