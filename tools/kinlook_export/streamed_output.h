// An output written as it is made: "-" is standard output, a device or FIFO is written straight
// through, and anything else (a regular file, a new name) is written beside and renamed onto its
// name only once all of it is written, so nothing half-written stands there.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Empty on success, else the system's reason ("No space left on device").
std::string WriteStreamedOutput(const std::string& path, const std::function<void(std::FILE*)>& write);
