/*
 * Maps a voucher script's JSON answer onto two strings.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"

// Result of "Client_EncodeVoucherString" and "Client_DecodeVoucherString".
struct EncodeVoucherStringResponse {
    std::string error;
    // A decoded text comes back in this field too.
    std::string encodedString;
    RECORD(EncodeVoucherStringResponse, error, encodedString)
};
