/*
 * Builds a screen's shared parts and serves its buttons, popups and toasts. A build is RemoveAll
 * followed by AddAll, run from InitFromController or, failing that, from Start. Popups go through
 * PlacePopup, into the popup container if there is one and otherwise straight onto the screen.
 * Button hooks live in two maps keyed by button type, which a rebuild leaves untouched. Each frame
 * Update compares the global toast queue with shownNotes and raises what is not yet on screen.
 */
#include "foundation/ui/UI_GenericSetup.h"

#include <algorithm>

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericAreYouSurePopup.h"
#include "foundation/ui/UI_GenericBackground.h"
#include "foundation/ui/UI_GenericBottomBar.h"
#include "foundation/ui/UI_GenericInfoPopup.h"
#include "foundation/ui/UI_GenericSpinner.h"
#include "foundation/ui/UI_GenericTextInputPopup.h"
#include "foundation/ui/UI_GenericTopBar.h"
#include "foundation/ui/UI_IngameNotification.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_LogPanel.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/ui/UI_StandardPopupContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"

namespace {
PrefabDB* DB() { return PrefabDB::Get(); }

// Two notes count as the same when title and body match, so equal notes can only be told apart by
// their number.
bool SameNote(const IngameNotification& a, const IngameNotification& b) {
    return a.title == b.title && a.body == b.body;
}
template <class List>
auto FindNote(List& list, const IngameNotification& note) {
    return std::find_if(list.begin(), list.end(), [&](const IngameNotification& n) { return SameNote(n, note); });
}

void StretchToFill(eng::GameObject* go) {
    if (auto* r = eng::AsRect(go)) KXUtils::SetRectTransform(r, 0, 0, 0, 0);
}

template <class T>
void DestroyActiveUnder(eng::Transform* parent) {
    if (!parent) return;
    // Refs are collected first, because destroying one object also takes its children; a nested
    // match then tests as gone instead of being destroyed twice.
    std::vector<eng::Ref<eng::GameObject>> found;
    for (auto* c : parent->gameObject()->GetComponentsInChildren<T>()) found.emplace_back(c->gameObject());
    for (auto& g : found)
        if (g) eng::DestroyImmediate(g.Get());
}
}  // namespace

// ---- lifecycle ----

void UI_GenericSetup::Awake() {
    // A screen without a help page leaves the value set by an earlier screen in place.
    if (helpPageType != HelpPageType::None) ScreenTransfer::helpPage = helpPageType;
    needsSetupOnStart = true;
    InitSize();
}

void UI_GenericSetup::Start() {
    // A controller that called InitFromController after Awake has already cleared the flag, so the
    // screen is not built a second time here.
    if (!needsSetupOnStart) return;
    RemoveAll();
    AddAll();
    needsSetupOnStart = false;
}

void UI_GenericSetup::Update() {
    UpdateIngameNotifications();
    if (eng::Input::GetKeyDown(eng::KeyCode::W)) AddHighlightedButtonOverlay(StandardButtonType::BingoBox);
}

void UI_GenericSetup::InitSize() {
    oldW = eng::Application::screenWidth;
    oldH = eng::Application::screenHeight;
}

// Everything is built and searched under this transform; the component's own one stands in when
// parentTransform is unset.
eng::Transform* UI_GenericSetup::Parent() const {
    if (auto* p = parentTransform.Get()) return p;
    return transform();
}

// Null without a container. PlacePopup then falls back to the screen, while ParentExistingPopupGO
// does nothing.
eng::Transform* UI_GenericSetup::PopupParent() const {
    if (auto* c = popupContainerGO.Get()) return c->transform();
    return nullptr;
}

// ---- building ----

void UI_GenericSetup::InitFromController() {
    RemoveAll();
    AddAll();
    needsSetupOnStart = false;
}

// Removal is immediate, so AddAll never builds beside leftovers of the previous build. Popups, the
// spinner and the loading panel go down with the container when they were placed in it.
void UI_GenericSetup::RemoveAll() {
    eng::Transform* p = Parent();
    DestroyActiveUnder<UI_GenericBackground>(p);
    DestroyActiveUnder<UI_GenericTopBar>(p);
    DestroyActiveUnder<UI_GenericBottomBar>(p);
    DestroyActiveUnder<UI_StandardPopupContainer>(p);
    DestroyActiveUnder<UI_LogPanel>(p);
    DestroyActiveUnder<UI_InternetTestPanel>(p);
}

eng::GameObject* UI_GenericSetup::AddPart(const std::string& templateName, const eng::Prefab& override) {
    // A set override wins over the named template. Each part is appended as the last sibling, so a
    // part added later is drawn over the earlier ones.
    eng::Prefab prefab = override ? override : PrefabDB::Resolve(templateName);
    eng::GameObject* go = eng::Instantiate(prefab);
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), Parent());
    go->transform()->SetAsLastSibling();
    return go;
}

// The order of the steps is the stacking order: background at the bottom, then the bars, the popup
// container above them, and the log and internet panels on top. Without a PrefabDB nothing is
// built.
void UI_GenericSetup::AddAll() {
    PrefabDB* db = DB();
    if (!db) return;
    if (backgroundMode != BackgroundMode::None) {
        // PrefabOverride mode with an empty backgroundOverride still gets the standard background,
        // since AddPart falls back to the template.
        eng::Prefab override = backgroundMode == BackgroundMode::PrefabOverride ? backgroundOverride : eng::Prefab{};
        if (auto* go = AddPart(db->genericBackground, override)) {
            go->transform()->SetAsFirstSibling();
            StretchToFill(go);
        }
    }
    if (bottomBarMode != BottomBarMode::None) {
        if (auto* go = AddPart(db->genericBottomBar)) {
            auto* r = eng::AsRect(go);
            // The height is read before the offsets are written, because the offsets determine the
            // size. With h = 120 they become 0 and 120, which on bottom anchors keeps the bar 120
            // high and flush with the screen edge.
            float h = r ? r->size().y : 0;
            if (r) {
                r->SetOffsetMin({0, 0});
                r->SetOffsetMax({0, h});
            }
            bottomBar = go->GetComponent<UI_GenericBottomBar>();
            if (auto* bar = bottomBar.Get()) {
                bar->InitFromController(this, bottomBarButtons);
                // Must follow the bar's InitFromController, which ends by showing the frame; the
                // buttons stay visible.
                if (bottomBarMode == BottomBarMode::NoBorder) bar->ShowBar(false);
            }
        }
    }
    if (topBarMode != TopBarMode::None) {
        if (auto* go = AddPart(db->genericTopBar)) {
            auto* r = eng::AsRect(go);
            // Mirrors the bottom bar: with h = 120 the offsets run from -120 to 0, so the bar
            // hangs down from top anchors.
            float h = r ? r->size().y : 0;
            if (r) {
                r->SetOffsetMax({0, 0});
                r->SetOffsetMin({0, -h});
            }
            topBar = go->GetComponent<UI_GenericTopBar>();
            if (auto* bar = topBar.Get()) {
                bar->InitFromController(this, topBarButtons, topBarText);
                if (topBarMode == TopBarMode::NoBorder) bar->ShowBar(false);
            }
        }
    }
    if (usePopupContainer) {
        if (auto* go = AddPart(db->genericPopupContainer)) {
            StretchToFill(go);
            popupContainerGO = go->GetComponent<UI_StandardPopupContainer>();
        }
    }
    if (auto* go = AddPart(db->logPanel)) StretchToFill(go);
    if (useInternetDebugger)
        if (auto* go = AddPart(db->internetTestPanel)) StretchToFill(go);
}

// Switches the whole bar object, buttons included, unlike the bar's own ShowBar, which touches
// only the frame art.
void UI_GenericSetup::ShowTopBar(bool show) {
    if (auto* bar = topBar.Get()) bar->gameObject()->SetActive(show);
}

void UI_GenericSetup::ShowBottomBar(bool show) {
    if (auto* bar = bottomBar.Get()) bar->gameObject()->SetActive(show);
}

// Empties the button lists of bars that AddAll would not build in the current mode.
void UI_GenericSetup::Housekeeping_RemoveLayoutIfInvisible() {
    if (topBarMode == TopBarMode::None) topBarButtons = {};
    if (bottomBarMode == BottomBarMode::None) bottomBarButtons = {};
}

// ---- standard buttons ----

std::vector<UI_StandardButton*> UI_GenericSetup::StandardButtons(bool includeInactive) const {
    return Parent()->gameObject()->GetComponentsInChildren<UI_StandardButton>(includeInactive);
}

// Inactive buttons are searched too; otherwise a button hidden once could not be found to be shown
// again.
void UI_GenericSetup::ShowAllButtons(bool show) {
    for (auto* b : StandardButtons(true)) b->gameObject()->SetActive(show);
}

void UI_GenericSetup::SetButtonActive(StandardButtonType type, bool active) {
    for (auto* b : StandardButtons(true))
        if (b->standardButtonType == type) b->gameObject()->SetActive(active);
}

void UI_GenericSetup::SetButtonTextIfExists(StandardButtonType type, const std::string& text) {
    // Only active buttons are relabelled, and of each just the first Text found beneath it.
    for (auto* b : StandardButtons(false)) {
        if (b->standardButtonType != type) continue;
        if (auto* label = b->GetComponentInChildren<eng::Text>()) label->text = text;
    }
}

// There is one override per button type; a later call replaces the earlier one.
void UI_GenericSetup::SetButtonOverride(StandardButtonType type, Action action) {
    buttonOverrideDict[type] = std::move(action);
}

// Leaves an empty action in the map instead of erasing the entry. GetButtonOverride returns an
// empty Action for both a cleared and an unknown type, so callers need a single test.
void UI_GenericSetup::ClearButtonOverride(StandardButtonType type) { buttonOverrideDict[type] = nullptr; }

UI_GenericSetup::Action UI_GenericSetup::GetButtonOverride(StandardButtonType type) const {
    auto it = buttonOverrideDict.find(type);
    return it == buttonOverrideDict.end() ? Action{} : it->second;
}

// One subscriber per type, kept apart from the overrides; subscribing again replaces the former
// action.
void UI_GenericSetup::SubscribeToButton(StandardButtonType type, Action action) {
    buttonSubscribeDict[type] = std::move(action);
}

void UI_GenericSetup::ButtonPressedAndNotHandled(UI_StandardButton* button) {
    if (!button) return;
    auto it = buttonSubscribeDict.find(button->standardButtonType);
    if (it == buttonSubscribeDict.end() || !it->second) return;
    // Runs a copy, since the action may subscribe anew for the same type and so overwrite the
    // stored function while it is running.
    Action action = it->second;
    action();
}

void UI_GenericSetup::PressButton(StandardButtonType type, bool includeInactive) {
    // A press can rebuild the bars or destroy buttons, so the matches are held as Refs and each is
    // tested just before its turn.
    std::vector<eng::Ref<UI_StandardButton>> buttons;
    for (auto* b : StandardButtons(includeInactive))
        if (b->standardButtonType == type) buttons.emplace_back(b);
    for (auto& b : buttons)
        if (b) b->ButtonPressed();
}

// Looks only at the first button of the type in hierarchy order; the result is null if there is
// none or it carries no Buttoner.
Buttoner* UI_GenericSetup::GetButtoner(StandardButtonType type, bool includeInactive) {
    for (auto* b : StandardButtons(includeInactive))
        if (b->standardButtonType == type) return b->GetComponent<Buttoner>();
    return nullptr;
}

void UI_GenericSetup::AddHighlightedButtonOverlay(StandardButtonType type) {
    PrefabDB* db = DB();
    if (!db) return;
    eng::Prefab prefab = PrefabDB::Resolve(db->genericButtonHighlightedOverlay);
    if (!prefab) return;
    // Each matching active button gets its own overlay as a child, so the overlay disappears along
    // with the button.
    for (auto* b : StandardButtons(false)) {
        if (b->standardButtonType != type) continue;
        if (auto* go = eng::Instantiate(prefab)) KXUtils::SetTransformParentAndReset(go->transform(), b->transform());
    }
}

// ---- spinner, loading panel, popup container ----

eng::GameObject* UI_GenericSetup::PlacePopup(const std::string& templateName) {
    eng::Transform* parent = PopupParent();
    if (!parent) {
        // Shown all the same, so that whoever waits for its answer gets one.
        eng::Log::Warning("No popup container on this screen for '" + templateName + "'; placing it on the screen");
        parent = Parent();
    }
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(templateName));
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    StretchToFill(go);
    return go;
}

void UI_GenericSetup::ShowSpinner(bool show) {
    if (!show) {
        CloseSpinner();
        return;
    }
    // One spinner is shared: a repeated show creates no second one but moves the existing one in
    // front of its siblings, such as popups opened since.
    if (!currentSpinner) {
        PrefabDB* db = DB();
        if (!db) return;
        if (auto* go = PlacePopup(db->genericSpinnerPopup)) currentSpinner = go->GetComponent<UI_GenericSpinner>();
    }
    if (auto* s = currentSpinner.Get()) s->transform()->SetAsLastSibling();
}

// Destroy takes effect only at the end of the frame, so the reference is dropped at once.
// Otherwise a ShowSpinner(true) in the same frame would reuse the spinner that is about to vanish.
void UI_GenericSetup::CloseSpinner() {
    if (auto* s = currentSpinner.Get()) eng::Destroy(s->gameObject());
    currentSpinner.Reset();
}

void UI_GenericSetup::ShowLoadingPanel(bool show) {
    if (!show) {
        if (auto* go = loadingPanelGO.Get()) eng::Destroy(go);
        loadingPanelGO.Reset();
        return;
    }
    // A second show changes nothing; unlike the spinner, the panel is not brought to the front
    // again.
    if (loadingPanelGO) return;
    if (PrefabDB* db = DB()) loadingPanelGO = PlacePopup(db->loadingOverlay);
}

// For popups created elsewhere. Without a container the popup keeps its present parent.
void UI_GenericSetup::ParentExistingPopupGO(eng::GameObject* popup, bool setAsLastSibling) {
    eng::Transform* parent = PopupParent();
    if (!popup || !parent) return;
    KXUtils::SetTransformParentAndReset(popup->transform(), parent);
    StretchToFill(popup);
    if (setAsLastSibling) popup->transform()->SetAsLastSibling();
}

// Detached from the screen, the popup survives a later RemoveAll, and whoever detached it has to
// place or destroy it.
void UI_GenericSetup::UnparentExistingPopupGO(eng::GameObject* popup) {
    if (popup) popup->transform()->SetParent(nullptr, true);
}

// ---- popups ----

void UI_GenericSetup::AddYesNoPopup(const std::string& title, std::function<void(UI_DialogResult)> resultAction) {
    // If the database, the template or the popup component is absent, the call returns without
    // running resultAction.
    PrefabDB* db = DB();
    if (!db) return;
    if (auto* go = PlacePopup(db->genericAreYouSurePopup))
        if (auto* p = go->GetComponent<UI_GenericAreYouSurePopup>())
            p->InitFromController(title, std::move(resultAction));
}

void UI_GenericSetup::AddTextInputPopup(const std::string& title, const std::string& origText, int maxChars,
                                        std::function<void(UI_DialogResult, const std::string&)> resultAction) {
    PrefabDB* db = DB();
    if (!db) return;
    if (auto* go = PlacePopup(db->genericTextInputPopup))
        if (auto* p = go->GetComponent<UI_GenericTextInputPopup>())
            p->InitFromController(title, origText, maxChars, std::move(resultAction));
}

void UI_GenericSetup::AddInfoPopup(GenericInfoType type, const std::string& title, const std::string& info,
                                   float timeSeconds) {
    PrefabDB* db = DB();
    if (!db) return;
    if (auto* go = PlacePopup(db->genericInfoPopup))
        if (auto* p = go->GetComponent<UI_GenericInfoPopup>()) p->InitFromController(type, title, info, timeSeconds);
}

// AddPermissionPopup, AddIAPOfferOverlayEmpty, ShowStoryline and AddNewGameFeaturePopup raise popups of
// the backend, the economy and progression: each is defined in its popup's own .cpp file, so that
// foundation includes none of their types.

namespace {
// Like DestroyActiveUnder but with the deferred Destroy, so a popup may be closed from its own
// button handler and still exist until that handler returns.
template <class T>
void DestroyActivePopups(eng::Transform* under) {
    std::vector<eng::Ref<eng::GameObject>> found;
    for (auto* p : under->gameObject()->GetComponentsInChildren<T>()) found.emplace_back(p->gameObject());
    for (auto& g : found)
        if (g) eng::Destroy(g.Get());
}
}  // namespace

void UI_GenericSetup::ShowPurchaseSuccessPopup(bool show) {
    if (!show) {
        // Searches the whole screen rather than the container, because PlacePopup may have put the
        // popup directly on the screen.
        DestroyActivePopups<UI_PurchaseSuccessPopup>(Parent());
        return;
    }
    if (PrefabDB* db = DB()) PlacePopup(db->purchasing_purchasedPopup);
}

// errorText matters only when showing; hiding removes the popups found by type, so no reference to
// them is kept.
void UI_GenericSetup::ShowPurchaseFailedPopup(bool show, const std::string& errorText) {
    if (!show) {
        DestroyActivePopups<UI_PurchaseFailedPopup>(Parent());
        return;
    }
    PrefabDB* db = DB();
    if (!db) return;
    if (auto* go = PlacePopup(db->purchasing_purchaseFailedPopup))
        if (auto* p = go->GetComponent<UI_PurchaseFailedPopup>()) p->SetErrorText(errorText);
}

// ---- toasts ----

void UI_GenericSetup::UpdateIngameNotifications() {
    if (GameVars::ingameNotifications.empty()) return;
    // Iterates over a copy, so that a toast changing the queue while it is being set up cannot
    // disturb the loop.
    auto queued = GameVars::ingameNotifications;
    // Equal notifications are told apart by how many of them are queued and shown.
    std::vector<IngameNotification> shown = shownNotes;
    // Each queued note strikes out one equal entry of the shown copy, and only unmatched notes are
    // raised. With A, A, B queued and one A shown, the first A is matched, and the second A and B
    // become new toasts.
    for (const auto& note : queued) {
        auto it = FindNote(shown, note);
        if (it != shown.end()) {
            shown.erase(it);
            continue;
        }
        AddIngameNotification(note);
    }
}

void UI_GenericSetup::AddIngameNotification(const IngameNotification& note) {
    PrefabDB* db = DB();
    if (!db) return;
    eng::GameObject* go = PlacePopup(db->genericIngameNotificationPopup);
    // A toast that could not be created is not recorded as shown, so the next Update tries the
    // note again.
    if (!go) return;
    // Recorded before the toast is initialised, so that a RemoveIngameNotification call during its
    // setup already finds the entry.
    shownNotes.push_back(note);
    if (auto* toast = go->GetComponent<UI_IngameNotification>()) toast->InitFromController(this, note);
}

// Takes one equal entry out of each list, which keeps their counts in step. If the note left only
// shownNotes, the next Update would raise it again; if it left only the queue, a later equal note
// would be taken for one already shown.
void UI_GenericSetup::RemoveIngameNotification(const IngameNotification& note) {
    auto& queue = GameVars::ingameNotifications;
    if (auto it = FindNote(queue, note); it != queue.end()) queue.erase(it);
    if (auto it = FindNote(shownNotes, note); it != shownNotes.end()) shownNotes.erase(it);
}
