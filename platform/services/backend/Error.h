#pragma once
#include <map>
#include <string>
#include <vector>

namespace svc::backend {

// Error codes of the backend. The numbers are the backend service's own; the game tests
// InvalidParams, AccountNotFound and UsersAlreadyFriends by number.
enum class ErrorCode : int {
    Success = 0,
    Unknown = 1,
    ConnectionError = 2,
    JsonParseError = 3,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    InvalidEmailAddress = 1005,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    InvalidReceipt = 1021,
    ReceiptAlreadyUsed = 1022,
    ItemNotFound = 1047,
    InvalidVirtualCurrency = 1051,
    WrongVirtualCurrency = 1052,
    WrongPrice = 1053,
    InsufficientFunds = 1059,
    InvalidPushNotificationToken = 1061,
    NoRemainingUses = 1062,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InternalServerError = 1110,
    ServiceUnavailable = 1123,
    UsersAlreadyFriends = 1183,
};

// The name of a code as the backend spells it ("AccountNotFound"); the number as text for a
// code this build does not know.
std::string ErrorName(ErrorCode code);
// The code of a name; Unknown for a name this build does not know.
ErrorCode ErrorFromName(const std::string& name);

// The HTTP status the local backend answers a refusal with. 400 is kept for a request that never
// reached the backend, because the game retries exactly those; a refusal retried forever would
// never end.
int HttpCodeFor(ErrorCode code);
std::string HttpStatusText(int httpCode);

// An error report of the backend client: a request that failed or was refused.
struct Error {
    int httpCode = 0;
    std::string httpStatus;
    ErrorCode error = ErrorCode::Unknown;
    std::string errorMessage;
    std::map<std::string, std::vector<std::string>> errorDetails;
    std::string apiEndpoint;  // "/Client/LoginWithCustomID"

    // One line (plus one line per detail) for the log: endpoint, message and details.
    std::string Report() const;
};

// The errorDetails entry of a ReceiptAlreadyUsed refusal whose receipt was credited to the caller
// itself: {"CreditedTo": ["Caller"]}.
inline constexpr const char* kCreditedToDetail = "CreditedTo";
inline constexpr const char* kCreditedToCaller = "Caller";

// An error report for a refusal with the usual HTTP status of its code.
Error MakeError(ErrorCode code, std::string message, std::string apiEndpoint = "");

}  // namespace svc::backend
