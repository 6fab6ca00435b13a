/*
 * Implements lstrcpy with strcpy: the caller provides room for the terminating zero.
 */
#include <cstring>

#include "platform/kernel.h"

char* lstrcpy(char* destination, const char* source) { return std::strcpy(destination, source); }
