// SPDX-License-Identifier: GPL-3.0-or-later
// The system profile. Kinlook keeps no settings of its own: the only value the system offers is
// [windows] device, the default printer as the drawing back end reports it.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/gdi/drawing_backend.h"
#include "platform/kernel/kernel.h"

namespace {

// Section and key names are matched without regard to case, as profile names always were.
std::optional<std::string> ProfileValue(const char* section, const char* key) {
    if (section == nullptr || key == nullptr) return std::nullopt;
    if (strcasecmp(section, "windows") != 0 || strcasecmp(key, "device") != 0) return std::nullopt;
    platform::DrawingBackend* backend = platform::CurrentDrawingBackend();
    if (backend == nullptr) return std::nullopt;
    return backend->defaultPrinter();
}

}  // namespace

int16_t GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int16_t size) {
    if (buffer == nullptr || size <= 0) return 0;
    const std::optional<std::string> value = ProfileValue(section, key);
    const char* text = value ? value->c_str() : (defaultValue != nullptr ? defaultValue : "");
    const size_t length = std::min(std::strlen(text), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}
