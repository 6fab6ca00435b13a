// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page written to an output by the rules of every output (devices and pipes straight
// through, files replaced whole, database files never): the page writer makes a file in a private
// folder, whose bytes then go to the output.
#include "print/pdf_output.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "print/pdf_page.h"
#include "tools/common/removal_on_signal.h"

namespace {

namespace fs = std::filesystem;

// A folder of the tool's own in the temporary directory, removed with its files when the tool is
// done with it, on an error and on a signal that ends the tool.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "kinlook-export-XXXXXX").string();
        if (error) pattern = "/tmp/kinlook-export-XXXXXX";
        const fs::path parent = fs::path(pattern).parent_path();
        parent_ = open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (parent_ < 0) {
            error_ = errno;
            return;
        }
        if (mkdtemp(pattern.data()) == nullptr) {
            error_ = errno;
            return;
        }
        path_ = pattern;
        removal_.emplace(parent_, path_.filename().string(), true);
    }
    ~PrivateFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
        removal_.reset();
        if (parent_ >= 0) close(parent_);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const fs::path& path() const { return path_; }
    int error() const { return error_; }

private:
    int parent_ = -1;
    fs::path path_;
    std::optional<RemovedOnSignal> removal_;
    int error_ = 0;
};

std::vector<uint8_t> ReadWhole(const fs::path& file) {
    std::vector<uint8_t> bytes;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return bytes;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) bytes.clear();
    return bytes;
}

}  // namespace

std::string WritePageToOutput(const OutputFile& output, const std::function<std::string()>& readError) {
    // Refused outputs are refused before any page is made.
    if (std::string refused = RefuseOutputFile(output); !refused.empty()) return refused;
    // The folder is gone before the output is written: a reader that closes a pipe early ends the tool there.
    std::vector<uint8_t> bytes;
    {
        const PrivateFolder folder;
        if (folder.path().empty())
            return "cannot make the page: no private folder in the temporary directory: " +
                   std::string(std::strerror(folder.error()));
        const fs::path page = folder.path() / "page.pdf";
        if (PrintPageToPdf(page.c_str()) != 0)
            return "cannot make the page: the PDF writer failed in \"" + folder.path().parent_path().string() + "\"";
        bytes = ReadWhole(page);
    }
    if (readError)
        if (std::string error = readError(); !error.empty()) return error;
    if (bytes.empty()) return "cannot make the page: the PDF writer left no document";
    return WriteOutputFile(output, bytes);
}
