#pragma once

// Where the saved game event stands; saved as its integer value.
enum class GameEventState {
    InitialState = -1,
    Active_NotViewed = 0,
    Active_Viewed = 1,
    Won = 2,
    Lost = 3,
    Claimed = 4,
};
