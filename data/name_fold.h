// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 texts folded for finding and sorting names: letters in lower case and without their
// accents, so that "muller" finds "Müller" and "marin" finds "Marín".
#pragma once

#include <cstddef>

// The most bytes one byte folds to (ß gives "ss").
constexpr size_t FOLD_GROWTH = 2;

// Folds length bytes of text into folded, which has room for FOLD_GROWTH * length bytes, and
// returns the folded length. Letters become a to z (ß ss, æ ae, œ oe, þ th), digits stay, and every
// other byte becomes a blank, so that words are the runs between blanks.
size_t FoldName(const char* text, size_t length, char* folded);

// TRUE when word (folded, no blank in it, not empty) begins one of the words of folded.
bool FoldedWordBegins(const char* folded, size_t length, const char* word, size_t wordLength);
