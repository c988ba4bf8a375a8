#pragma once
#include <optional>
#include <string>

// Which other login identity an account has besides the social login. Stored by member name.
enum class FacebookLoginLinkedAccountType { None = 0, Custom = 1, Android = 2, iOS = 3 };

const char* ToString(FacebookLoginLinkedAccountType type);
std::optional<FacebookLoginLinkedAccountType> FacebookLoginLinkedAccountTypeFromName(const std::string& name);
