#pragma once
#include <functional>
#include <string>

#include "backend/EncodeVoucherStringResponse.h"

// The server-side functions that turn a player id into a shareable voucher code and back.
class VouchersSys {
public:
    using Callback = std::function<void(const EncodeVoucherStringResponse&)>;

    // callback hears the function's answer; an answer that is missing or does not read counts
    // as an empty code. A transport error is only logged by the backend client.
    static void GetEncrypyedVoucher(const std::string& voucherStr, Callback callback);
    static void GetDecrypyedVoucher(const std::string& voucherStr, Callback callback);

private:
    static void Run(const char* function, const std::string& voucherStr, Callback callback);
};
