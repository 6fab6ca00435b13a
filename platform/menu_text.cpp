#include "platform/menu_text.h"

namespace platform {

std::string MenuLabel(std::string_view text) {
    std::string label;
    label.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') break;  // a lone mark at the end marks nothing
        label += text[i];
    }
    return label;
}

char MenuMnemonic(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1];
        ++i;  // "&&" is a plain '&'
    }
    return '\0';
}

}  // namespace platform
