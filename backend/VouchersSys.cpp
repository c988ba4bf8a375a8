/*
 * Turns a string into a voucher code and back by calling one of two cloud functions; both entry
 * points share Run and differ only in the function's name.
 */
#include "backend/VouchersSys.h"

#include "backend/EncodeVoucherStringRequest.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"

void VouchersSys::GetEncrypyedVoucher(const std::string& voucherStr, Callback callback) {
    Run(SystemConsts::playfabcloudscript_EncodeVoucherString, voucherStr, std::move(callback));
}

void VouchersSys::GetDecrypyedVoucher(const std::string& voucherStr, Callback callback) {
    Run(SystemConsts::playfabcloudscript_DecodeVoucherString, voucherStr, std::move(callback));
}

void VouchersSys::Run(const char* function, const std::string& voucherStr, Callback callback) {
    EncodeVoucherStringRequest request;
    request.voucherString = voucherStr;
    const std::string name = function;
    PlayFabHelper::ExecuteCloudScript(
        name, request,
        [callback, name](const svc::backend::ExecuteCloudScriptResult& result) {
            EncodeVoucherStringResponse response;
            // A reply that cannot be read is replaced by a fresh response, so nothing half-filled
            // by the failed read reaches the callback.
            if (!PlayFabHelper::ReadFunctionResult(result, response, name)) response = EncodeVoucherStringResponse();
            if (callback) callback(response);
        },
        nullptr);
}
