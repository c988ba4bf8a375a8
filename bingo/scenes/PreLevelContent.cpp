/*
 * Builds the object trees of the two pre-level screens and of the power-up item template in code.
 * RegisterScenes hands the builder functions to the prefab and scene registries under their names.
 * Each builder creates nodes, adds the UI component that runs them and stores pointers to the
 * children in its fields, so the layout and the wiring are done in one pass. Creation order
 * matters: later siblings lie over earlier ones, so backgrounds come first and the bars from
 * Furniture follow the panels they must cover. The bars' pointer is therefore handed to components
 * that were added earlier.
 */
#include "bingo/scenes/PreLevelContent.h"

#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "bingo/UI_PowerupItem.h"
#include "bingo/UI_PowerupsPopup.h"
#include "bingo/UI_PreLevelAndPowerups.h"
#include "bingo/UI_PreLevel_GameType.h"
#include "bingo/UI_PreLevel_HighRoller.h"
#include "bingo/UI_Prelevel_HighRoller_Progress.h"
#include "foundation/anim/Animer.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/scenes/GameEventContent.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using namespace UIAuthoring;

namespace {

// Callers add their panels to the returned root afterwards, which keeps the background as the
// lowest layer.
GameObject* ScreenWithBackground(const std::string& name) {
    auto* root = ScreenRoot(name);
    // Behind the panels: the bars' holder comes last, so it brings no background of its own.
    Background(root->transform(), "UI/background", eng::Color(0.1f, 0.25f, 0.45f, 1));
    return root;
}

// Three tabs of group 1 with a picture each; the cards component is T.
template <class T>
T* CardsTabs(Transform* parent, const std::vector<std::string>& labels, const std::string& picturePrefix) {
    // T needs titleText, cardsGraphicGOs and cardGraphicAppearAnimers. The loop reads labels[0] to
    // labels[2] without a check, so callers must pass at least three labels.
    auto* go = Node("CardsPlayed", parent, {0, 420}, {1000, 500});
    auto* cards = go->AddComponent<T>();
    cards->titleText = Label("Title", go->transform(), "", {0, 200});
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the middle tab: i = 0, 1, 2 gives x = -320, 0, 320. Tabs 280 wide
        // therefore leave gaps of 40.
        Vector2 at{(i - 1) * 320.0f, 80};
        auto* tabGO = Node("Tab" + std::to_string(i), go->transform(), at, {280, 110});
        tabGO->AddComponent<eng::Image>()->sprite = "UI/tab";
        auto* tab = tabGO->AddComponent<TabButtoner>();
        // The group constant comes from UI_PreLevel_CardsPlayed even when T is the high-roller
        // component, so changing it there affects both screens.
        tab->tabGroup = UI_PreLevel_CardsPlayed::kTabGroup;
        tab->inGroupIndex = i;
        tab->anim_selected = "Anim_TabSelected";
        tab->anim_deselected = "Anim_TabDeselected";
        tab->labelText = Label("Label", tabGO->transform(), labels[static_cast<size_t>(i)], {0, 0}, {280, 110});
        // The three pictures share one position and size, so they cover each other whenever more
        // than one is active.
        auto* picture = Picture("Cards" + std::to_string(i), go->transform(), picturePrefix + std::to_string(i),
                                {0, -120}, {500, 240});
        auto* appear = picture->gameObject()->AddComponent<KXAnim::Animer>();
        // Keeps the preset from playing as soon as the object wakes; it waits until something
        // starts it.
        appear->startOnAwake = false;
        appear->streamType = KXAnim::Animer::StreamType::Preset;
        appear->presetAsset = "Anim_PanelAppear";
        // Both lists grow in the same pass, so entry i of each belongs to the tab whose
        // inGroupIndex is i. Adding to only one of them would break that match.
        cards->cardsGraphicGOs.emplace_back(picture->gameObject());
        cards->cardGraphicAppearAnimers.emplace_back(appear);
    }
    return cards;
}

// Index 0, 1, 2 puts the line at y = 80, 0, -80, so lines run from top to bottom and, at 70 high,
// stay 10 apart.
UI_Prelevel_InfoLine* InfoLine(Transform* parent, int index) {
    auto* go = Node("InfoLine" + std::to_string(index), parent, {0, 80.0f - index * 80.0f}, {800, 70});
    auto* line = go->AddComponent<UI_Prelevel_InfoLine>();
    line->image1 = Picture("Kind", go->transform(), "", {-340, 0}, {60, 60});
    line->text1 = Label("Name", go->transform(), "", {-120, 0}, {300, 70}, 36);
    line->text2 = Label("Value", go->transform(), "", {160, 0}, {200, 70}, 36);
    line->image2 = Picture("Currency", go->transform(), "", {320, 0}, {60, 60});
    return line;
}

// Fills a UI_PreLevel_Bet from three blocks stacked downwards: cost and win, the bet level box,
// then the prize button with its lines. Captions that stay fixed are not stored in a field; only
// the labels whose text changes are.
UI_PreLevel_Bet* BetPanel(Transform* parent) {
    auto* go = Node("Bet", parent, {0, -300}, {1000, 700});
    auto* bet = go->AddComponent<UI_PreLevel_Bet>();
    Transform* b = go->transform();
    Label("CostLabel", b, "Cost per card", {-250, 300}, {400, 60}, 32);
    bet->textBetAmt_BingoTokens = Label("Cost", b, "", {-250, 240}, {400, 70});
    Label("WinLabel", b, "Win per bingo", {250, 300}, {400, 60}, 32);
    bet->textWinAmt = Label("Win", b, "", {250, 240}, {400, 70});

    auto* boxGO = Node("BetLevelBox", b, {0, 80}, {800, 200});
    auto* box = boxGO->AddComponent<UI_PreLevel_BetLevelBox>();
    Transform* x = boxGO->transform();
    Label("BetLabel", x, "Bet level", {0, 70}, {400, 60}, 32);
    box->textBetLevel = Label("Level", x, "", {0, 0}, {200, 80}, 56);
    box->buttonMinus = Button("Minus", x, "-", {-220, 0}, {120, 120});
    box->buttonPlus = Button("Plus", x, "+", {220, 0}, {120, 120});
    // The lock is a child of the plus button, so it moves and hides with it, yet it can be
    // switched on its own through this field.
    box->buttonPlusLockedOverlayGO =
        Picture("PlusLocked", box->buttonPlus->transform(), "UI/lock", {0, 0}, {60, 60})->gameObject();
    box->textUnlock = Label("Unlock", x, "", {0, -80}, {700, 50}, 28);
    // Has the size of the whole box and is added after its buttons and labels, so it covers them
    // all. Its text is a child and disappears together with it.
    auto* locked = Picture("Locked", x, "UI/popup_panel", {0, 0}, {800, 200}, true);
    box->lockedOverlayGO = locked->gameObject();
    box->lockedOverlayInfoText = Label("LockedInfo", locked->transform(), "", {0, 0}, {760, 80}, 32);
    bet->betLevelBox = box;

    bet->buttonInfo = Button("Prizes", b, "Prizes", {0, -100}, {260, 100});
    auto* info = Node("PrizeInfo", b, {0, -260}, {900, 260});
    bet->infoPanelGO = info;
    // The lines hang from the info node, so switching infoPanelGO shows or hides all three at
    // once.
    for (int i = 0; i < 3; ++i) bet->infoLines.emplace_back(InfoLine(info->transform(), i));
    return bet;
}

// Built without a parent because it is a template; its instances are placed by whoever creates
// them.
GameObject* BuildPowerupItem() {
    auto* root = Node("PowerupItem", nullptr, {0, 0}, {320, 760});
    auto* item = root->AddComponent<UI_PowerupItem>();
    item->horizontalScroller = true;
    Transform* r = root->transform();
    Picture("Frame", r, "UI/popup_panel", {0, 0}, {320, 760});
    item->rawImage = Node("Preview", r, {0, 180}, {256, 256})->AddComponent<eng::RawImage>();
    // This is the preview's own node, not a wrapper, so deactivating it also stops the raw image.
    item->powerupGO = item->rawImage->gameObject();
    // Same place and size as the preview but added later, so it hides the preview while active.
    item->notSelectedGO = Picture("NotSelected", r, "UI/powerup_empty", {0, 180}, {256, 256})->gameObject();
    auto* namePanel = Node("NamePanel", r, {0, 0}, {300, 70});
    item->powerupNamePanel = namePanel;
    item->powerupName = Label("Name", namePanel->transform(), "", {0, 0}, {300, 70}, 32);
    item->buttonBuyStandard = Button("BuyStandard", r, "", {0, -140}, {280, 130});
    item->buyStandardText = Label("Text", item->buttonBuyStandard->transform(), "", {0, 25}, {260, 50}, 32);
    item->buyStandardAmtText = Label("Amount", item->buttonBuyStandard->transform(), "", {-20, -25}, {160, 50}, 30);
    // The currency icons are fixed here, coins for the standard button and power-up tokens for the
    // premium one. They must agree with the currency each purchase really charges.
    Picture("Coins", item->buttonBuyStandard->transform(), "icon_currency_coins", {80, -25}, {44, 44});
    item->buttonBuyPremium = Button("BuyPremium", r, "", {0, -290}, {280, 130});
    item->buyPremiumText = Label("Text", item->buttonBuyPremium->transform(), "", {0, 25}, {260, 50}, 32);
    item->buyPremiumAmtText = Label("Amount", item->buttonBuyPremium->transform(), "", {-20, -25}, {160, 50}, 30);
    Picture("PowerupTokens", item->buttonBuyPremium->transform(), "icon_currency_powerups", {80, -25}, {44, 44});
    // Lies exactly over the preview and carries only an animer, which stays idle until it is
    // started.
    auto* overlay = Node("BuyOverlay", r, {0, 180}, {256, 256});
    auto* anim = overlay->AddComponent<KXAnim::Animer>();
    anim->startOnAwake = false;
    anim->streamType = KXAnim::Animer::StreamType::Preset;
    anim->presetAsset = "Anim_PanelAppear";
    item->buyOverlayAnimer = anim;
    item->spinnerSound = "Sfx_PowerupAppear";
    item->buyStandardSound = "Sfx_UsePowerup";
    item->buyPremiumSound = "Sfx_UsePowerup";
    return root;
}

// Creates two full-size panels under one root, preLevelGO and powerupsGO, and gives the screen
// component both so that it can switch between them.
void BuildStandardScreen() {
    auto* root = ScreenWithBackground("PreLevelScreen");
    auto* screen = root->AddComponent<UI_PreLevelAndPowerups>();
    screen->powerupsUnlockDef = PreLevelContent::kPowerupsUnlockID;
    Transform* r = root->transform();
    auto* pre = Filled("PreLevel", r);
    screen->preLevelGO = pre;
    auto* typeGO = Node("GameType", pre->transform(), {0, 700}, {1000, 100});
    auto* type = typeGO->AddComponent<UI_PreLevel_GameType>();
    type->titleText = Label("Title", typeGO->transform(), "", {0, 0}, {800, 100}, 56);
    type->buttonInfo = Button("Info", typeGO->transform(), "?", {440, 0}, {100, 100});
    GameEventContent::AddAvailableIcon(pre->transform(), {-420, 300});
    screen->cardsPlayed =
        CardsTabs<UI_PreLevel_CardsPlayed>(pre->transform(), {"1 Card", "2 Cards", "4 Cards"}, "prelevel_cards_");
    screen->bet = BetPanel(pre->transform());
    // Over the panel, so that its popups are too.
    screen->genericUI =
        Furniture(r, "Bingo",
                  {StandardButtonType::Back, StandardButtonType::Currency_BTokens, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Continue_Pay});
    // The bars did not exist when the game type component was added, so its pointer can only be
    // set now. Code that runs inside AddComponent must not rely on it.
    type->genericUI = screen->genericUI;

    // The power-up panel covers the whole screen with its own bars.
    auto* power = Filled("Powerups", r);
    // Added after the screen's bars, so it covers them too. Moving this block above the first
    // Furniture call would let those bars show through.
    screen->powerupsGO = power;
    power->AddComponent<eng::Image>()->sprite = "UI/popup_background";
    auto* popup = power->AddComponent<UI_PowerupsPopup>();
    screen->powerupsPopup = popup;
    auto* items = Node("Items", power->transform(), {0, 0}, {1000, 760});
    // Three items of 320 with two gaps of 20 take 3 * 320 + 2 * 20 = 1000, exactly the width of
    // the holder.
    auto* layout = items->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 20;
    popup->itemsParentTransform = items->transform();
    // A second set of bars, separate from screen->genericUI. Its button list has no Back entry.
    popup->genericUI = Furniture(power->transform(), "Power-Ups",
                                 {StandardButtonType::Currency_Coins, StandardButtonType::Currency_Powerups},
                                 {StandardButtonType::Continue_Normal});
}

// Unlike the standard screen, the panels hang directly from the root, since there is no second
// panel to switch to.
void BuildHighRollerScreen() {
    auto* root = ScreenWithBackground("PreLevelHighRollerScreen");
    auto* screen = root->AddComponent<UI_PreLevel_HighRoller>();
    Transform* r = root->transform();
    screen->cardsPlayed =
        CardsTabs<UI_PreLevel_HighRoller_CardsPlayed>(r, {"16 Cards", "20 Cards", "25 Cards"}, "prelevel_hr_cards_");

    auto* betGO = Node("Bet", r, {0, -20}, {1000, 300});
    auto* bet = betGO->AddComponent<UI_PreLevel_HighRoller_Bet>();
    Transform* b = betGO->transform();
    Label("CostLabel", b, "Cost per card", {-250, 110}, {400, 60}, 32);
    bet->textBetAmt_BingoTokens = Label("CostBingoTokens", b, "", {-300, 50}, {200, 70});
    bet->textBetAmt_HighRollerTokens = Label("CostHighRollerTokens", b, "", {-150, 50}, {200, 70});
    Label("WinLabel", b, "Win per bingo", {250, 110}, {400, 60}, 32);
    bet->textWinAmt = Label("Win", b, "", {250, 50}, {400, 70});
    // This text and the full house one below share the same spot and would print over each other
    // if both were active.
    bet->panelNormalGameGO =
        Label("NormalGame", b, "Lines, corners and full houses win", {0, -70}, {900, 60}, 30)->gameObject();
    bet->panelFullHouseGO = Label("FullHouseGame", b, "Only full houses win", {0, -70}, {900, 60}, 30)->gameObject();
    screen->betArea = bet;

    auto* progressGO = Node("PrizeBar", r, {0, -400}, {900, 400});
    auto* progress = progressGO->AddComponent<UI_Prelevel_HighRoller_Progress>();
    Transform* p = progressGO->transform();
    Label("PrizeLabel", p, "Prize chest", {0, 160}, {600, 60}, 32);
    progress->rewardItemRawImage = Node("Chest", p, {-330, 30}, {200, 200})->AddComponent<eng::RawImage>();
    auto* fill = Picture("Fill", p, "UI/fill_bar", {60, 30}, {500, 60});
    // Filled mode lets the bar draw only a part of its picture, according to the fill amount;
    // otherwise it would look full at any progress.
    fill->type = eng::Image::Type::Filled;
    progress->fillBar = fill;
    // Created after the bar at the same position, so the text stays readable on top of it.
    progress->textBingoLevel = Label("Tickets", p, "", {60, 30}, {500, 60}, 32);
    auto* use = Node("UseTickets", p, {0, -120}, {800, 140});
    // Groups the amount and the button so that both can be hidden through one object.
    progress->useTicketsPanel = use;
    progress->textNumToAdd = Label("NumToAdd", use->transform(), "", {-250, 0}, {200, 70});
    progress->buttonUseTickets = Button("UseTickets", use->transform(), "Use tickets", {150, 0}, {360, 120});
    screen->genericUI = Furniture(
        r, "High Rollers",
        {StandardButtonType::Back, StandardButtonType::Currency_BTokens, StandardButtonType::Currency_HighRoller},
        {StandardButtonType::Continue_Pay_2Currencies});
    // Set last because Furniture has to come after the panels, while the progress component was
    // added before it.
    progress->genericUI = screen->genericUI;
}

}  // namespace

// Only passes on the builder functions; nothing is built here. It has to run before either scene
// is loaded or the item prefab is requested by name.
void PreLevelContent::RegisterScenes() {
    eng::PrefabRegistry::Register({"powerupItemPrefab", BuildPowerupItem});
    eng::SceneRegistry::Register(SystemConsts::scene_prelevel_and_powerups, BuildStandardScreen);
    eng::SceneRegistry::Register(SystemConsts::scene_prelevel_highrollers, BuildHighRollerScreen);
}
