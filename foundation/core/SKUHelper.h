#pragma once

// What kind of build is running. Code asks these instead of testing the platform. By default this
// is the final Android build; configured with TOLLYMERE_DEVELOPMENT it is a development build of
// it, which shows the debug overlay and may pretend to be iOS.
class SKUHelper {
public:
    enum class BuildKind { Final, Development };

    static bool debugTest_GooglePlay;
    static bool debugTest_iOS;

    static bool IsPC() { return false; }
    static bool IsMac() { return false; }
    static bool IsEditor() { return false; }
    static bool IsFinal() { return buildKind_ == BuildKind::Final; }
    static bool IsMobile() { return true; }
    static bool IsGooglePlay() { return true; }
    // Only a development build can pretend to be iOS.
    static bool IsIOS() { return !IsFinal() && debugTest_iOS; }

    static BuildKind GetBuildKind() { return buildKind_; }
    // The kind this program was built as.
    static BuildKind BuiltKind();
    // Tests switch the kind; SetBuildKind(BuiltKind()) puts it back.
    static void SetBuildKind(BuildKind kind) { buildKind_ = kind; }

private:
    static BuildKind buildKind_;
};
