/*
 * Moves between screens and overlays through static state. StartScreen pushes the current name if
 * asked and starts LoadScreenCR, which updates the names before the load and puts them back if it
 * fails; PopScreen takes a name off the back stack and goes the same way. Overlays use two
 * parallel stacks, scene name and owner, which grow on opening and shrink in PopOverlay.
 * canPressButton is the gate: while it is false, new screens, back steps and new overlays are
 * refused.
 */
#include "foundation/ui/GlobalUIController.h"

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/UILoader.h"
#include "foundation/ui/UI_OverlayLoader.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::string GlobalUIController::screenName = GlobalUIController::titleScreenName;
std::vector<std::string> GlobalUIController::screenList;
std::vector<std::string> GlobalUIController::screenStack;
std::vector<std::string> GlobalUIController::overlayStack;
std::vector<eng::Ref<UI_Screen_Base>> GlobalUIController::overlayOwnerStack;
eng::Ref<UI_Screen_Base> GlobalUIController::ownerScreen;
bool GlobalUIController::canPressButton = true;
eng::AsyncOp GlobalUIController::asyncLoad;

namespace {
const ResetRegistry::Entry resets{"GlobalUIController", &GlobalUIController::ResetState};
}  // namespace

// A static added above needs a line here too, or its old value would survive a restart within the
// process.
void GlobalUIController::ResetState() {
    screenName = titleScreenName;
    screenList.clear();
    screenStack.clear();
    overlayStack.clear();
    overlayOwnerStack.clear();
    ownerScreen.Reset();
    canPressButton = true;
    asyncLoad.reset();
}

namespace {
// Inactive or disabled loaders do not count, and StartScreen refuses to load without an active
// one.
bool AnyActiveLoader() {
    for (auto* loader : eng::FindObjectsOfType<UILoader>())
        if (loader->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void GlobalUIController::StartScreen(const std::string& name, bool pushScreen) {
    ScreenTransfer::hasComeFromUI = true;
    if (!canPressButton) return;
    if (pushScreen) screenStack.push_back(screenName);
    if (!AnyActiveLoader()) {
        eng::Log::Error("error b is null");
        return;
    }
    CoroutineManager::Inst()->StartCoroutine(LoadScreenCR(name, pushScreen));
}

// The name is taken by value because the routine goes on running after the caller's string may be
// gone.
eng::Routine GlobalUIController::LoadScreenCR(std::string name, bool pushed) {
    std::string previous = screenName;
    screenList.push_back(name);
    screenName = name;
    // The single load drops every open overlay with the screen; their entries would otherwise be
    // popped later for overlays that no longer exist.
    overlayStack.clear();
    overlayOwnerStack.clear();
    ownerScreen.Reset();
    eng::AsyncOp op = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Single);
    op->allowSceneActivation = true;
    asyncLoad = op;
    canPressButton = false;
    co_await op;
    if (op->failed()) {
        // The old screen is still there: leave the navigation as it was before the request.
        eng::Log::Error("Screen '" + name + "' could not be loaded; staying on '" + previous + "'");
        // The lists may have been cleared during the wait, for example by ResetState, so each pop
        // checks first.
        if (!screenList.empty() && screenList.back() == name) screenList.pop_back();
        screenName = previous;
        // pushed tells whether this request added a back entry; popping without it would drop an
        // older screen's entry.
        if (pushed && !screenStack.empty()) screenStack.pop_back();
    }
    canPressButton = true;
}

void GlobalUIController::PopScreen() {
    if (screenStack.empty()) {
        eng::Log::Warning("PopScreen with an empty back stack");
        return;
    }
    // Copied, because the pop below destroys the string held in the stack.
    std::string name = screenStack.back();
    if (!canPressButton) return;  // the ignored request keeps its entry
    screenStack.pop_back();
    // False keeps the screen being left off the back stack. Going back from B to A would otherwise
    // push B, and the next step back would return to B.
    StartScreen(name, false);
}

void GlobalUIController::PushScreenName(const std::string& name) { screenStack.push_back(name); }

void GlobalUIController::ResetStack(const std::string& firstScreenName) {
    screenStack.clear();
    screenStack.push_back(firstScreenName);
}

std::string GlobalUIController::GetPreviousScreenName() {
    // The last entry is the newest screen, so the previous one is second from the end: for A, B, C
    // it is B.
    if (screenList.size() < 2) return "";
    return screenList[screenList.size() - 2];
}

void GlobalUIController::StartOverlayDontCallThisDirectly(const std::string& name, UI_Screen_Base* owner) {
    if (owner) owner->gameObject()->SetActive(false);
    if (!canPressButton) return;
    ScreenTransfer::hasComeFromUI = true;
    ownerScreen = owner;
    // Pushed even when the owner is null, so this stack stays level with overlayStack and one
    // PopOverlay removes a matching pair.
    overlayOwnerStack.emplace_back(owner);
    overlayStack.push_back(name);
    canPressButton = false;
    auto* go = eng::GameObject::Create("UI_OverlayLoader");
    go->AddComponent<UI_OverlayLoader>()->Init(name);
}

void GlobalUIController::PopOverlay() {
    if (overlayOwnerStack.empty()) {
        ownerScreen.Reset();
    } else {
        ownerScreen = overlayOwnerStack.back();
        overlayOwnerStack.pop_back();
    }
    if (overlayStack.empty()) {
        eng::Log::Warning("PopOverlay with no open overlay");
        return;
    }
    std::string name = overlayStack.back();
    overlayStack.pop_back();
    eng::SceneManager::UnloadSceneAsync(name);
    eng::Resources::UnloadUnusedAssets();
    // The owner may be null or already destroyed. Otherwise it is activated first, so
    // OverlayPopped runs after its object has been switched back on.
    if (UI_Screen_Base* owner = ownerScreen.Get()) {
        owner->gameObject()->SetActive(true);
        owner->OverlayPopped(name);
    }
}
