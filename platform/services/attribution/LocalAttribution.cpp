/*
 * Imitates an install-attribution client: it keeps what it is given and answers with scripted or
 * hand-made reports. RequestConversionData, GenerateStoreLink and ReportAppOpenAttribution all
 * pass a small function to Report, which queues it and later runs it against the current
 * callbacks. Start has to come before RequestConversionData, or the request gets no answer.
 */
#include "platform/services/attribution/LocalAttribution.h"

#include "platform/engine/Log.h"
#include "platform/services/MaskSecret.h"
#include "platform/services/ServiceSlot.h"

namespace svc::attribution {

namespace {
ServiceSlot<Attribution>& Slot() {
    static ServiceSlot<Attribution> slot([] { return std::make_shared<LocalAttribution>(); });
    return slot;
}
}  // namespace

Attribution& Attribution::Current() { return Slot().Current(); }
void Attribution::Install(std::shared_ptr<Attribution> attribution) { Slot().Install(std::move(attribution)); }

LocalAttribution::LocalAttribution() = default;
LocalAttribution::~LocalAttribution() = default;

void LocalAttribution::ScriptConversion(ConversionOutcome outcome, int times) {
    // There is a single kind of request, so the outcomes share one key, the same one
    // RequestConversionData draws with.
    script_.Add("", std::move(outcome), times);
}

void LocalAttribution::SetDeveloperKey(const std::string& developerKey) {
    developerKey_ = developerKey;
    eng::Log::Info("Local attribution: developer key " + MaskSecret(developerKey));
}

void LocalAttribution::Start(AttributionCallbacks callbacks) {
    // A second Start replaces the callbacks, also for reports already waiting.
    callbacks_ = std::move(callbacks);
    started_ = true;
}

// Reports reach only a started client, with the callbacks it has when the report arrives.
void LocalAttribution::Report(std::function<void(const AttributionCallbacks&)> report) {
    later_.Post([this, report = std::move(report)] {
        // Checked on delivery rather than on posting: a store link generated before Start still
        // arrives if Start runs before the queued step does.
        if (started_) report(callbacks_);
    });
}

void LocalAttribution::RequestConversionData() {
    // Counted before the check, so requests made too early show in ConversionRequests() although
    // they use up no scripted outcome.
    ++conversionRequests_;
    if (!started_) {
        eng::Log::Warning("Local attribution: conversion data asked for before the client started");
        return;
    }
    ConversionOutcome outcome = script_.Next("").value_or(ConversionOutcome::Present(kOrganicReply));
    // The outcome has been drawn already, so a Hold answers nothing for this request and the next
    // request moves on.
    if (outcome.kind == ConversionOutcome::Kind::Hold) return;
    Report([outcome](const AttributionCallbacks& c) {
        if (outcome.kind == ConversionOutcome::Kind::Error) {
            if (c.onConversionDataFail) c.onConversionDataFail(outcome.text);
        } else if (c.onConversionData) {
            c.onConversionData(outcome.text);
        }
    });
}

void LocalAttribution::GenerateStoreLink(const std::string& link) {
    Report([link](const AttributionCallbacks& c) {
        if (c.onOpenStoreLinkGenerated) c.onOpenStoreLinkGenerated(link);
    });
}

void LocalAttribution::ReportAppOpenAttribution(const std::string& attribution) {
    Report([attribution](const AttributionCallbacks& c) {
        if (c.onAppOpenAttribution) c.onAppOpenAttribution(attribution);
    });
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    events_.push_back({name, values});
}

}  // namespace svc::attribution
