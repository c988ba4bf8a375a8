#pragma once
#include <memory>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

class UI_Social_Friends;

// One friend's row: picture, name, the options (gift and messages) and the profile.
class UI_FriendItem : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> iconImage;
    eng::Ref<eng::Text> textName;
    eng::Ref<Buttoner> buttonSendGift;
    eng::Ref<Buttoner> buttonViewProfile;
    svc::backend::FriendInfo info;
    bool hasLoadedImage = false;
    eng::Ref<UI_Social_Friends> controller;
    // The downloaded picture on show (the image names it; this keeps it alive).
    std::shared_ptr<eng::Texture2D> loadedTexture;

    static constexpr const char* kAvatarFolder = "Avatars";

    void InitFromController(UI_Social_Friends* screen, const svc::backend::FriendInfo& friendInfo,
                            std::function<void()> updateCallback);
    void OnDestroy() override;
    static std::string AvatarCacheKey(const std::string& friendId, const std::string& url) {
        return "Avatar_" + friendId + "_" + url;
    }
};
