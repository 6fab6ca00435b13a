// SPDX-License-Identifier: GPL-3.0-or-later
// The upper case of a Windows-1252 letter: a to z, the accented letters 0xE0 to 0xFE (but the
// division sign 0xF7) to 0xC0 to 0xDE, and 0x9A (s caron), 0x9C (oe), 0x9E (z caron) and 0xFF
// (y diaeresis) to 0x8A, 0x8C, 0x8E and 0x9F. Every other byte, sharp s (0xDF) included, has none and
// stays as it is.
#pragma once

char UpperCase1252(unsigned char c);
