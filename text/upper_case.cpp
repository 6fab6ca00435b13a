// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/upper_case.h"

char UpperCase1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 0x10);  // š œ ž
    if (c == 0xFF) return static_cast<char>(0x9F);                                // ÿ
    if (c >= 0xE0 && c != 0xF7) return static_cast<char>(c - 0x20);               // à to þ, not ÷
    return static_cast<char>(c);
}
