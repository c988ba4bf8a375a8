/*
 * Converts the whole state through its RECORD list, so an unlisted field is not saved.
 */
#include "foundation/state/SaveState_GameVars.h"

std::string SaveState_GameVars::ToJson() const { return eng::json::ToJson(*this); }

bool SaveState_GameVars::FromJson(std::string_view text) { return eng::json::FromJson(*this, text); }
