/*
 * Fills the notice from the required game version when the panel is set up, and passes a button
 * press on to GameVars with this panel's own source label.
 */
#include "economy/Inventory_LatestVersion.h"

#include <string>

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/GameVersionDef.h"

void Inventory_LatestVersion::InitFromController() {
    eng::Ref<Inventory_LatestVersion> self(this);
    if (auto* b = buttonerOK.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OKPressed();
        };
    const GameVersionDef& version = GameVars::requiredGameVersion;
    // The upload time is a DateTime in its binary form, not Unix seconds, so it needs FromBinary.
    const eng::DateTime uploaded = eng::DateTime::FromBinary(version.dateTimeUploaded);
    if (auto* t = releaseNotesText.Get())
        t->text = "Version " + std::to_string(version.versionNumber) + " (" + KXUtils::ShortDateString(uploaded) +
                  ")\n\n" + version.releaseNotes;
}

void Inventory_LatestVersion::OKPressed() { GameVars::NewVersionPressed(false, "inventory_latest"); }
