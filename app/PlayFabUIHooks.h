#pragma once

// Connects the generic screens to the backend layer: a screen's LoginStart goes through the silent
// in-game login, the backend-error panel reads and retries the writers, and special standard
// buttons send their telemetry event. The game installs it once at start-up.
class PlayFabUIHooks {
public:
    static void Install();
    static void Uninstall();
};
