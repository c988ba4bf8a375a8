#pragma once
#include "platform/io/Json.h"

// The title data "DataVersioning": a new statistics version resets the saved statistics.
struct DataVersioning {
    int statsVersion = 0;
    RECORD(DataVersioning, statsVersion)
};
