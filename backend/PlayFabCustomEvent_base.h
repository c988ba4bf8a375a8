#pragma once
#include <string>

#include "platform/io/Json.h"

// A telemetry event. Building one fills the fields every event shares; the subclass adds its own.
// Send puts it into the backend client's buffer when its send switch lets it through.
class PlayFabCustomEvent_base {
public:
    int abValue = 0;
    std::string ev;
    int tDays = 0;
    int tHours = 0;
    int tGms = 0;
    int ver = 0;
    std::string pfID;
    int build = 0;
    std::string plat;
    std::string attr;
    RECORD(PlayFabCustomEvent_base, abValue, ev, tDays, tHours, tGms, ver, pfID, build, plat, attr)

    static constexpr int kFormatVersion = 3;

    explicit PlayFabCustomEvent_base(const std::string& eventName);
    virtual ~PlayFabCustomEvent_base() = default;

    virtual bool CanSendToAnalytics() const { return false; }
    virtual bool CanSendToPlayfab() const { return true; }
    virtual void Send();

    // Every field of the event, the shared ones first, as field name to value.
    virtual eng::json::Value ToDictionary() const;

protected:
    // Adds a subclass's own fields (its RECORD) to the shared ones.
    template <class Self>
    eng::json::Value WithOwnFields(const Self& self) const {
        eng::json::Value all = PlayFabCustomEvent_base::ToDictionary();
        eng::json::Value own;
        eng::json::Write(own, self);
        for (auto it = own.begin(); it != own.end(); ++it) all[it.key()] = it.value();
        return all;
    }
};

// An event's own fields join the shared ones in its dictionary.
#define PLAYFAB_EVENT_FIELDS(Type, ...) \
    RECORD(Type, __VA_ARGS__)           \
    eng::json::Value ToDictionary() const override { return WithOwnFields(*this); }
