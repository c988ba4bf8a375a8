#pragma once

// Error kinds of the backend client. 400 is the HTTP code of a request that never reached the
// backend: the only error the retrying writers resend by themselves.
enum class PlayFabHelperError { ServiceNotAvailable = 400 };
