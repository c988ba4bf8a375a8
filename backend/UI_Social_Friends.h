/*
 * Declares the backend records for gifts and canned messages, and the screen class that lists
 * friends and offers those actions. Reply records carry an error string beside their payload,
 * while parameter records hold only what is sent. The screen keeps the gift terms, the current
 * friend and both item lists as its own fields, so its methods work on shared state rather than
 * passing it along.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "backend/UI_FriendActionBase.h"
#include "backend/UI_FriendItem.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

// The server-side functions' records of the friends screen.
struct CanSendGiftResponse {
    std::string error;  // empty: allowed
    int cost = 0;
    std::string currencyType;  // backend currency code
    int maxPerDay = 0;
    // RECORD names every field of its struct, as in the records below, so a field added above
    // belongs in this list too.
    RECORD(CanSendGiftResponse, error, cost, currencyType, maxPerDay)
};
struct GetNotificationOptionsResponse {
    std::string error;
    std::vector<std::string> options;
    RECORD(GetNotificationOptionsResponse, error, options)
};
struct SendGiftParams {
    std::string recipientID;
    RECORD(SendGiftParams, recipientID)
};
struct SendGiftResponse {
    std::string error;
    std::string success;
    RECORD(SendGiftResponse, error, success)
};
struct SendMessageParams {
    std::string thisPlayfabID;
    std::string friendPlayfabID;
    // Starts at 0, so a record whose index was not filled in looks the same as one that chose
    // message 0.
    int messageIndex = 0;
    RECORD(SendMessageParams, thisPlayfabID, friendPlayfabID, messageIndex)
};
struct SendMessageResponse {
    std::string error;
    RECORD(SendMessageResponse, error)
};

// The friends screen ("scene_social_friends"): the player's backend friends, each with a profile
// button and an options panel holding the daily gift and the canned messages.
class UI_Social_Friends : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    int tabsID = 0;
    eng::Ref<eng::GameObject> itemsParentTransform;
    eng::Ref<eng::Text> textNumGifts;
    StorylineNode storylineNodeNoFriends;
    eng::Ref<eng::GameObject> sendOptionsPanel;
    eng::Ref<eng::GameObject> sendOptionsParentTransform;
    eng::Ref<Buttoner> buttonCloseOptions;
    eng::Ref<eng::Text> textSendInfo;
    std::vector<eng::Ref<UI_FriendActionBase>> friendActionItems;
    std::vector<eng::Ref<UI_FriendItem>> friendItems;
    // These three match the fields of CanSendGiftResponse in name, type and default; a cost or
    // limit of 0 may simply mean that nothing has been set yet.
    int cost = 0;
    std::string currencyType;
    int maxPerDay = 0;
    // Held by value, so the screen has its own copy and does not depend on the lifetime of a list
    // entry.
    svc::backend::FriendInfo info;

    static constexpr const char* kNoFriendsText = "No Friends Added Yet";

    void Start() override;
    void StartPostPlayfab();
    void GetFriendsList(std::function<void()> callback);
    void TryCanSendGifts(std::function<void()> callback);
    void SetNumGiftsText();
    void GetFriendNotificationOptions();
    void AddFriendItem(const svc::backend::FriendInfo& friendInfo);
    void AddFriendGiftItem(int index, const std::string& message);
    void AddFriendMessageItem(int index, const std::string& message);
    void ShowFriendMessageOptions(const svc::backend::FriendInfo& friendInfo);
    void CloseOptionsPressed();
    void OnUpdatedAction();
    void PlayerProfileClicked(const std::string& playerId);
    void SetGiftingActive(bool active);
    void ShowSpinner(bool show);
    void TabClicked(int tab);
    void PopupPermission();

    // "{0} sent today." or "{0} sent today. ({1} Allowed)".
    static std::string GiftsText(int sent, int maxPerDay);

private:
    // Takes the same index and message as the public gift and message adders, plus the name of the
    // template to use.
    void AddActionItem(const std::string& templateName, int index, const std::string& message);
};
