#include "menus/SettingsUserDetailsPanel.h"

#include "backend/PlayFabCustomEvent_ask_for_help.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/render/Texture.h"
#include "platform/services/device/Device.h"

void SettingsUserDetailsPanel::InitFromController(UI_GenericSetup* setup) {
    genericUI = setup;
    if (!PlayFabHelper::avatarURL.empty()) {
        GetFile(PlayFabHelper::avatarURL, PlayFabHelper::avatarURL);
    } else if (auto* photo = userPhotoRawImage.Get()) {
        if (const GlobalDatabase* db = GlobalDatabase::Get())
            photo->texture = db->GetAvatarFromId(PlayFabHelper::GetCurrentLoggedInPlayFabID());
    }
    eng::Ref<SettingsUserDetailsPanel> self(this);
    if (auto* copy = buttoner_CopyUserDetails.Get())
        copy->clickedCallback = [self] {
            if (auto* s = self.Get()) s->CopyDetailsClicked();
        };
    if (auto* id = userIDText.Get()) id->text = PlayFabHelper::GetCurrentLoggedInPlayFabID();
    if (auto* changed = changedOverlayGO.Get()) changed->SetActive(false);
    if (auto* name = userNameText.Get()) name->text = PlayFabHelper::GetDisplayName();
    if (auto* change = buttoner_ChangeName.Get()) {
        if (PlayFabHelper::facebookIsLinked) change->gameObject()->SetActive(false);
        change->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ChangePressed();
        };
    }
    const svc::device::DeviceInfo device = svc::device::Device::Current().Info();
    if (auto* info = gfxInfoText.Get()) info->text = device.graphicsDeviceVersion;
    if (auto* type = gfxTypeText.Get()) type->text = device.graphicsDeviceName;
}

void SettingsUserDetailsPanel::SetDirectly(const std::string& name, const std::shared_ptr<eng::Texture2D>& texture) {
    if (texture)
        if (auto* photo = userPhotoRawImage.Get()) photo->texture = texture->name;
    if (auto* text = userNameText.Get()) text->text = name;
}

void SettingsUserDetailsPanel::GetFile(const std::string& key, const std::string& address) {
    eng::Ref<SettingsUserDetailsPanel> self(this);
    // On the persistent host: the load may end after the panel has closed, and then sets nothing.
    ImageCache::TextureCallback show = [self](std::shared_ptr<eng::Texture2D> texture) {
        auto* s = self.Get();
        if (!s || !texture) return;
        if (auto* photo = s->userPhotoRawImage.Get()) photo->texture = texture->name;
    };
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::LoadPNGCR_DiskCache(key, address, SystemConsts::cachepath_avatars, true, std::move(show)));
}

void SettingsUserDetailsPanel::ChangePressed() {
    UI_GenericSetup* setup = genericUI.Get();
    if (!setup) return;
    eng::Ref<SettingsUserDetailsPanel> self(this);
    setup->AddTextInputPopup(kChangeNameTitle, PlayFabHelper::GetDisplayName(), kNameLimit,
                             [self](UI_DialogResult result, const std::string& name) {
                                 if (result != UI_DialogResult::Yes) return;
                                 PlayFabHelper::WriteDisplayNameToPlayfab(
                                     name,
                                     [self] {
                                         eng::Log::Info("changed name");
                                         if (auto* s = self.Get())
                                             if (auto* text = s->userNameText.Get())
                                                 text->text = PlayFabHelper::GetDisplayName();
                                     },
                                     true);
                             });
}

void SettingsUserDetailsPanel::CopyDetailsClicked() {
    PlayFabCustomEvent_ask_for_help(PlayFabHelper::GetDisplayName(), PlayFabHelper::GetCurrentLoggedInPlayFabID(),
                                    "default")
        .Send();
    svc::device::Device::Current().SetClipboardText(PlayFabHelper::GetCurrentLoggedInPlayFabID());
}

void SettingsUserDetailsPanel::Update() {
    if (auto* clock = currentTimeText.Get()) clock->text = GameVars::GetServerDateTimeNow().ToString();
}
