/*
 * One notification as a title and body, readable and writable as JSON.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"

struct IngameNotification {
    std::string title;
    std::string body;
    RECORD(IngameNotification, title, body)
};
