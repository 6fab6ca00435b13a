// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/environment.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::qt {
namespace {

bool prepared = false;
bool busNamed = false;
std::string privateRuntime;  // empty unless made here

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsSocket(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// A bus address's value: every byte but the few it allows as they are, escaped as %XX.
std::string AddressValue(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || c == '-' ||
            c == '_' || c == '/' || c == '.' || c == '\\' || c == '*') {
            escaped += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            escaped += hex;
        }
    }
    return escaped;
}

void RemoveAtExit() { RemovePrivateRuntimeDirectory(); }

std::string MakePrivateRuntimeDirectory() {
    const std::string tmp = Variable("TMPDIR");
    std::string pattern = (tmp.empty() ? std::string("/tmp") : tmp) + "/kinlook-runtime-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return "";  // 0700, as a runtime directory must be
    return pattern;
}

}  // namespace

void PrepareQtEnvironment() {
    if (prepared) return;
    prepared = true;
    std::string runtime = Variable("XDG_RUNTIME_DIR");
    busNamed = !Variable("DBUS_SESSION_BUS_ADDRESS").empty() || (!runtime.empty() && IsSocket(runtime + "/bus"));
    if (runtime.empty()) {
        privateRuntime = MakePrivateRuntimeDirectory();
        if (!privateRuntime.empty() && setenv("XDG_RUNTIME_DIR", privateRuntime.c_str(), 1) == 0) {
            runtime = privateRuntime;
            std::atexit(RemoveAtExit);
        } else {
            RemovePrivateRuntimeDirectory();
        }
    }
    // The standard socket, which is not there: the bus library fails at once instead of launching a bus.
    if (!busNamed && !runtime.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + AddressValue(runtime + "/bus")).c_str(), 1);
}

bool SessionBusNamed() { return busNamed; }

void RemovePrivateRuntimeDirectory() {
    if (privateRuntime.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(privateRuntime, ignored);
    privateRuntime.clear();
}

}  // namespace platform::qt
