/*
 * Builds the stats overlay as a flat list of rows. Setup runs from the callback given to
 * LoginStart and adds the labelled counters first, then the fixed rows. Numbers are turned into
 * text and passed to the string overload of AddStat, which instantiates a row under itemsParent.
 * Rows are only appended, so call order is display order and a second run of the setup would list
 * everything twice.
 */
#include "menus/UI_Stats.h"

#include <charconv>
#include <variant>

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "menus/UI_StatsItem.h"
#include "platform/io/DateTime.h"

void UI_Stats::Start() {
    eng::Ref<UI_Stats> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Stats::StartPostPlayfab() {
    GenerateOverlayLoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    AddAllWithDisplayNameAttribute();
    auto& state = GameVars::saveState;
    AddStat("First Play Time ", state.progress.GetFirstUseDate().ToString());
    AddStat("Stats Version ", state.stats.versionNumber);
    AddStat("Build Version ", state.stats.gameBuildNumber);
    AddStat("Last Reset ", eng::DateTime::FromBinary(state.stats.last_reset_time_binary).ToString());
    const AppsFlyerData& a = GameVars::appsFlyerData;
    AddStat("Attribution Id", a.id);
    AddStat("Attribution Host", a.host);
    AddStat("Attribution Conversion Data", a.conversionDataString);
    AddStat("Attribution Conversion Error", a.conversionDataError);
    AddStat("Attribution App Open", a.onAppOpenAttribution);
    AddStat("Attribution Message", a.conversionData.af_message);
    AddStat("Attribution Conversion Status", a.conversionData.af_status);
    AddStat("Attribution First Launch", std::string(a.conversionData.is_first_launch ? "True" : "False"));
    AddStat("Attribution Status", a.status);
}

void UI_Stats::AddAllWithDisplayNameAttribute() {
    const SaveState_Stats& stats = GameVars::saveState.stats;
    for (const SaveState_Stats::Counter& c : SaveState_Stats::Counters()) {
        // The flag sits on the counter after the gap, so the spacer must go in before that
        // counter's own row.
        if (c.addSpacer) AddSpacer();
        // Each counter holds a pointer to a member of the statistics record. Visiting it reads
        // that field, and the field's type picks the AddStat overload.
        std::visit([&](auto member) { AddStat(c.label, stats.*member); }, c.member);
    }
}

void UI_Stats::AddStat(const std::string& label, int value) { AddStat(label, std::to_string(value)); }

// FloatText is used because std::to_string would print 12.5 as 12.500000.
void UI_Stats::AddStat(const std::string& label, float value) { AddStat(label, FloatText(value)); }

void UI_Stats::AddStat(const std::string& label, const std::string& value) {
    eng::Transform* parent = itemsParent.Get();
    // Without a parent nothing is instantiated, so no stray row is left in the scene.
    eng::GameObject* go = parent ? eng::Instantiate(itemScenePrefab) : nullptr;
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    if (auto* item = go->GetComponent<UI_StatsItem>()) {
        if (auto* n = item->nameText.Get()) n->text = label;
        if (auto* v = item->valueText.Get()) v->text = value;
    }
}

void UI_Stats::AddSpacer() {
    eng::Transform* parent = itemsParent.Get();
    eng::GameObject* go = parent ? eng::Instantiate(spacerScenePrefab) : nullptr;
    if (go) KXUtils::SetTransformParentAndReset(go->transform(), parent);
}

std::string UI_Stats::FloatText(float value) {
    char buffer[32];
    // With no format or precision given, to_chars writes the shortest round-trip text and ignores
    // the locale, so 0.1f gives "0.1". It adds no terminating zero, which is why the string is
    // built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
