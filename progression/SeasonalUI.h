#pragma once
#include "platform/engine/GameObject.h"
#include "progression/SeasonalUIOverlay.h"

// Switches on the decoration of the season of the server date when its screen starts. The
// decoration never catches touches, so it cannot block the screen's buttons.
class SeasonalUI : public eng::Behaviour {
public:
    // The last computed season, shared by every SeasonalUI.
    static SeasonalUIOverlay activeSeason;

    eng::Ref<eng::GameObject> overlay_xmas;
    eng::Ref<eng::GameObject> overlay_valentines;
    eng::Ref<eng::GameObject> overlay_easter;
    eng::Ref<eng::GameObject> overlay_halloween;

    void Start() override;

    // d is the day of the year, 1 to 366, compared with fixed days of a leap year.
    static SeasonalUIOverlay GetSeasonForDayOfYear(int d);
    // The season of the server clock's current date, with two log lines.
    static SeasonalUIOverlay GetCurrentSeason();

private:
    eng::GameObject* OverlayOf(SeasonalUIOverlay season) const;
};
