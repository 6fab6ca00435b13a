// Writing an output file whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes the bytes to a new file beside `path` and renames it onto `path`, so that nothing half-written
// ever stands under that name. Empty on success, else the reason ("No such file or directory").
std::string ReplaceFile(const std::string& path, std::span<const uint8_t> bytes);
