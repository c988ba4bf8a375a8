#pragma once
#include <string>

#include "platform/io/Json.h"

// Parameter of "Client_EncodeVoucherString" and "Client_DecodeVoucherString".
struct EncodeVoucherStringRequest {
    std::string voucherString;
    RECORD(EncodeVoucherStringRequest, voucherString)
};
