#pragma once
#include <cstdint>
#include <string>

#include "platform/io/DateTime.h"
#include "platform/io/Json.h"

// A saved date. Only the 64-bit date value is written; the date itself is what the game uses.
class SerializableDateTime {
public:
    // Refreshed from the date whenever the record is written, so a local date is stored for the
    // time zone in force at the save.
    mutable int64_t dateTimeLong = 0;

    SerializableDateTime() = default;
    SerializableDateTime(eng::DateTime date) { Set(date); }
    operator eng::DateTime() const { return dateTime_; }

    void Set(int64_t binary);
    void Set(eng::DateTime date);
    eng::DateTime Get() const { return dateTime_; }
    // "<date text> : <64-bit value>"
    std::string ToString() const;

    void OnBeforeWrite() const { dateTimeLong = dateTime_.ToBinary(); }
    void OnAfterRead() { dateTime_ = eng::DateTime::FromBinary(dateTimeLong); }
    RECORD(SerializableDateTime, dateTimeLong)

private:
    eng::DateTime dateTime_;
};
