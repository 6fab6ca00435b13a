// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_html.h"

// Turns text into a form that can stand in HTML content and in quoted attributes, and writes
// numbers in groups of three digits.
void AppendEscaped(std::string& html, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
}

std::string Escaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    AppendEscaped(html, text);
    return html;
}

std::string GroupedNumber(unsigned number) {
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma does not move the places still to come: "1234567"
    // gets commas at 4, then 1, giving "1,234,567".
    for (int k = static_cast<int>(digits.size()) - 3; k > 0; k -= 3) digits.insert(static_cast<size_t>(k), ",");
    return digits;
}
