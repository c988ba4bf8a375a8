/*
 * Saves a list of guid strings, in order and without filtering duplicates.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

struct SaveData_NotesRead {
    std::vector<std::string> guids;
    RECORD(SaveData_NotesRead, guids)
};
