#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/HelpPageType.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/ui/GenericInfoType.h"
#include "foundation/ui/UI_DialogResult.h"
#include "foundation/ui/UI_PrefabButtonList.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

class Buttoner;
class UI_GenericBottomBar;
class UI_GenericTopBar;
class UI_GenericSpinner;
class UI_StandardButton;
class UI_StandardPopupContainer;
class Purchasing_FullScreenOverlay;
struct StorylineNode;
struct NewGameFeatureInfo;

// The parts every screen shares, built under parentTransform: background, bottom and top bars of
// standard buttons, the popup container, the log panel and the backend-error panel. It also holds
// the screen's button hooks and raises its popups, spinner, loading panel and toasts.
// A screen holds it in a field named genericUI and calls InitFromController when it builds.
class UI_GenericSetup : public eng::Behaviour {
public:
    enum class BackgroundMode { None = 0, Visible = 1, PrefabOverride = 2 };
    enum class TopBarMode { None = 0, Visible = 1, NoBorder = 2 };
    enum class BottomBarMode { None = 0, Visible = 1, NoBorder = 2 };
    using Action = std::function<void()>;

    eng::Ref<eng::Transform> parentTransform;
    HelpPageType helpPageType = HelpPageType::None;
    BackgroundMode backgroundMode = BackgroundMode::Visible;
    TopBarMode topBarMode = TopBarMode::None;
    BottomBarMode bottomBarMode = BottomBarMode::None;
    bool usePopupContainer = false;
    bool useInternetDebugger = true;
    eng::Prefab backgroundOverride;
    std::string topBarText;
    UI_PrefabButtonList topBarButtons;
    UI_PrefabButtonList bottomBarButtons;
    eng::Ref<UI_GenericBottomBar> bottomBar;
    eng::Ref<UI_GenericTopBar> topBar;
    std::map<StandardButtonType, Action> buttonSubscribeDict;
    std::map<StandardButtonType, Action> buttonOverrideDict;
    eng::Ref<UI_StandardPopupContainer> popupContainerGO;
    bool needsSetupOnStart = true;
    eng::Ref<eng::GameObject> loadingPanelGO;
    eng::Ref<UI_GenericSpinner> currentSpinner;
    std::vector<IngameNotification> shownNotes;
    int oldW = 0, oldH = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- building ----
    void InitFromController();
    void Test() { InitFromController(); }
    void Clear() { RemoveAll(); }
    void InitSize();
    void ShowTopBar(bool show);
    void ShowBottomBar(bool show);
    void Housekeeping_RemoveLayoutIfInvisible();

    // ---- standard buttons ----
    void ShowAllButtons(bool show);
    void SetButtonActive(StandardButtonType type, bool active);
    void SetButtonTextIfExists(StandardButtonType type, const std::string& text);
    void SetButtonOverride(StandardButtonType type, Action action);
    void ClearButtonOverride(StandardButtonType type);
    Action GetButtonOverride(StandardButtonType type) const;
    void SubscribeToButton(StandardButtonType type, Action action);
    void ButtonPressedAndNotHandled(UI_StandardButton* button);
    void PressButton(StandardButtonType type, bool includeInactive);
    Buttoner* GetButtoner(StandardButtonType type, bool includeInactive);
    void AddHighlightedButtonOverlay(StandardButtonType type);
    // Every standard button under parentTransform (inactive ones too when asked), in hierarchy order.
    std::vector<UI_StandardButton*> StandardButtons(bool includeInactive) const;

    // ---- spinner, loading panel, popup container ----
    void ShowSpinner(bool show);
    void CloseSpinner();
    void ShowLoadingPanel(bool show);
    void ParentExistingPopupGO(eng::GameObject* popup, bool setAsLastSibling);
    void UnparentExistingPopupGO(eng::GameObject* popup);

    // ---- popups ----
    void AddYesNoPopup(const std::string& title, std::function<void(UI_DialogResult)> resultAction);
    void AddTextInputPopup(const std::string& title, const std::string& origText, int maxChars,
                           std::function<void(UI_DialogResult, const std::string&)> resultAction);
    void AddInfoPopup(GenericInfoType type, const std::string& title, const std::string& info, float timeSeconds);
    void AddPermissionPopup(const std::string& title, std::function<void(bool)> closedAction);
    Purchasing_FullScreenOverlay* AddIAPOfferOverlayEmpty();
    void ShowPurchaseSuccessPopup(bool show);
    void ShowPurchaseFailedPopup(bool show, const std::string& errorText);
    void ShowStoryline(const StorylineNode& node, Action closingAction, const std::string& picture);
    // The waiting form: ends once the popup has been dismissed.
    eng::Routine ShowStoryline(StorylineNode node, std::string picture);
    eng::Routine AddNewGameFeaturePopup(NewGameFeatureInfo feature);

    // ---- toasts ----
    void UpdateIngameNotifications();
    void AddIngameNotification(const IngameNotification& note);
    void RemoveIngameNotification(const IngameNotification& note);

    // A popup template placed in the container the way every popup is: re-parented with reset and
    // stretched to fill it. None (and one log line) without a container or template.
    eng::GameObject* PlacePopup(const std::string& templateName);

private:
    void RemoveAll();
    void AddAll();
    eng::GameObject* AddPart(const std::string& templateName, const eng::Prefab& override = {});
    eng::Transform* Parent() const;
    eng::Transform* PopupParent() const;
};
