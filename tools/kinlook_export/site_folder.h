// SPDX-License-Identifier: GPL-3.0-or-later
// The folder a web site is written to, replaced whole or not at all: the site is written into a new
// folder beside it, which then takes its place; an old site there is removed after the swap.
//
// The folder must be missing, empty, or hold a site an earlier run wrote (its marker file and the
// site's own files only). Anything else is refused before anything is written: a folder holding
// other files, a symbolic link, a file, any name of a database file.
#pragma once

#include <string>

class SiteFolder {
public:
    SiteFolder() = default;
    ~SiteFolder();  // abandons a new folder that was not committed
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;

    // Checks the folder named `given` and makes the new folder beside it, with its p/ folder. Empty
    // on success, else one line saying why.
    std::string Open(const std::string& given);

    int folder() const { return folder_; }    // the new folder, open
    int persons() const { return persons_; }  // its p/ folder, open

    // Writes a file into an open folder of the new site: 0, or the errno that stopped it.
    static int WriteFile(int folder, const std::string& name, std::string_view bytes);

    // Puts the new folder in the given one's place and removes what stood there. Empty on success.
    std::string Commit();
    // Removes the new folder and everything in it.
    void Abandon();

private:
    std::string CannotWrite(int error) const;

    std::string given_;   // for messages
    std::string parent_;  // the folder both lie in
    std::string name_;    // the given folder's name in parent_
    std::string newName_;
    bool replacing_ = false;  // the given folder exists
    int parentFd_ = -1;
    int folder_ = -1;
    int persons_ = -1;
};

// The name of the marker file that tells a folder holds a site written by kinlook-export.
inline constexpr char kSiteMarker[] = ".kinlook-site";
