#pragma once
#include <string>

namespace svc {

// The device the game runs on. A desktop has no secure settings provider, so the device id is a
// random one made on first use and kept in the data folder: the same data folder is the same
// device. The environment variable TOLLYMERE_DEVICE_ID, when set, is used instead.
class Device {
public:
    // Sixteen lower-case hexadecimal characters, like a phone's "android_id".
    static std::string UniqueIdentifier();
    static std::string Model();            // "Desktop Linux"
    static std::string OperatingSystem();  // the kernel's name and release
    // Forgets the id read for the data folder, so the next call reads it again (tests).
    static void ResetForTests();
};

}  // namespace svc
