/*
 * Keeps a uniquely named temporary folder for as long as a ScratchDir lives, and lists its entries
 * by name.
 */
#include <stdlib.h>

#include <algorithm>

#include "qt_test_support.h"

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kinlook-qt-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch folder";
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // The iterator's order is unspecified; sorting lets a result be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}
