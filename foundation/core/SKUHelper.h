#pragma once

// What kind of build is running. Code asks these instead of testing the platform. This is the
// final Android build.
class SKUHelper {
public:
    static bool debugTest_GooglePlay;
    static bool debugTest_iOS;

    static bool IsPC() { return false; }
    static bool IsMac() { return false; }
    static bool IsEditor() { return false; }
    static bool IsFinal() { return true; }
    static bool IsMobile() { return true; }
    static bool IsGooglePlay() { return true; }
    // Only a development build can pretend to be iOS.
    static bool IsIOS() { return !IsFinal() && debugTest_iOS; }
};
