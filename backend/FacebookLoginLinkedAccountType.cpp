/*
 * Turns the linked account type into its stored name and back; the way back compares with
 * ToString's names, so the spellings exist once.
 */
#include "backend/FacebookLoginLinkedAccountType.h"

const char* ToString(FacebookLoginLinkedAccountType type) {
    switch (type) {
        case FacebookLoginLinkedAccountType::None: return "None";
        case FacebookLoginLinkedAccountType::Custom: return "Custom";
        case FacebookLoginLinkedAccountType::Android: return "Android";
        case FacebookLoginLinkedAccountType::iOS: return "iOS";
    }
    return "";
}

std::optional<FacebookLoginLinkedAccountType> FacebookLoginLinkedAccountTypeFromName(const std::string& name) {
    // A new member must be added here too, or its name reads back as nullopt.
    for (auto type : {FacebookLoginLinkedAccountType::None, FacebookLoginLinkedAccountType::Custom,
                      FacebookLoginLinkedAccountType::Android, FacebookLoginLinkedAccountType::iOS})
        if (name == ToString(type)) return type;
    return std::nullopt;
}
