// One directory of this process for the files of each input, removed at exit.
#pragma once

#include <filesystem>

namespace fuzz {

const std::filesystem::path& ScratchDirectory();

}  // namespace fuzz
