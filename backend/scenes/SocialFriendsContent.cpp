/*
 * Lays out the friends screen and the templates for a friend's row, a gift offer and a message.
 * Build creates the screen's parts back to front, since later siblings are drawn over earlier
 * ones: the list and the add panel, then the options and referral panels, and the shared bars
 * last. Scene and templates are registered separately; the templates take their names from
 * PrefabDB, which must exist by then, while the scene needs only its constant.
 */
#include "backend/scenes/SocialFriendsContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "backend/UI_AddFriend.h"
#include "backend/UI_FriendBuyPresentItem.h"
#include "backend/UI_FriendItem.h"
#include "backend/UI_FriendMessageItem.h"
#include "backend/UI_ShowYourPlayerID.h"
#include "backend/UI_Social_FB_Invite.h"
#include "backend/UI_Social_Friends.h"
#include "backend/scenes/VoucherPanelsContent.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"

using namespace UIAuthoring;

namespace {

constexpr int kFriendsTabs = 31;
constexpr float kRowWidth = 940;
constexpr const char* kNoFriendsStoryline = "Storyline_Social_NoFriends";
constexpr const char* kNotLoggedInStoryline = "Storyline_NoFacebookLink";

// Returns a copy, or a default node when the definition is not found, so a missing storyline does
// not stop the screen from being built. The lookup happens during Build, so the definitions have
// to be loaded before it.
StorylineNode Storyline(const char* name) {
    const StorylineNode* node = DefLibrary<StorylineNode>::Find(name);
    return node ? *node : StorylineNode{};
}

eng::GameObject* BuildFriendRow() {
    auto* root = Node("FriendItem", nullptr, {0, 0}, {kRowWidth, 150});
    Picture("Background", root->transform(), "UI/list_row", {0, 0}, {kRowWidth, 150});
    auto* row = root->AddComponent<UI_FriendItem>();
    auto* icon = Node("Picture", root->transform(), {-400, 0}, {120, 120})->AddComponent<eng::RawImage>();
    icon->raycastTarget = false;
    icon->label = "Picture";
    row->iconImage = icon;
    // The row is filled almost edge to edge: the name ends at 140, Gift spans 145 to 315 and
    // Profile 315 to 465, in a row that ends at 470. Widening one means moving the others.
    row->textName = Label("Name", root->transform(), "", {-90, 0}, {460, 80}, 38);
    row->buttonSendGift = Button("SendGift", root->transform(), "Gift", {230, 0}, {170, 110});
    row->buttonViewProfile = Button("ViewProfile", root->transform(), "Profile", {390, 0}, {150, 110});
    return root;
}

eng::GameObject* BuildGiftItem() {
    auto* root = Node("FriendBuyPresentItem", nullptr, {0, 0}, {820, 130});
    auto* item = root->AddComponent<UI_FriendBuyPresentItem>();
    Label("Title", root->transform(), "Send a gift", {-200, 0}, {380, 80}, 36);
    item->imageSendCostCurrency = Picture("Currency", root->transform(), "", {60, 0}, {70, 70});
    item->textSendCost = Label("Cost", root->transform(), "0", {150, 0}, {120, 80}, 36);
    item->buttonBuy = Button("Send", root->transform(), "Send Gift", {310, 0}, {200, 110});
    return root;
}

eng::GameObject* BuildMessageItem() {
    auto* root = Node("FriendMessageItem", nullptr, {0, 0}, {820, 130});
    auto* item = root->AddComponent<UI_FriendMessageItem>();
    // The message itself is the button: a press sends it.
    item->buttonSend = Button("Send", root->transform(), "", {0, 0}, {800, 110});
    // Hung from the button rather than the root, so the text moves and hides with what is pressed;
    // the button has to be made first.
    item->textTitle = Label("Label", item->buttonSend->transform(), "", {0, 0}, {780, 100}, 32);
    return root;
}

// Add a friend by id, the player's own id to give to friends, and the invite.
void BuildAddPanel(eng::Transform* parent) {
    auto* panel = Node("AddFriend", parent, {0, -300}, {1000, 360});
    auto* add = panel->AddComponent<UI_AddFriend>();
    auto* field = Node("Input", panel->transform(), {-160, 90}, {560, 100});
    field->AddComponent<eng::Image>()->sprite = "UI/input_field";
    auto* input = field->AddComponent<eng::InputField>();
    input->characterLimit = 32;
    auto* text = Label("Text", field->transform(), "", {0, 0}, {540, 90}, 34);
    text->color = eng::Color::black();
    input->textComponent = text;
    // Same size and place as the typed text, so the hint stands exactly where the id will appear.
    auto* hint = Label("Placeholder", field->transform(), "Friend's player id", {0, 0}, {540, 90}, 34);
    hint->color = eng::Color(0.4f, 0.4f, 0.4f, 1);
    input->placeholder = hint;
    add->inputField = input;
    add->addFriendButton = Button("AddFriendButton", panel->transform(), "Add Friend", {300, 90}, {300, 110});
    auto* error = Node("Error", panel->transform(), {0, 160}, {900, 70});
    Picture("Background", error->transform(), "UI/error_panel", {0, 0}, {900, 70});
    add->errorText = Label("Text", error->transform(), "", {0, 0}, {880, 60}, 30);
    // The text is a child of this node, so showing or hiding the panel covers both.
    add->errorPanel = error;

    auto* own = Node("YourPlayerID", panel->transform(), {-160, -40}, {560, 100});
    auto* show = own->AddComponent<UI_ShowYourPlayerID>();
    Label("Caption", own->transform(), "Your id:", {-200, 0}, {160, 80}, 30);
    show->textID = Label("Id", own->transform(), "", {80, 0}, {400, 80}, 30);
    // A child of the panel, not of the id's node, so its position is measured from the panel's
    // centre and hiding the id would leave it visible.
    show->buttonCopyToClipboard = Button("Copy", panel->transform(), "Copy ID", {300, -40}, {300, 100});

    auto* inviteGO = Node("Invite", panel->transform(), {0, -140}, {400, 90});
    auto* invite = inviteGO->AddComponent<UI_Social_FB_Invite>();
    invite->buttonInvite = Button("InviteButton", inviteGO->transform(), "Invite Friends", {0, 0}, {400, 90});
    invite->storylineSocialHubNotLoggedIn = Storyline(kNotLoggedInStoryline);
}

void Build() {
    auto* root = ScreenRoot("SocialFriends");
    Background(root->transform(), "UI/background_social", eng::Color(0.15f, 0.25f, 0.45f, 1));
    auto* screen = root->AddComponent<UI_Social_Friends>();
    screen->tabsID = kFriendsTabs;
    screen->textNumGifts = Label("GiftsSent", root->transform(), "", {0, 430}, {900, 70}, 36);
    eng::ScrollRect* scroll = VerticalScrollList("Friends", root->transform(), 70, 900, 70, 580, 10);
    screen->itemsParentTransform = scroll->content->gameObject();
    BuildAddPanel(root->transform());
    screen->storylineNodeNoFriends = Storyline(kNoFriendsStoryline);

    // The options for one friend, over the list; the bars' popups still come over it.
    auto* options = Node("SendOptions", root->transform(), {0, 0}, {960, 1000});
    auto* back = Picture("Background", options->transform(), "UI/popup_panel", {0, 0}, {960, 1000}, true);
    back->color = eng::Color(0.1f, 0.15f, 0.3f, 1);
    screen->sendOptionsPanel = options;
    screen->textSendInfo = Label("Heading", options->transform(), "", {0, 430}, {900, 80}, 40);
    // Stacks the options from the top. The gift and message items are 130 high, so five with gaps
    // of 10 take 690 of the 740 units; a sixth would need 830 and run past the end.
    auto* items = Node("Items", options->transform(), {0, -10}, {880, 740});
    auto* stack = items->AddComponent<eng::VerticalLayoutGroup>();
    stack->spacing = 10;
    stack->childAlignment = eng::TextAnchor::UpperCenter;
    screen->sendOptionsParentTransform = items;
    screen->buttonCloseOptions = Button("Close", options->transform(), "Close", {0, -430}, {300, 110});

    // The referral codes: a panel of their own over the list, opened from under the add panel.
    auto* codes = Node("ReferralCodes", root->transform(), {0, 0}, {1000, 1300});
    Picture("Background", codes->transform(), "UI/popup_panel", {0, 0}, {1000, 1300}, true)->color =
        eng::Color(0.08f, 0.12f, 0.25f, 1);
    VoucherPanelsContent::AddSendPanel(codes->transform());
    VoucherPanelsContent::AddRedeemPanel(codes->transform());
    // Made after the send and redeem panels so that it is drawn over them.
    auto* closeCodes = Button("CloseCodes", codes->transform(), "Close", {380, 180}, {200, 100});
    // Hidden once its contents are built. The button that opens it hangs from the root, since as a
    // child it would vanish with the panel.
    codes->SetActive(false);
    auto* openCodes = Button("ReferralCodesButton", root->transform(), "Referral Codes", {0, -560}, {420, 90});
    // The callbacks outlive this function, so they hold a Ref and check it: once the panel is
    // gone, a press does nothing.
    eng::Ref<eng::GameObject> codesRef(codes);
    openCodes->clickedCallback = [codesRef] {
        if (auto* go = codesRef.Get()) go->SetActive(true);
    };
    closeCodes->clickedCallback = [codesRef] {
        if (auto* go = codesRef.Get()) go->SetActive(false);
    };

    screen->genericUI =
        Furniture(root->transform(), "Friends", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

}  // namespace

void SocialFriendsContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_social_friends, Build); }

void SocialFriendsContent::RegisterTemplates() {
    const PrefabDB* db = PrefabDB::Get();
    // Without a PrefabDB there are no names to register under, so this leaves quietly and
    // registers none of the three.
    if (!db) return;
    eng::PrefabRegistry::Register({db->friendItemPrefab, BuildFriendRow});
    eng::PrefabRegistry::Register({db->friendBuyPresentItemPrefab, BuildGiftItem});
    eng::PrefabRegistry::Register({db->friendMessageItemPrefab, BuildMessageItem});
}
