// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/common/database_guard.h"

namespace {

namespace fs = std::filesystem;

// Builds a new site in a temporary folder beside the wanted one and swaps it in by renaming, so a
// failure before the swap leaves the old site as it was. Open checks the target and makes the
// temporary folder, WriteFile fills it through the open descriptors, and then either Commit
// renames it or Abandon deletes it. A non-empty newName_ means that a temporary folder still has
// to be removed, and parentFd_ stays open until the end because both ways work through it.
constexpr const char* kSiteFiles[] = {kSiteMarker, "index.html", "site.css", "search.js"};
constexpr char kPersonsFolder[] = "p";

// A person's page: digits, then ".html".
bool IsPageName(std::string_view name) {
    constexpr std::string_view kSuffix = ".html";
    // The name must be longer than the suffix, so ".html" alone is refused; "12.html" passes and
    // "12a.html" does not.
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
    for (char c : name.substr(0, name.size() - kSuffix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsSiteFile(std::string_view name) {
    for (const char* file : kSiteFiles)
        if (name == file) return true;
    return false;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using OpenDir = std::unique_ptr<DIR, DirCloser>;

// The names in a folder (an open descriptor, which is taken over), "." and ".." left out; false when
// it cannot be read.
bool ListFolder(int fd, std::vector<std::string>& names) {
    OpenDir dir(fdopendir(fd));
    if (!dir) {
        // fdopendir takes the descriptor over only when it succeeds, so here it is still ours to
        // close.
        close(fd);
        return false;
    }
    // readdir returns null both at the end and on an error; only errno, cleared first, tells them
    // apart.
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return errno == 0;
}

// O_NOFOLLOW makes a symbolic link fail here instead of leading out of the site. The caller owns
// the descriptor, or gets -1 with errno set.
int OpenFolder(int at, const std::string& name) {
    return openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A symbolic link is judged as itself, so it counts neither as a regular file nor as a folder.
bool IsKind(int at, const std::string& name, mode_t kind) {
    struct stat s {};
    return fstatat(at, name.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && (s.st_mode & S_IFMT) == kind;
}

// Why an existing folder may not be replaced; empty when it is empty or holds an earlier site.
std::string CheckOldFolder(int parent, const std::string& name) {
    const int fd = OpenFolder(parent, name);
    std::vector<std::string> names;
    if (fd < 0 || !ListFolder(fd, names)) return std::strerror(errno);
    if (names.empty()) return {};
    bool marked = false;
    for (const std::string& entry : names) marked = marked || entry == kSiteMarker;
    if (!marked) return "the folder is not empty and holds no site written by kinlook-export";
    // ListFolder has closed the first descriptor, so the kinds of the entries are checked through
    // a second one.
    const int folder = OpenFolder(parent, name);
    if (folder < 0) return std::strerror(errno);
    std::string why;
    for (const std::string& entry : names) {
        if (IsSiteFile(entry) && IsKind(folder, entry, S_IFREG)) continue;
        if (entry == kPersonsFolder && IsKind(folder, entry, S_IFDIR)) {
            std::vector<std::string> pages;
            const int persons = OpenFolder(folder, entry);
            if (persons < 0 || !ListFolder(persons, pages)) {
                why = std::strerror(errno);
                break;
            }
            const int pagesFd = OpenFolder(folder, entry);
            for (const std::string& page : pages)
                if (!IsPageName(page) || pagesFd < 0 || !IsKind(pagesFd, page, S_IFREG)) {
                    why = "the old site holds a file it did not write: \"p/" + page + "\"";
                    break;
                }
            if (pagesFd >= 0) close(pagesFd);
            if (!why.empty()) break;
            continue;
        }
        why = "the old site holds a file it did not write: \"" + entry + "\"";
        break;
    }
    close(folder);
    return why;
}

// Removes the files of a folder and then the folder; with onlySite, only the names a site has.
bool RemoveFolder(int parent, const std::string& name, bool onlySite) {
    const int fd = OpenFolder(parent, name);
    std::vector<std::string> names;
    if (fd >= 0 && ListFolder(fd, names)) {
        const int folder = OpenFolder(parent, name);
        for (const std::string& entry : names) {
            if (entry == kPersonsFolder && IsKind(folder, entry, S_IFDIR)) {
                const int persons = OpenFolder(folder, entry);
                std::vector<std::string> pages;
                if (persons >= 0 && ListFolder(persons, pages)) {
                    const int pagesFd = OpenFolder(folder, entry);
                    for (const std::string& page : pages)
                        if (!onlySite || IsPageName(page)) unlinkat(pagesFd, page.c_str(), 0);
                    if (pagesFd >= 0) close(pagesFd);
                }
                unlinkat(folder, entry.c_str(), AT_REMOVEDIR);
            } else if (!onlySite || IsSiteFile(entry)) {
                unlinkat(folder, entry.c_str(), 0);
            }
        }
        if (folder >= 0) close(folder);
    }
    // Failed removals above are not reported one by one: whatever remains makes this last step
    // fail, as a folder must be empty to be removed. With onlySite, that is also how a foreign
    // file keeps its folder.
    return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

// The rights a folder made in the ordinary way gets.
mode_t NewFolderMode() {
    // The mask can be read only by setting it, so the second call puts it back. A mask of 022
    // gives 0755.
    const mode_t mask = umask(0);
    umask(mask);
    return 0777 & ~mask;
}

// Setting -1 makes a second call do nothing, so Commit, Abandon and the destructor can each close
// the same member.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

SiteFolder::~SiteFolder() {
    // Abandon works through parentFd_, so that is closed last.
    Abandon();
    CloseFd(parentFd_);
}

std::string SiteFolder::CannotWrite(int error) const {
    return "cannot write \"" + given_ + "\": " + std::strerror(error);
}

std::string SiteFolder::Open(const std::string& given) {
    given_ = given;
    std::error_code failure;
    fs::path path = fs::absolute(given, failure).lexically_normal();
    if (failure) return "cannot write \"" + given + "\": " + failure.message();
    // "/out/site/" has no file name after its last slash; its parent path is "/out/site", which
    // gives the name "site".
    if (!path.has_filename()) path = path.parent_path();
    name_ = path.filename().string();
    if (name_.empty() || name_ == "." || name_ == "..") return CannotWrite(EINVAL);
    if (IsDatabaseFileName(name_)) return "will not write \"" + given + "\": that is the name of a database file";
    parent_ = path.parent_path().string();
    parentFd_ = open(parent_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd_ < 0) return CannotWrite(errno);

    struct stat old {};
    if (fstatat(parentFd_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(old.st_mode)) return "will not write \"" + given + "\": it is a symbolic link";
        if (!S_ISDIR(old.st_mode)) return "will not write \"" + given + "\": it is not a folder";
        if (std::string why = CheckOldFolder(parentFd_, name_); !why.empty())
            return "will not write \"" + given + "\": " + why;
        replacing_ = true;
    } else if (errno != ENOENT) {
        return CannotWrite(errno);
    }

    // The new folder lies in the same parent so that Commit can rename it, which does not work
    // across file systems.
    std::string pattern = parent_ + "/." + name_ + ".kinlook-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return CannotWrite(errno);
    newName_ = fs::path(pattern).filename().string();
    folder_ = OpenFolder(parentFd_, newName_);
    // mkdtemp makes a folder for its owner alone, so it is given the rights of the folder it
    // replaces, or those of an ordinary new one.
    if (folder_ < 0 || fchmod(folder_, replacing_ ? (old.st_mode & 07777) : NewFolderMode()) != 0 ||
        mkdirat(folder_, kPersonsFolder, 0777) != 0 || (persons_ = OpenFolder(folder_, kPersonsFolder)) < 0) {
        // Kept first, since the calls inside Abandon can change errno.
        const int error = errno;
        Abandon();
        return CannotWrite(error);
    }
    return {};
}

int SiteFolder::WriteFile(int folder, const std::string& name, std::string_view bytes) {
    const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = 0;
    // write may take only a part of the bytes, so the loop goes on from done. A result of 0
    // becomes EIO, as it could otherwise repeat without end.
    for (size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        if (n > 0) done += static_cast<size_t>(n);
    }
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

std::string SiteFolder::Commit() {
    // What was written is on the disk before it takes the old folder's place.
    int error = syncfs(folder_) != 0 ? errno : 0;
    CloseFd(persons_);
    CloseFd(folder_);
    if (error != 0) {
        Abandon();
        return CannotWrite(error);
    }
    std::string old;  // where the old folder ends up
    if (!replacing_) {
        // RENAME_NOREPLACE fails when something has appeared under the name since Open looked.
        if (renameat2(parentFd_, newName_.c_str(), parentFd_, name_.c_str(), RENAME_NOREPLACE) != 0) {
            // A file system without the flag: the folder was missing a moment ago.
            if (errno != EINVAL || renameat(parentFd_, newName_.c_str(), parentFd_, name_.c_str()) != 0) error = errno;
        }
    } else if (renameat2(parentFd_, newName_.c_str(), parentFd_, name_.c_str(), RENAME_EXCHANGE) == 0) {
        old = newName_;
    } else if (errno == EINVAL || errno == ENOSYS) {
        // Without an exchange: the old folder to a side name first, then the new one to its name.
        std::string side = parent_ + "/." + name_ + ".kinlook-old-XXXXXX";
        // mkdtemp reserves an unused name as an empty folder, which the rename below may replace.
        if (mkdtemp(side.data()) == nullptr) {
            error = errno;
        } else {
            old = fs::path(side).filename().string();
            if (renameat(parentFd_, name_.c_str(), parentFd_, old.c_str()) != 0) {
                error = errno;
                unlinkat(parentFd_, old.c_str(), AT_REMOVEDIR);
            } else if (renameat(parentFd_, newName_.c_str(), parentFd_, name_.c_str()) != 0) {
                error = errno;
                // Puts the old site back under its name, since the new one could not take it.
                renameat(parentFd_, old.c_str(), parentFd_, name_.c_str());
            }
        }
    } else {
        error = errno;
    }
    if (error != 0) {
        Abandon();
        return CannotWrite(error);
    }
    // Cleared so that Abandon, which the destructor also runs, finds nothing to delete. After an
    // exchange this name holds the old site, and Abandon would delete foreign files in it too.
    newName_.clear();
    // Only names a site has are deleted, so another file added to the old folder since Open stays;
    // the commit still counts as a success.
    if (!old.empty() && !RemoveFolder(parentFd_, old, true))
        std::fprintf(stderr, "kinlook-export: the old site was left in \"%s/%s\"\n", parent_.c_str(), old.c_str());
    return {};
}

void SiteFolder::Abandon() {
    CloseFd(persons_);
    CloseFd(folder_);
    if (newName_.empty() || parentFd_ < 0) return;
    RemoveFolder(parentFd_, newName_, false);
    newName_.clear();
}
