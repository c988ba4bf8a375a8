#include "backend/SystemConsts.h"

#include "foundation/core/ResetRegistry.h"

std::string SystemConsts::titleID;
std::string SystemConsts::url_privacyPolicy;
std::string SystemConsts::url_support;
std::string SystemConsts::url_facebookPlayersGroup;
std::string SystemConsts::url_facebookLike;
std::string SystemConsts::url_storeAndroid;
std::string SystemConsts::url_storeIos;

namespace {
const ResetRegistry::Keep kept{"SystemConsts",           SystemConsts::titleID,
                               SystemConsts::url_privacyPolicy, SystemConsts::url_support,
                               SystemConsts::url_facebookPlayersGroup, SystemConsts::url_facebookLike,
                               SystemConsts::url_storeAndroid, SystemConsts::url_storeIos};
}  // namespace
