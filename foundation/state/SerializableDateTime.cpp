/*
 * Keeps the 64-bit value and the date in step: either Set writes both, deriving one from the
 * other.
 */
#include "foundation/state/SerializableDateTime.h"

void SerializableDateTime::Set(int64_t binary) {
    dateTimeLong = binary;
    dateTime_ = eng::DateTime::FromBinary(binary);
}

void SerializableDateTime::Set(eng::DateTime date) {
    dateTime_ = date;
    dateTimeLong = date.ToBinary();
}

std::string SerializableDateTime::ToString() const {
    return dateTime_.ToString() + " : " + std::to_string(dateTime_.ToBinary());
}
