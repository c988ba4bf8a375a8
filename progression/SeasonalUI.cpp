/*
 * Derives a season from the day of the year on the server clock and shows the matching decoration.
 * Start stores the result in the shared activeSeason, hides the assigned overlays and then
 * switches on the one that fits, if there is one.
 */
#include "progression/SeasonalUI.h"

#include <string>

#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"

SeasonalUIOverlay SeasonalUI::activeSeason = SeasonalUIOverlay::None;

namespace {
const ResetRegistry::Keep kept{"SeasonalUI", SeasonalUI::activeSeason};

// Days of the year of the reference dates in the leap year 2020.
constexpr int kDec1 = 336;
constexpr int kFeb7 = 38;
// From March on, a common year reaches each day number one date later: day 92 is April 1 in a leap
// year and April 2 otherwise.
constexpr int kApr1 = 92;
constexpr int kOct25 = 299;
}  // namespace

// Both ends of each window count: Halloween is 299 to 314, Easter 92 to 122, Valentines 38 to 53
// and Xmas 306 to 366. The order of the tests matters, because days 306 to 314 lie in two windows:
// Halloween is tested first, so Xmas really begins on day 315.
SeasonalUIOverlay SeasonalUI::GetSeasonForDayOfYear(int d) {
    if (d >= kOct25 && d <= kOct25 + 15) return SeasonalUIOverlay::Halloween;
    if (d >= kApr1 && d <= kApr1 + 30) return SeasonalUIOverlay::Easter;
    if (d >= kFeb7 && d <= kFeb7 + 15) return SeasonalUIOverlay::Valentines;
    if (d >= kDec1 - 30 && d < 367) return SeasonalUIOverlay::Xmas;
    return SeasonalUIOverlay::None;
}

SeasonalUIOverlay SeasonalUI::GetCurrentSeason() {
    const int day = GameVars::GetServerDateTimeNow().DayOfYear();
    eng::Log::Info("Day of year " + std::to_string(day));
    const SeasonalUIOverlay season = GetSeasonForDayOfYear(day);
    eng::Log::Info(std::string("Current season ") + ToString(season));
    return season;
}

eng::GameObject* SeasonalUI::OverlayOf(SeasonalUIOverlay season) const {
    switch (season) {
        case SeasonalUIOverlay::Xmas: return overlay_xmas.Get();
        case SeasonalUIOverlay::Valentines: return overlay_valentines.Get();
        case SeasonalUIOverlay::Easter: return overlay_easter.Get();
        case SeasonalUIOverlay::Halloween: return overlay_halloween.Get();
        case SeasonalUIOverlay::None: break;
    }
    return nullptr;
}

void SeasonalUI::Start() {
    activeSeason = GetCurrentSeason();
    // Hides the overlays first, so one left active in the scene does not show out of season.
    for (auto* overlay : {overlay_xmas.Get(), overlay_valentines.Get(), overlay_easter.Get(), overlay_halloween.Get()})
        if (overlay) overlay->SetActive(false);
    eng::GameObject* shown = OverlayOf(activeSeason);
    // Reached with null when there is no season or its overlay is not assigned; the screen then
    // stays undecorated.
    if (!shown) return;
    shown->SetActive(true);
    for (auto* image : shown->GetComponentsInChildren<eng::Image>(true)) image->raycastTarget = false;
    for (auto* image : shown->GetComponentsInChildren<eng::RawImage>(true)) image->raycastTarget = false;
}
