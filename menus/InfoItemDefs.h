#pragma once
#include <string>
#include <vector>

#include "foundation/core/KXEnum.h"
#include "platform/io/Json.h"

// The records behind the info overlays, each entry its own asset in content/defs/ named in the
// global database's lists.

KX_ENUM(CreditsTitle, (Programming, 0), (Art, 1), (Production, 2), (QualityAssurance, 3), (SpecialThanks, 4),
        (BetaTesting, 5))

struct Roadmap_ItemDef {
    std::string title;
    std::string name;
    RECORD(Roadmap_ItemDef, title, name)
    std::string ToString() const { return title + " : " + name; }
};

struct Credits_ItemDef {
    CreditsTitle title = CreditsTitle::Programming;
    std::string name;
    std::string sprite;
    RECORD(Credits_ItemDef, title, name, sprite)
    std::string ToString() const { return KXEnumToString(title) + " : " + name; }
};

struct RateAppItem {
    int numGames = 0;
    std::string title;
    std::string info;
    std::string thankYou;
    RECORD(RateAppItem, numGames, title, info, thankYou)
    std::string ToString() const { return std::to_string(numGames) + " : " + title; }
};

// What the log viewer uploads: {"log": [...]}.
struct UploadLog {
    std::vector<std::string> log;
    RECORD(UploadLog, log)
};
