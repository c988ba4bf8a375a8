/*
 * Forwards to the owning object, giving null or an empty name while there is none.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace eng {

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }
const std::string& Component::name() const {
    static const std::string none;
    return go_ ? go_->name : none;
}

}  // namespace eng
