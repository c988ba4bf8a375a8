#include "foundation/state/SaveData_Badge.h"

// The leading :: is needed because this member hides the free ToString that names the type.
std::string SaveData_Badge::ToString() const {
    return std::string(::ToString(badgeType)) + " : " + badgeID + " : " + std::to_string(amount);
}
