#pragma once
#include <memory>
#include <string>

#include "platform/services/backend/LocalServer.h"

// The embedded backend the game talks to on this machine: a store in the data folder, seeded from
// the authored content, put behind the backend client at start-up.
class LocalBackend {
public:
    // Opens <dataDir>/local-backend/backend.db, or backend.db in TOLLYMERE_BACKEND_DIR when that is
    // set (creating the folder), seeded from
    // content/backend/seed.json, puts it behind the client and installs the other services' local
    // stand-ins joined to it. The title identifier setting is TOLLYMERE_TITLE_ID when set, else the
    // seed's "titleId"; the store's receipt key is TOLLYMERE_STORE_SIGNING_KEY when set; the ad and attribution
    // settings are read as MaxSDKHandler and AppsFlyerController say. False when
    // the store could not be kept on disk (an in-memory one stands in; see Problem).
    static bool Open(const std::string& dataDir);
    // Why the last Open could not give this player their store: one line naming the file and the
    // reason (the store cannot be opened, read or written, or the kept device id is not the
    // game's). The other services are then not installed and the start must stop. Empty otherwise.
    static const std::string& Problem();
    // The backend opened last; none before Open.
    static std::shared_ptr<svc::backend::LocalServer> Server();
    // Takes the client off the store and closes it.
    static void Close();
};
