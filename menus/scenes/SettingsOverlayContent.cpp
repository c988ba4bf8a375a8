/*
 * Builds the whole settings overlay in code and registers that builder under the scene's name.
 * Build makes the root with its canvas, touch-blocking backdrop and top bar, then the row of tab
 * buttons, then one scrolling view per tab. Small helpers each add a row to a view and return the
 * control, which Build stores in a field of UI_Settings, so that component ends up holding
 * references to everything it drives. Tab buttons and views are separate objects that correspond
 * only by order: the TabView calls have to follow the order of the names in kTabs.
 */
#include "menus/scenes/SettingsOverlayContent.h"

#include <string>

#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/DebugLevelButton.h"
#include "menus/UI_Settings.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

using namespace UIAuthoring;

namespace {

// Size shared by the rows of every tab. Positions inside a row are written for this width,
// measured from the row's centre, so contents have to stay between -500 and 500.
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 96;

// Rows are all created at {0, 0} and carry no offset of their own, so the order of the calls is
// all that tells their places apart.
eng::GameObject* Row(eng::Transform* list, const std::string& name) {
    return Node(name, list, {0, 0}, {kRowWidth, kRowHeight});
}

// A slider across its row, its name and value written on it, so a glance (or the terminal) reads both.
eng::Slider* AddSliderRow(eng::Transform* list, const std::string& name, const std::string& label) {
    auto* row = Row(list, name);
    auto* back = row->AddComponent<eng::Image>();
    back->sprite = "UI/slider_back";
    back->color = eng::Color(0.1f, 0.1f, 0.2f, 1);
    auto* slider = row->AddComponent<eng::Slider>();
    slider->targetGraphic = back;
    auto* fill = Filled("Fill", row->transform());
    auto* fillImage = fill->AddComponent<eng::Image>();
    fillImage->sprite = "UI/slider_fill";
    fillImage->color = eng::Color(0.3f, 0.6f, 0.9f, 1);
    // The fill lies over the background, which is the slider's target graphic. With its own
    // raycasts off, a press on the filled part still goes to the slider's row.
    fillImage->raycastTarget = false;
    slider->fillRect = eng::AsRect(fill);
    eng::Text* text = Label("Label", row->transform(), label, {0, 0}, {kRowWidth, kRowHeight}, 34);
    // The callback stored in the slider keeps a Ref instead of the raw pointer and looks it up on
    // each change, so a label that no longer exists is skipped.
    eng::Ref<eng::Text> textRef(text);
    // The callback runs long after this call returns, when the string behind the label reference
    // may be gone, so it has to own a copy.
    const std::string name0 = label;
    auto write = [textRef, name0](float v) {
        // Adding 0.5 before the cut to int rounds to the nearest percent: 0.256 gives 25.6 + 0.5 =
        // 26.1 and shows 26%, and a full 1.0 shows 100%.
        if (auto* t = textRef.Get()) t->text = name0 + "  " + std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
    };
    slider->onValueChanged.push_back(write);
    // Registering the callback doesn't write anything by itself. This direct call puts the
    // starting value on the label, which would otherwise show the name alone until the first
    // change.
    write(slider->value());
    return slider;
}

// A toggle row: the name, with "On" beside it while the toggle is on.
eng::Toggle* AddToggleRow(eng::Transform* list, const std::string& name, const std::string& label) {
    auto* row = Row(list, name);
    auto* back = row->AddComponent<eng::Image>();
    back->sprite = "UI/toggle_back";
    back->color = eng::Color(0.15f, 0.15f, 0.3f, 1);
    auto* toggle = row->AddComponent<eng::Toggle>();
    // The target graphic is the name text here, not the background as in a slider row. The name
    // spans -430 to 270 and the "On" text 320 to 480, so the two never overlap.
    toggle->targetGraphic = Label("Label", row->transform(), label, {-80, 0}, {700, kRowHeight}, 36);
    toggle->graphic = Label("Check", row->transform(), "On", {400, 0}, {160, kRowHeight}, 36);
    return toggle;
}

// The row carries the given name while the button inside is called "Button" in every such row, so
// a search by name has to go through the row. The button is 10 lower than its row, which leaves a
// margin of 5 above and below.
Buttoner* AddButtonRow(eng::Transform* list, const std::string& name, const std::string& label) {
    auto* row = Row(list, name);
    return Button("Button", row->transform(), label, {0, 0}, {700, kRowHeight - 10});
}

// Two debug buttons to a row, each shown from its own remote debug level.
void AddDebugPair(eng::Transform* list, int index, const std::string& leftLabel, int leftLevel,
                  eng::Ref<Buttoner>& left, const std::string& rightLabel, int rightLevel, eng::Ref<Buttoner>& right) {
    auto* row = Row(list, "Debug" + std::to_string(index));
    // Two buttons 490 wide centred at -252 and 252 cover -497 to -7 and 7 to 497, which fills the
    // 1000 wide row and leaves a gap of 14 in the middle.
    left = Button(leftLabel, row->transform(), leftLabel, {-252, 0}, {490, kRowHeight - 10});
    left->gameObject()->AddComponent<DebugLevelButton>()->debugLevel = leftLevel;
    // An empty right label gives a row with the left button only. The right reference is then left
    // as it was, so its owner has to accept it being unset.
    if (rightLabel.empty()) return;
    right = Button(rightLabel, row->transform(), rightLabel, {252, 0}, {490, kRowHeight - 10});
    right->gameObject()->AddComponent<DebugLevelButton>()->debugLevel = rightLevel;
}

// One tab's view: a scroll list filling the overlay under the tabs.
eng::Transform* TabView(UI_Settings* settings, eng::Transform* parent, int index) {
    eng::ScrollRect* scroll = VerticalScrollList("Tab" + std::to_string(index), parent, 20, 40, 20, 360, 14);
    // The index argument goes only into the object's name. A view's place in scrollRects comes
    // from the order of the calls, so a tab added in the middle needs its TabView call in the same
    // position.
    settings->scrollRects.emplace_back(scroll);
    // Callers get the scrolling content, not the scroll view itself, because rows have to be
    // children of the content to move with it.
    return scroll->content->transform();
}

eng::GameObject* Tab(eng::Transform* parent, int index, int count, const std::string& label) {
    // The tabs share 1040 units equally, so with six of them each has about 173.3, and adding a
    // tab narrows all the others.
    const float width = 1040.0f / static_cast<float>(count);
    auto* go = eng::GameObject::Create("TabButton" + std::to_string(index), parent);
    go->AddComponent<eng::RectTransform>();
    // Anchored to the top centre and spread evenly around it: with six tabs, index 0 sits at (0 -
    // 2.5) * 173.3 = -433 and index 5 at +433. Each button is 8 narrower than its share, which
    // makes the gap between neighbours.
    eng::AsRect(go)->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                           {(static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * width, -290},
                           {width - 8, 100});
    go->AddComponent<eng::Image>()->sprite = "UI/tab";
    auto* tab = go->AddComponent<TabButtoner>();
    tab->tabGroup = SettingsOverlayContent::kTabGroup;
    tab->inGroupIndex = index;
    tab->anim_selected = "Anim_TabSelected";
    tab->anim_deselected = "Anim_TabDeselected";
    tab->labelText = Label("Label", go->transform(), label, {0, 0}, {width - 8, 100}, 30);
    return go;
}

void Build() {
    auto* root = eng::GameObject::Create("SettingsOverlay");
    // The stats, VIP board and profile overlays use order 20, so they come out above this one when
    // opened from it. Keep this number below theirs.
    root->AddComponent<eng::Canvas>()->sortingOrder = 10;
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    // A backdrop that takes every touch, so nothing of the paused game behind can be pressed.
    auto* backdrop = Filled("Backdrop", root->transform());
    backdrop->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.85f);
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = true;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "Settings";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    auto* s = root->AddComponent<UI_Settings>();
    s->uiGenericSetup = setup;
    // Has to be the same group number that Tab gives to the buttons, as it is what ties the
    // controller to them.
    s->tabID = SettingsOverlayContent::kTabGroup;
    eng::Transform* r = root->transform();

    const char* const kTabs[] = {"Game", "Sound", "Display", "Account", "Info", "Debug"};
    // Kept by hand next to kTabs: a count above the number of names would read past the end of the
    // array.
    constexpr int kTabCount = 6;
    for (int i = 0; i < kTabCount; ++i) {
        eng::GameObject* tab = Tab(r, i, kTabCount, kTabs[i]);
        // The last button is handed over separately so the controller can treat the Debug tab on
        // its own. A new tab therefore goes before "Debug", not after it.
        if (i == kTabCount - 1) s->debugTabGO = tab;
    }

    eng::Transform* game = TabView(s, r, 0);
    s->toggle_AutoDaub = AddToggleRow(game, "AutoDaub", "Auto Daub");
    s->toggle_horizCardLayout = AddToggleRow(game, "HorizCardLayout", "Horizontal Cards");
    s->slider_callSpeed = AddSliderRow(game, "CallSpeed", "Call Speed");
    s->slider_bingoAnimSpeed = AddSliderRow(game, "BingoAnimSpeed", "Bingo Animation Speed");
    s->toggle_useDauberSFX = AddToggleRow(game, "DauberSFX", "Dauber Sound");

    eng::Transform* sound = TabView(s, r, 1);
    s->slider_music = AddSliderRow(sound, "Music", "Music");
    s->slider_vo = AddSliderRow(sound, "Voice", "Caller Voice");
    s->slider_sfx = AddSliderRow(sound, "Effects", "Sound Effects");
    s->slider_vibration = AddSliderRow(sound, "Vibration", "Vibration");

    eng::Transform* display = TabView(s, r, 2);
    s->slider_quality = AddSliderRow(display, "Quality", "Display Quality");
    // A row with text only, so it is put together here without a helper. The text starts empty and
    // UI_Settings holds the reference to fill it.
    s->text_qualityInfo =
        Label("QualityInfo", Row(display, "QualityInfoRow")->transform(), "", {0, 0}, {kRowWidth, kRowHeight}, 28);
    s->toggle_FrameRate = AddToggleRow(display, "FrameRate", "Full Frame Rate");

    eng::Transform* account = TabView(s, r, 3);
    // One tall item in place of several rows, with its parts placed by hand around the centre.
    // They reach from 270 at the top of the photo to -255 under the last text, inside the panel's
    // limits of 280 and -280.
    auto* panelGO = Node("UserDetails", account, {0, 0}, {kRowWidth, 560});
    auto* panel = panelGO->AddComponent<SettingsUserDetailsPanel>();
    eng::Transform* p = panelGO->transform();
    auto* photo = Node("Photo", p, {-370, 170}, {200, 200})->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
    panel->userPhotoRawImage = photo;
    panel->userNameText = Label("UserName", p, "", {120, 220}, {700, 70}, 44);
    panel->userIDText = Label("UserID", p, "", {120, 140}, {700, 60}, 30);
    panel->buttoner_ChangeName = Button("ChangeName", p, "Change Name", {-250, 20}, {440, 100});
    panel->buttoner_CopyUserDetails = Button("CopyDetails", p, "Copy Details", {250, 20}, {440, 100});
    auto* changed = Label("Changed", p, "Name changed", {0, -60}, {700, 50}, 30);
    panel->changedOverlayGO = changed->gameObject();
    panel->currentTimeText = Label("ServerTime", p, "", {0, -120}, {900, 50}, 30);
    panel->gfxTypeText = Label("GfxType", p, "", {0, -180}, {900, 50}, 26);
    panel->gfxInfoText = Label("GfxInfo", p, "", {0, -230}, {900, 50}, 26);
    // The panel shares the overlay's own setup component; it doesn't get a second one.
    panel->genericUI = setup;
    s->userDetailsPanel = panel;
    s->buttoner_LogOutOfFacebook = AddButtonRow(account, "LogOutOfFacebook", "Log Out of Facebook");

    eng::Transform* info = TabView(s, r, 4);
    s->buttoner_playerProfile = AddButtonRow(info, "PlayerProfile", "My Profile");
    s->buttoner_ShowStats = AddButtonRow(info, "Stats", "Stats");
    s->buttoner_VIPPlayers = AddButtonRow(info, "VIPPlayers", "VIP Players");
    s->buttoner_ShowRoadmap = AddButtonRow(info, "Roadmap", "Roadmap");
    s->buttoner_ShowReleaseHistory = AddButtonRow(info, "ReleaseHistory", "Release History");
    s->buttoner_ShowCredits = AddButtonRow(info, "Credits", "Credits");
    s->buttoner_PrivacyPolicy = AddButtonRow(info, "PrivacyPolicy", "Privacy Policy");
    s->buttoner_SupportPage = AddButtonRow(info, "Support", "Support");
    s->buttoner_QuitGame = AddButtonRow(info, "QuitGame", "Quit Game");

    eng::Transform* debug = TabView(s, r, 5);
    // The controller's fields go in by reference and AddDebugPair fills them. A level belongs to a
    // button and not to its row: "Poll Server" has level 0 while "Debug Log" beside it has level
    // 1.
    AddDebugPair(debug, 0, "Poll Server", 0, s->buttoner_PollServer, "Debug Log", 1, s->buttoner_DebugLog);
    AddDebugPair(debug, 1, "Get Currency", 1, s->buttoner_GetCurrency, "Unlock Features", 1,
                 s->buttoner_UnlockUnlockables);
    AddDebugPair(debug, 2, "Unlock Shop Items", 1, s->buttoner_UnlockShopItems, "Toggle VIP", 1,
                 s->buttoner_ToggleVIPView);
    AddDebugPair(debug, 3, "Clear Cache", 1, s->buttoner_ClearCache, "Reset Stats", 2, s->buttoner_ResetStats);
    AddDebugPair(debug, 4, "Download Player Data", 2, s->buttoner_DownloadPlayerData, "Clear Save", 3,
                 s->buttoner_ClearSave);
    AddDebugPair(debug, 5, "New Feature 1", 5, s->buttoner_NewFeatureTest1, "New Feature 2", 5,
                 s->buttoner_NewFeatureTest2);
    AddDebugPair(debug, 6, "A/B Test A", 5, s->buttoner_SetABTestA, "A/B Test B", 5, s->buttoner_SetABTestB);
    s->toggle_debugBox = AddToggleRow(debug, "DebugBox", "Debug Box");
    // Toggle rows don't pass through AddDebugPair, so the level is attached here. The toggle
    // component sits on the row object itself, so the level applies to the whole row, background
    // and texts included.
    s->toggle_debugBox->gameObject()->AddComponent<DebugLevelButton>()->debugLevel = 1;
}

}  // namespace

void SettingsOverlayContent::RegisterScene() { eng::SceneRegistry::Register(UI_Settings::kSceneName, Build); }
