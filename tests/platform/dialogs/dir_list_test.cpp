// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dir_list.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

using platform::ListDirectoryEntries;

namespace {
// The exclusive flag keeps ordinary files out of a listing, so a listing with this type holds just
// the bracketed directory and drive entries.
constexpr UINT kDirectoriesAndDrives = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;

// A directory read promises no order, so the tests sort before they compare. The order is by byte
// value: capitals come before "[", and "[" before small letters. That is why "PLAIN.DAT" precedes
// "[..]" in the expected lists, and "[Sub]" precedes "[up]".
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

TEST(ListingSpec, SplitsDriveDirectoryAndFileName) {
    struct Case {
        const char* pathSpec;
        // -1 stands for no drive. The two drive spellings give 0 and 1.
        int drive;
        const char* directory;
        const char* pattern;
    };
    // The cut is at the last slash, and the root keeps its "/" so that it differs from an empty
    // directory. "-/-:*.dat" has a slash inside the drive name, so the drive must be recognised
    // before the cut: a plain cut would give directory "-" and pattern "-:*.dat".
    const Case cases[] = {
        {"*.DAT", -1, "", "*.DAT"},
        {"sub/*.dat", -1, "sub", "*.dat"},
        {"../*.dat", -1, "..", "*.dat"},
        {"/*.dat", -1, "/", "*.dat"},
        {"/home/a b/*.dat", -1, "/home/a b", "*.dat"},
        {"a/b/", -1, "a/b", ""},
        {"-/-:*.dat", 0, "", "*.dat"},
        {"-~-:*.dat", 1, "", "*.dat"},
        {"-~-:/*.dat", -1, "-~-:", "*.dat"},  // a directory named "-~-:", not the drive
        {"", -1, "", ""},
    };
    // The input is printed with a failed check, because the line number is the same for every row.
    for (const Case& c : cases) {
        const platform::ListingSpec pathSpec = platform::SplitListingSpec(c.pathSpec);
        EXPECT_EQ(pathSpec.drive, c.drive) << c.pathSpec;
        EXPECT_EQ(pathSpec.directory, c.directory) << c.pathSpec;
        EXPECT_EQ(pathSpec.pattern, c.pattern) << c.pathSpec;
    }
}

TEST(ListingSpec, FilePatternsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A star may stand for nothing, as the last one in "a*c*" does, and it may span dots, as in
    // "a.b.dat". The dot in "*.DAT" must be present, so "DAT" fails, but "*.*" takes "README"
    // without one. A question mark takes exactly one character, so "x12.dat" fails "x?.dat". The
    // pattern has to reach the end of the name, which rules out "INDIV2.DATA".
    const Case cases[] = {
        {"INDIV2.DAT", "*.DAT", true}, {"indiv2.dat", "*.DAT", true},
        {"INDIV2.DAT", "*.dat", true}, {"INDIV2.DATA", "*.DAT", false},
        {"DAT", "*.DAT", false},       {"a.b.dat", "*.dat", true},
        {"README", "*.*", true},       {"x1.dat", "x?.dat", true},
        {"x12.dat", "x?.dat", false},  {"abc", "*", true},
        {"abc", "a*c*", true},         {"abd", "a*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// Each entry that is left out fails for one reason: notes.txt by its name, .hidden.DAT by its
// leading dot, folder.dat by its kind and dangling.dat because its target does not exist.
TEST(DirectoryListing, FilesOfTypeZeroAreMatchingRegularFilesOnly) {
    TempDir tree;
    tree.file("INDIV2.DAT");
    tree.file("marr2.dat");
    tree.file("notes.txt");
    tree.file(".hidden.DAT");
    tree.dir("folder.dat");              // a directory is not a file, whatever its name
    // The pattern is held against the link's own name; the target's name, notes.txt, would not
    // match.
    tree.link("link.dat", "notes.txt");  // a link to a regular file counts as one
    tree.link("dangling.dat", "nowhere");
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*.DAT", DDL_READWRITE, false)),
              (std::vector<std::string>{"INDIV2.DAT", "link.dat", "marr2.dat"}));
}

// The pattern applies to files. "Sub" and "up" are listed although neither matches "*.DAT", while
// NAME2.DAT matches and is still left out by the exclusive flag. The leading dot hides ".git" but
// not the parent entry.
TEST(DirectoryListing, DirectoriesAndDrivesOnlyWithTheExclusiveType) {
    TempDir tree;
    tree.file("NAME2.DAT");
    tree.dir("Sub");
    tree.dir(".git");
    tree.link("up", ".");  // a link to a directory lists as a directory
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*.DAT", kDirectoriesAndDrives, false)),
              (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[Sub]", "[up]"}));
}

TEST(DirectoryListing, TheRootHasNoParentEntry) {
    // The last argument is true here, together with "/"; the other listings in these tests pass
    // false and may show "[..]". What the root holds differs between machines, so the test counts
    // two entries and does not compare the whole list.
    const std::vector<std::string> entries = ListDirectoryEntries("/", "*", kDirectoriesAndDrives, true);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "[..]"), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "[-/-]"), 1);
}

// "self" points at itself, and "ping" and "pong" at each other, so following them reaches no file
// or directory. The type has no exclusive flag and the pattern is "*", so a loop mistaken for a
// file would show up in the list.
TEST(DirectoryListing, LinkLoopsAreLeftOutWithoutHanging) {
    TempDir tree;
    tree.dir("real");
    tree.link("self", "self");
    tree.link("ping", "pong");
    tree.link("pong", "ping");
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*", DDL_DIRECTORY, false)),
              (std::vector<std::string>{"[..]", "[real]"}));
}

TEST(DirectoryListing, AnUnreadableDirectoryListsWhatTheSystemAllows) {
    TempDir tree;
    const auto locked = tree.dir("locked");
    // The inner directory has to exist before the permissions go, since an ordinary user could not
    // create it afterwards.
    tree.dir("locked/inner");
    // Mode 0 takes away the right to read the directory, so opening it for a listing fails for
    // anyone but root.
    chmod(locked.c_str(), 0);
    const std::vector<std::string> entries = ListDirectoryEntries(locked, "*", kDirectoriesAndDrives, false);
    // Root reads it anyway; anyone else gets the parent and the drives.
    const std::vector<std::string> expected = geteuid() == 0
                                                  ? std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[inner]"}
                                                  : std::vector<std::string>{"[-/-]", "[-~-]", "[..]"};
    EXPECT_EQ(Sorted(entries), expected);
}

// The parent and the drives do not depend on reading the directory, so they are listed even when
// there is nothing to read.
TEST(DirectoryListing, AMissingDirectoryListsTheParentAndDrives) {
    EXPECT_EQ(Sorted(ListDirectoryEntries("/nonexistent-kinlook", "*", kDirectoriesAndDrives, false)),
              (std::vector<std::string>{"[-/-]", "[-~-]", "[..]"}));
}

// Without the exclusive flag, matching files and directories come in one list. PIPE.DAT and
// TOPIPE.DAT fit the pattern but lead to a pipe, so they are left out. TOFOLDER does not fit it,
// yet is listed because it leads to a directory.
TEST(DirectoryListing, OnlyFilesAndDirectoriesListWhateverTheLinksPointAt) {
    TempDir tree;
    tree.file("PLAIN.DAT");
    mkfifo((tree.path() / "PIPE.DAT").c_str(), 0600);
    tree.dir("folder");
    tree.link("TOPIPE.DAT", "PIPE.DAT");
    tree.link("TOFOLDER", "folder");
    tree.link("TOFILE.DAT", "PLAIN.DAT");
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*.DAT", DDL_DIRECTORY, false)),
              (std::vector<std::string>{"PLAIN.DAT", "TOFILE.DAT", "[..]", "[TOFOLDER]", "[folder]"}));
}

// The type the directory read gives is trusted; links and entries without a type are looked at.
TEST(DirectoryListing, EntryKindsFromTheReadTypeOrALook) {
    TempDir tree;
    tree.file("file");
    tree.dir("dir");
    mkfifo((tree.path() / "pipe").c_str(), 0600);
    tree.link("tofile", "file");
    tree.link("todir", "dir");
    tree.link("topipe", "pipe");
    tree.link("dangling", "nowhere");
    tree.link("loop", "loop");
    // The names in the table below are relative to this open directory, not to the working
    // directory.
    const int dirFd = open(tree.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dirFd, 0);
    using platform::EntryKind;
    // A file system may report DT_UNKNOWN, so the same names appear with and without their real
    // type and must give the same kind. A look follows links: "todir" is a directory under both
    // DT_LNK and DT_UNKNOWN. Where the look finds nothing, as for "dangling", "loop" and the
    // absent "gone", the kind is Other.
    const struct {
        const char* name;
        unsigned char type;
        EntryKind kind;
    } cases[] = {
        {"file", DT_REG, EntryKind::File},           {"dir", DT_DIR, EntryKind::Directory},
        {"pipe", DT_FIFO, EntryKind::Other},         {"file", DT_UNKNOWN, EntryKind::File},
        {"dir", DT_UNKNOWN, EntryKind::Directory},   {"pipe", DT_UNKNOWN, EntryKind::Other},
        {"tofile", DT_LNK, EntryKind::File},         {"todir", DT_LNK, EntryKind::Directory},
        {"topipe", DT_LNK, EntryKind::Other},        {"dangling", DT_LNK, EntryKind::Other},
        {"loop", DT_LNK, EntryKind::Other},          {"gone", DT_UNKNOWN, EntryKind::Other},
        {"todir", DT_UNKNOWN, EntryKind::Directory},
    };
    // The type is widened to int for the message, since an unsigned char would print as a
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(platform::KindOfEntry(dirFd, c.name, c.type), c.kind) << c.name << " of type " << int{c.type};
    close(dirFd);
}

// Every listing reads the directory afresh: a dialog's next listing sees what changed.
TEST(DirectoryListing, EachListingReadsTheDirectoryAfresh) {
    TempDir tree;
    tree.file("PLAIN.DAT");
    tree.dir("folder");
    // One entry has no order to settle, so this listing is compared unsorted.
    EXPECT_EQ(ListDirectoryEntries(tree.path(), "*.DAT", DDL_READWRITE, false), std::vector<std::string>{"PLAIN.DAT"});
    // These two are added between listings of the same path, so a remembered first result would
    // make the next checks fail.
    tree.file("LATER.DAT");
    tree.dir("later");
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*.DAT", DDL_READWRITE, false)),
              (std::vector<std::string>{"LATER.DAT", "PLAIN.DAT"}));
    // The drive flag is absent here, so the parent is listed but the two drives are not.
    EXPECT_EQ(Sorted(ListDirectoryEntries(tree.path(), "*", DDL_EXCLUSIVE | DDL_DIRECTORY, false)),
              (std::vector<std::string>{"[..]", "[folder]", "[later]"}));
}

TEST(DirectoryListing, TenThousandEntriesAllList) {
    TempDir tree;
    // The names are all different and in capitals, while the pattern below is in small letters. A
    // listing cut short at some limit would give a smaller count.
    for (int i = 0; i < 10000; ++i) tree.file("F" + std::to_string(i) + ".DAT");
    EXPECT_EQ(ListDirectoryEntries(tree.path(), "*.dat", DDL_READWRITE, false).size(), 10000u);
}

TEST(EntryPrefix, SelectedEntriesBecomePathPrefixes) {
    struct Case {
        const char* entry;
        const char* text;
        bool directory;
    };
    // One outer pair of brackets comes off, so "[[odd]]" keeps its inner pair and becomes
    // "[odd]/". A directory ends in a slash and a drive in a colon, so a file pattern can follow
    // directly: "-~-:" and "*.dat" make "-~-:*.dat". A lone "[" has no closing partner and stays a
    // file name.
    const Case cases[] = {
        {"[Sub]", "Sub/", true}, {"[..]", "../", true},       {"[-/-]", "-/-:", true},
        {"[-~-]", "-~-:", true}, {"[[odd]]", "[odd]/", true}, {"NAME2.DAT", "NAME2.DAT", false},
        {"[", "[", false},
    };
    for (const Case& c : cases) {
        const platform::EntryPrefix prefix = platform::PathPrefixOfEntry(c.entry);
        EXPECT_EQ(prefix.text, c.text) << c.entry;
        EXPECT_EQ(prefix.isDirectoryOrDrive, c.directory) << c.entry;
    }
}

TEST(WorkingDirectory, TheFullPathEvenPastThreeHundredCharacters) {
    TempDir tree;
    std::string relative;
    // Thirty names of 12 letters and 29 slashes make 389 characters, before the temporary
    // directory's own path is added. Each single name stays short, because file systems limit the
    // length of a name as well as that of a path. The letter starts again at "a" after 26 names.
    for (int i = 0; i < 30; ++i) relative += (i ? "/" : "") + std::string(12, static_cast<char>('a' + i % 26));
    const auto deep = tree.dir(relative);
    ASSERT_GT(deep.string().size(), 300u);
    // Declared after the tree, so it is destroyed first and the process leaves the deep directory
    // before the tree object goes.
    WorkingDirectoryScope here(deep);
    EXPECT_EQ(platform::WorkingDirectoryPath(), deep.string());
}
