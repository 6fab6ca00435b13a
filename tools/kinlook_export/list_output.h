// The table as text: a header line and one tab-separated line per shown slot.
#pragma once

#include <cstdint>
#include <cstdio>

void WriteTafelList(std::FILE* out, int16_t maxShownTafel);
