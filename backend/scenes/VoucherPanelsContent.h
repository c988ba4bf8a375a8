#pragma once

namespace eng {
class Transform;
}
class UI_Social_SendCodes;
class UI_Social_RedeemCode;

namespace VoucherPanelsContent {
// The referral-code panels, built under parent: the send panel above the centre, the redeem
// panel below it.
UI_Social_SendCodes* AddSendPanel(eng::Transform* parent);
UI_Social_RedeemCode* AddRedeemPanel(eng::Transform* parent);
}  // namespace VoucherPanelsContent
