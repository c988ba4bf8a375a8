#pragma once
#include <cstdint>
#include <string>

#include "platform/io/Json.h"

// A special date of the calendar kept in the global database.
struct CalendarSpecialDate {
    std::string description;
    int year = 0;
    int month = 0;
    int day = 0;
    int64_t timeUnix = 0;
    std::string dateTimeDisplay;
    RECORD(CalendarSpecialDate, description, year, month, day, timeUnix, dateTimeDisplay)

    // description + " : " + dateTimeDisplay
    std::string ToString() const { return description + " : " + dateTimeDisplay; }
    CalendarSpecialDate Clone() const { return *this; }
};
