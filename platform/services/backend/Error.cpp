/*
 * Translates backend error codes to and from their names, gives them HTTP statuses and builds
 * error reports from them. MakeError chains the lookups: the code picks the status number, and the
 * number picks the status text. ErrorName and ErrorFromName share one table, so both directions
 * agree on the spelling.
 */
#include "platform/services/backend/Error.h"

#include <utility>

namespace svc::backend {

namespace {

struct CodeName {
    ErrorCode code;
    const char* name;
};

// A code added to the enum needs a row here; without one ErrorName gives its number, and
// ErrorFromName cannot find it.
constexpr CodeName kNames[] = {
    {ErrorCode::Success, "Success"},
    {ErrorCode::Unknown, "Unknown"},
    {ErrorCode::ConnectionError, "ConnectionError"},
    {ErrorCode::JsonParseError, "JsonParseError"},
    {ErrorCode::InvalidParams, "InvalidParams"},
    {ErrorCode::AccountNotFound, "AccountNotFound"},
    {ErrorCode::InvalidTitleId, "InvalidTitleId"},
    {ErrorCode::InvalidEmailAddress, "InvalidEmailAddress"},
    {ErrorCode::AccountAlreadyLinked, "AccountAlreadyLinked"},
    {ErrorCode::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
    {ErrorCode::InvalidFacebookToken, "InvalidFacebookToken"},
    {ErrorCode::AccountNotLinked, "AccountNotLinked"},
    {ErrorCode::InvalidReceipt, "InvalidReceipt"},
    {ErrorCode::ReceiptAlreadyUsed, "ReceiptAlreadyUsed"},
    {ErrorCode::ItemNotFound, "ItemNotFound"},
    {ErrorCode::InvalidVirtualCurrency, "InvalidVirtualCurrency"},
    {ErrorCode::WrongVirtualCurrency, "WrongVirtualCurrency"},
    {ErrorCode::WrongPrice, "WrongPrice"},
    {ErrorCode::InsufficientFunds, "InsufficientFunds"},
    {ErrorCode::InvalidPushNotificationToken, "InvalidPushNotificationToken"},
    {ErrorCode::NoRemainingUses, "NoRemainingUses"},
    {ErrorCode::InvalidRequest, "InvalidRequest"},
    {ErrorCode::NotAuthenticated, "NotAuthenticated"},
    {ErrorCode::NotAuthorized, "NotAuthorized"},
    {ErrorCode::InternalServerError, "InternalServerError"},
    {ErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ErrorCode::UsersAlreadyFriends, "UsersAlreadyFriends"},
};

}  // namespace

std::string ErrorName(ErrorCode code) {
    // The first match in a linear search wins, so codes and names must be unique in the table.
    for (const auto& n : kNames)
        if (n.code == code) return n.name;
    return std::to_string(static_cast<int>(code));
}

ErrorCode ErrorFromName(const std::string& name) {
    for (const auto& n : kNames)
        if (name == n.name) return n.code;
    return ErrorCode::Unknown;
}

// Example: InsufficientFunds gives 409, while WrongPrice has no case of its own and gives 422.
int HttpCodeFor(ErrorCode code) {
    switch (code) {
        case ErrorCode::Success: return 200;
        case ErrorCode::NotAuthenticated:
        case ErrorCode::InvalidFacebookToken: return 401;
        case ErrorCode::NotAuthorized:
        case ErrorCode::InvalidTitleId: return 403;
        case ErrorCode::AccountNotFound:
        case ErrorCode::AccountNotLinked:
        case ErrorCode::ItemNotFound: return 404;
        case ErrorCode::UsersAlreadyFriends:
        case ErrorCode::AccountAlreadyLinked:
        case ErrorCode::LinkedAccountAlreadyClaimed:
        case ErrorCode::ReceiptAlreadyUsed:
        case ErrorCode::InsufficientFunds: return 409;
        case ErrorCode::InternalServerError:
        case ErrorCode::Unknown: return 500;
        case ErrorCode::ServiceUnavailable: return 503;
        // Codes about a request's content, such as InvalidParams, end here, as does any code added
        // without a case.
        default: return 422;
    }
}

std::string HttpStatusText(int httpCode) {
    switch (httpCode) {
        case 200: return "OK";
        case 400: return "ServiceUnavailable";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 409: return "Conflict";
        case 422: return "UnprocessableEntity";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        // A status without a name keeps its number: 418 reads "HTTP 418".
        default: return "HTTP " + std::to_string(httpCode);
    }
}

std::string Error::Report() const {
    // An empty endpoint is shown as "backend" and an empty message as the code's name, so the
    // first line is never blank.
    std::string text = (apiEndpoint.empty() ? std::string("backend") : apiEndpoint) + ": " +
                       (errorMessage.empty() ? ErrorName(error) : errorMessage);
    for (const auto& [key, values] : errorDetails) {
        text += "\n" + key + ": ";
        // Values of one key share a line: key K with values a and b adds "K: a, b".
        for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + values[i];
    }
    return text;
}

Error MakeError(ErrorCode code, std::string message, std::string apiEndpoint) {
    Error e;
    // The status text is derived from httpCode, so the number has to be set first. A caller that
    // changes httpCode afterwards must change httpStatus too.
    e.httpCode = HttpCodeFor(code);
    e.httpStatus = HttpStatusText(e.httpCode);
    e.error = code;
    e.errorMessage = std::move(message);
    e.apiEndpoint = std::move(apiEndpoint);
    return e;
}

}  // namespace svc::backend
