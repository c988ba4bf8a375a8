#pragma once
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/ChallengeDefinition.h"
#include "progression/ChallengeTypeDef.h"

// The timed challenges: content/defs/ChallengesDB.json. Slot 0 is short, 1 medium, 2 long.
class ChallengesDB : public DBBase<ChallengesDB> {
public:
    static constexpr const char* kTypeName = "ChallengesDB";
    std::vector<ChallengeDefinition> challenge_defs_short;
    std::vector<ChallengeDefinition> challenge_defs_medium;
    std::vector<ChallengeDefinition> challenge_defs_long;
    std::vector<ChallengeDefinition> challenge_initialDefs;  // one per slot, for a fresh game state
    std::vector<ChallengeTypeDef> challenge_TypeDefs;
    RECORD(ChallengesDB, challenge_defs_short, challenge_defs_medium, challenge_defs_long, challenge_initialDefs,
           challenge_TypeDefs)

    // The first type definition of the type; none when there is none.
    const ChallengeTypeDef* GetTypeDefByType(ChallengeType type) const {
        for (const auto& def : challenge_TypeDefs)
            if (def.type == type) return &def;
        return nullptr;
    }
};
