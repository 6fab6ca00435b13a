// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_place_name.h"

#include <vector>

#include "text/text_fits.h"

// Collects the levels that are neither null nor empty and tries ever shorter forms of them,
// returning the last form even if it does not fit.
std::string GetDisplayPlaceName(HDC hdc, int16_t iTempWidth, const char* Level1, const char* Level2, const char* Level3,
                                const char* Level4) {
    std::vector<std::string> levels;
    for (const char* level : {Level1, Level2, Level3, Level4})
        if (level && *level) levels.emplace_back(level);
    if (levels.empty()) return "";

    std::string text;
    for (const std::string& level : levels) text += (text.empty() ? "" : ", ") + level;
    const std::string& first = levels.front();
    const std::string& last = levels.back();
    // "Ash", "Kent", "England" shortens to "Ash, England", then to "England".
    if (!TextFits(hdc, iTempWidth, text)) text = levels.size() > 1 ? first + ", " + last : first;
    if (!TextFits(hdc, iTempWidth, text)) text = last;
    return text;
}
