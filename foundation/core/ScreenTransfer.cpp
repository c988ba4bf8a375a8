/*
 * Holds the values that one screen leaves for the next as process-wide statics. The sender writes
 * them before the switch and the receiver reads them afterwards; reading doesn't consume them, so
 * a value stays until it is overwritten, cleared or reset. The screen-switch parameter is a single
 * text slot that the text and number setters share, so the later call wins.
 */
#include "foundation/core/ScreenTransfer.h"

#include <charconv>

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Log.h"

bool ScreenTransfer::hasComeFromUI = false;
std::string ScreenTransfer::screenSwitchParameter0;
std::vector<PowerupType> ScreenTransfer::powerupTypesSelected;
std::string ScreenTransfer::viewProfilePlayerID;
int ScreenTransfer::creatureItemIndex = 0;
std::string ScreenTransfer::albumInventoryItemID;
int ScreenTransfer::pictureIndex = 0;
HelpPageType ScreenTransfer::helpPage = HelpPageType::None;
int ScreenTransfer::amtQuestCurrencyWon = 0;
std::string ScreenTransfer::inventoryItemIDToPerformActionOn;
bool ScreenTransfer::premium_scratchcards = false;

namespace {
// Copies the values as they are at this point, so it has to stay below the definitions. A new
// static must be added to this list too, or ResetAll leaves it as it was.
const ResetRegistry::Keep kept{"ScreenTransfer",
                               ScreenTransfer::hasComeFromUI,
                               ScreenTransfer::screenSwitchParameter0,
                               ScreenTransfer::powerupTypesSelected,
                               ScreenTransfer::viewProfilePlayerID,
                               ScreenTransfer::creatureItemIndex,
                               ScreenTransfer::albumInventoryItemID,
                               ScreenTransfer::pictureIndex,
                               ScreenTransfer::helpPage,
                               ScreenTransfer::amtQuestCurrencyWon,
                               ScreenTransfer::inventoryItemIDToPerformActionOn,
                               ScreenTransfer::premium_scratchcards};
}  // namespace

void ScreenTransfer::SetParam(const std::string& text) { screenSwitchParameter0 = text; }

void ScreenTransfer::SetParamInt(int value) { screenSwitchParameter0 = std::to_string(value); }

int ScreenTransfer::GetParamInt() {
    const std::string& p = screenSwitchParameter0;
    if (p.empty()) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a" and " 12" give
    // 0 and a warning.
    if (ec != std::errc() || end != p.data() + p.size()) {
        eng::Log::Warning("ScreenTransfer parameter is not a number: '" + p + "'");
        return 0;
    }
    return value;
}

// The other fields keep their values; only a full reset puts them back.
void ScreenTransfer::Clear() {
    screenSwitchParameter0.clear();
    amtQuestCurrencyWon = 0;
}
