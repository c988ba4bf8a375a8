/*
 * Builds the two referral-code panels as object trees under a parent the caller supplies. Each
 * builder puts the driving component on the panel's root object, then stores pointers to the
 * labels, buttons and overlays it creates in that component's fields, and returns the component.
 * No click handlers are attached here, so a control does nothing until code elsewhere uses those
 * fields. Siblings are created back to front, which makes creation order part of the layout.
 */
#include "backend/scenes/VoucherPanelsContent.h"

#include "backend/UI_Social_RedeemCode.h"
#include "backend/UI_Social_SendCodes.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/ui/Canvas.h"

using namespace UIAuthoring;

namespace {
// The limit leaves 24 - 16 = 8 characters beyond the dashed form, so stray spaces around a pasted
// code don't cut off its end.
constexpr int kCodeCharacters = 24;  // a code is 13 characters, 16 with its dashes
}  // namespace

UI_Social_SendCodes* VoucherPanelsContent::AddSendPanel(eng::Transform* parent) {
    // Spans y from 300 - 260 = 40 up to 560, while the redeem panel tops out at -260 + 280 = 20,
    // which leaves a gap of 20 between them. Resize one and the other may have to move.
    auto* panel = Node("SendCodesPanel", parent, {0, 300}, {1000, 520});
    panel->AddComponent<eng::Image>()->color = eng::Color(0.1f, 0.15f, 0.3f, 0.9f);
    panel->GetComponent<eng::Image>()->raycastTarget = false;
    auto* send = panel->AddComponent<UI_Social_SendCodes>();
    Label("Header", panel->transform(), "Invite your friends with your code", {0, 210}, {950, 70}, 40);
    send->infoText = Label("Info", panel->transform(), "", {0, 130}, {950, 60}, 36);
    send->buttonDoFacebook = Button("Post", panel->transform(), "Post", {-330, 20}, {300, 110});
    send->buttonSendTwitter = Button("Tweet", panel->transform(), "Tweet", {0, 20}, {300, 110});
    send->buttonSendEmail = Button("Email", panel->transform(), "E-mail", {330, 20}, {300, 110});
    send->buttonCopyCode = Button("CopyCode", panel->transform(), "Copy Code", {0, -120}, {420, 110});

    // The social-post overlay, over the panel.
    auto* overlay = Filled("PostOverlay", panel->transform());
    // The overlay is created after the panel's own buttons so that it draws over them, and the
    // nearly opaque colour hides them.
    overlay->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.05f, 0.15f, 0.97f);
    send->codeText = Label("Code", overlay->transform(), "", {0, 110}, {950, 160}, 36);
    send->buttonSendFacebook = Button("Share", overlay->transform(), "Share", {0, -110}, {360, 110});
    // Handing over the whole object lets the code label and the Share button be shown or hidden
    // together.
    send->facebookOverlayGO = overlay;
    return send;
}

UI_Social_RedeemCode* VoucherPanelsContent::AddRedeemPanel(eng::Transform* parent) {
    auto* panel = Node("RedeemCodePanel", parent, {0, -260}, {1000, 560});
    panel->AddComponent<eng::Image>()->color = eng::Color(0.1f, 0.25f, 0.2f, 0.9f);
    panel->GetComponent<eng::Image>()->raycastTarget = false;
    auto* redeem = panel->AddComponent<UI_Social_RedeemCode>();

    auto* entry = Filled("Entry", panel->transform());
    Label("Header", entry->transform(), "Got a code from a friend? Enter it here", {0, 200}, {950, 70}, 36);
    auto* field = Node("Input", entry->transform(), {0, 70}, {700, 110});
    auto* fieldImage = field->AddComponent<eng::Image>();
    fieldImage->sprite = "UI/input_field";
    fieldImage->label = "Friend's code";
    auto* input = field->AddComponent<eng::InputField>();
    input->characterLimit = kCodeCharacters;
    // The label is a child of the field and 20 narrower than it, which keeps a margin of 10 on
    // each side of the text.
    auto* typed = Label("Text", field->transform(), "", {0, 0}, {680, 100}, 40);
    typed->color = eng::Color::black();
    input->textComponent = typed;
    redeem->inputField = input;
    redeem->buttonOK = Button("OK", entry->transform(), "OK", {0, -80}, {300, 110});
    // Header, field and OK button share one parent, so the entry form can be swapped as a unit for
    // the "already redeemed" notice, which fills the same area.
    redeem->redeemGO = entry;

    auto* done = Filled("AlreadyRedeemed", panel->transform());
    Label("Text", done->transform(), "You have already redeemed a friend's code", {0, 0}, {950, 80}, 36);
    redeem->alreadyRedeemedGO = done;

    auto* result = Filled("Result", panel->transform());
    // Being the last child, the result overlay covers whichever of the entry form or the notice is
    // showing beneath it.
    result->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.1f, 0.05f, 0.97f);
    redeem->errorText = Label("Text", result->transform(), "", {0, 80}, {950, 160}, 36);
    redeem->buttonCloseErrorPanel = Button("Close", result->transform(), "Close", {0, -130}, {300, 110});
    redeem->errorPanelGO = result;

    redeem->winPrizeStorylineNode.popupPrefab = "storylinePopup";
    redeem->winPrizeStorylineNode.titleText = "A referral bonus!";
    redeem->winPrizeStorylineNode.text = {"Your friend's code brought you a prize.", "Look for it in your inventory."};
    return redeem;
}
