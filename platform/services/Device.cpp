/*
 * Finds or makes the device id and describes the host system. The id comes from the environment
 * variable, then the in-memory cache, then the file device-id in the data folder, and only then
 * from a random generator; a new one is written back to that file.
 */
#include "platform/services/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"

namespace svc {

namespace {

struct Cached {
    std::string dataPath;
    std::string id;
};

Cached& Cache() {
    static Cached cached;
    return cached;
}

bool IsDeviceId(const std::string& text) {
    if (text.size() != 16) return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::string MakeId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

std::string Device::UniqueIdentifier() {
    // Checked on each call before the cache, and neither validated nor stored; an empty value
    // counts as unset.
    if (const char* forced = std::getenv("TOLLYMERE_DEVICE_ID"); forced && *forced) return forced;
    Cached& cache = Cache();
    const std::string dataPath = eng::Application::persistentDataPath();
    // The path is part of the key, so switching data folders reads or makes another id.
    if (!cache.id.empty() && cache.dataPath == dataPath) return cache.id;

    const std::filesystem::path file = std::filesystem::path(dataPath) / "device-id";
    std::string id;
    if (auto text = eng::Files::ReadText(file)) {
        // Trims trailing whitespace such as a final newline, which would fail the exact length
        // test.
        id = *text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (!IsDeviceId(id)) {
            eng::Log::Warning("Device: the stored device id is not valid; making a new one");
            id.clear();
        }
    }
    if (id.empty()) {
        id = MakeId();
        eng::Files::CreateDirectories(dataPath);
        if (!eng::Files::WriteAtomic(file, id))
            eng::Log::Warning("Device: could not keep the device id; the next start is a new device");
    }
    // Cached even when the write failed, so later calls in this run don't make yet another id.
    cache = {dataPath, id};
    return id;
}

std::string Device::Model() { return "Desktop Linux"; }

std::string Device::OperatingSystem() {
    utsname info{};
    if (uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release;
}

void Device::ResetForTests() { Cache() = {}; }

}  // namespace svc
