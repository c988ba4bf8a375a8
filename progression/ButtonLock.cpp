/*
 * Shows a feature button as locked or open according to its unlock definition. RefreshLock tests
 * the definition and sets the button, lock object and text to match; it runs at start and after
 * the unlock-all key. A tap starts a coroutine that shows the storyline, with canClickStoryline
 * keeping a second popup from opening.
 */
#include "progression/ButtonLock.h"

#include "foundation/core/DefLibrary.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "progression/FeaturesSys.h"
#include "progression/StorylineNode.h"
#include "progression/UnlocksDB.h"

void ButtonLock::RefreshLock() {
    if (unlockDefinition.empty()) return;
    const UnlocksDB* db = UnlocksDB::Get();
    const UnlockDef* def = db ? db->GetUnlockDef(unlockDefinition) : nullptr;
    if (!def) {
        eng::Log::Error("ButtonLock: no unlock definition '" + unlockDefinition + "'; the lock does nothing");
        return;
    }
    // Tested before the state is read, so the button reflects a feature that opens just now.
    FeaturesSys::TryTestUnlock(*def);
    const bool open = FeaturesSys::IsFeatureUnlocked(def->uniqueID);
    if (auto* button = buttonToDisable.Get()) button->SetEnabled(open);
    if (auto* lock = unlockGO.Get()) lock->SetActive(!open);
    if (!open)
        if (auto* text = infoText.Get()) text->text = def->GetLockInfoText();
}

namespace {
// Key codes of letters are their lower-case characters.
constexpr auto kUnlockAllKey = static_cast<eng::KeyCode>('u');
}  // namespace

void ButtonLock::Update() {
    if (!eng::Input::GetKeyDown(kUnlockAllKey)) return;
    if (const UnlocksDB* db = UnlocksDB::Get()) db->UnlockAll();
    RefreshLock();
}

void ButtonLock::OnPointerClick(const eng::PointerEventData&) {
    if (!canClickStoryline) return;
    const StorylineNode* node = DefLibrary<StorylineNode>::Find(storylineInfo);
    if (!node || !genericUI) return;
    // Cleared before the coroutine starts; ShowInfoCR sets it again when the popup ends.
    canClickStoryline = false;
    StartCoroutine(ShowInfoCR(*node));
}

// Taken by value, so the coroutine owns its node while suspended.
eng::Routine ButtonLock::ShowInfoCR(StorylineNode node) {
    if (auto* g = genericUI.Get()) {
        eng::Routine popup = g->ShowStoryline(std::move(node), std::string());
        co_await std::move(popup);
    }
    canClickStoryline = true;
}
