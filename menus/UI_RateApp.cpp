/*
 * Counts the calls to Test in the save state until the app is marked as rated, and shows the entry
 * whose numGames equals the new count.
 */
#include "menus/UI_RateApp.h"

#include "bingo/BingoLinks.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "menus/InfoItemDefs.h"

std::vector<const RateAppItem*> UI_RateApp::Entries() {
    std::vector<const RateAppItem*> entries;
    // Names are not filtered, so an index here matches the position in rateAppItems. Callers must
    // check each entry for null.
    if (const GlobalDatabase* db = GlobalDatabase::Get())
        for (const std::string& name : db->rateAppItems) entries.push_back(DefLibrary<RateAppItem>::Find(name));
    return entries;
}

void UI_RateApp::Test() {
    SaveState_RateApp& rate = GameVars::saveState.rateApp;
    if (rate.beenRated) return;
    rate.numRateAppStarts += 1;
    const auto entries = Entries();
    int last = -1;
    // There is no early exit, so the last match wins: with numGames of 5, 10 and 10, a count of 10
    // picks index 2.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->numGames == rate.numRateAppStarts) last = static_cast<int>(i);
    if (last >= 0) Show(last);
}

void UI_RateApp::Show(int entryIndex) {
    const auto entries = Entries();
    if (entryIndex < 0 || entryIndex >= static_cast<int>(entries.size()) || !entries[static_cast<size_t>(entryIndex)])
        return;
    const RateAppItem& entry = *entries[static_cast<size_t>(entryIndex)];
    const StorylineNode* templateNode = rateAppNode.Get();
    BingoLinks* links = Links();
    UI_GenericSetup* ui = links ? links->genericUI.Get() : nullptr;
    if (!templateNode || !ui) return;
    // The texts go into a clone, so the authored template stays unchanged for the next prompt.
    StorylineNode node = templateNode->Clone();
    node.SetTitleText(entry.title);
    node.ResetBodyText();
    node.AddBodyTextLine(entry.info);
    ui->ShowStoryline(
        node, [] {}, "");
}

BingoLinks* UI_RateApp::Links() { return BingoLinks::Inst(); }
