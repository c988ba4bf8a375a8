/*
 * Waits out a delay, then walks a list of unread ids taken once, awaiting each popup before the
 * next, and finally prunes the viewed ids.
 */
#include "progression/NewGameFeaturesUpdater.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "progression/NewGameFeaturesSys.h"

eng::Routine NewGameFeaturesUpdater::ShowNewFeaturesCR() {
    if (GameVars::saveState.progress.numGamesPlayed <= 4) co_return;
    co_await eng::WaitForSeconds(2);
    const std::vector<std::string> unread = NewGameFeaturesSys::GetUnreadFeatures();
    for (const std::string& id : unread) {
        eng::Log::Info("not viewed new feature " + id);
        const NewGameFeatureAsset* asset = NewGameFeaturesSys::GetAssetByID(id);
        auto* g = genericUI.Get();
        if (!asset || !g) continue;
        eng::Routine notice = g->AddNewGameFeaturePopup(asset->newFeatureInfo);
        co_await std::move(notice);
        // Marked only after the popup's routine has finished; an id skipped above stays unread for
        // another screen.
        NewGameFeaturesSys::SetIDHasBeenViewed(id);
    }
    NewGameFeaturesSys::RemoveOldIDs();
}
