// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export --site: the pages of the fixture, the texts escaped, the folder made, replaced whole
// or refused, and nothing left behind by an interrupted run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/export_run.h"
#include "tools/fixture/description_parser.h"
#include "tools/fixture/full_pedigree.h"
#include "tools/fixture/pafdb_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kLargestPage = 40 * 1024;
const char kFixture[] = KINLOOK_SOURCE_DIR "/tests/fixtures/site.txt";

std::string Text(const fs::path& file) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Every file of a folder, as paths relative to it.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

class SiteTest : public ::testing::Test {
protected:
    void SetUp() override { fixture::WriteDatabase(fixture::ReadDescriptionFile(kFixture), database_); }
    ExportRun Site(const fs::path& folder, const std::string& more = "") {
        return Export(Quoted(database_) + " --site " + Quoted(folder) + more);
    }

    TempDir dir_;
    fs::path database_ = dir_.dir("db");
};

TEST_F(SiteTest, WritesAPagePerPersonTheIndexItsStylesheetAndScript) {
    const fs::path site = dir_.pathOf("site");
    const ExportRun run = Site(site);
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<std::string> expected = {".kinlook-site", "index.html", "site.css", "search.js"};
    for (int rin = 1; rin <= 10; rin++) expected.insert("p/" + std::to_string(rin) + ".html");
    EXPECT_EQ(FilesIn(site), expected);
    // Nothing is left beside the folder.
    EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"db", "site"}));
    for (const std::string& file : expected) EXPECT_LE(fs::file_size(site / file), kLargestPage) << file;
}

TEST_F(SiteTest, APersonsPageHoldsEveryFieldTheChartAndTheFamily) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    const std::string page = Text(site / "p/1.html");
    for (const char* part : {
             "<html lang=\"en\">",
             "<h1>Anna Maria Luise QUELLENBROCKART</h1>",
             "<dt>Given names</dt><dd>Anna Maria Luise</dd>",
             "<dt>Surname</dt><dd>Quellenbrockart</dd>",
             "<dt>Sex</dt><dd>Female</dd>",
             "<dt>Birth</dt><dd>22 Jun 1942</dd><dd>Ulm, Donaukreis, Germany</dd>",
             "<dt>Christening</dt><dd>5 Jul 1942</dd><dd>Ulm</dd>",
             "<dt>Death</dt><dd>Abt 3 Jan 2001</dd><dd>Bern, Switzerland</dd>",
             "<dt>Burial</dt><dd>8 Jan 2001</dd><dd>Bern</dd>",
             // The chart, each shown ancestor's name band a link with the name as its text.
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"768\"",
             "<a href=\"2.html\" aria-label=\"Karl QUELLENBROCKART\">",
             "<a href=\"7.html\" aria-label=\"Wilhelm QUELLENBROCKART\">",
             // The pedigree loop: RIN 1's great-grandfather is her own son.
             "<a href=\"8.html\" aria-label=\"J\xC3\xBCrgen M\xC3\x9CLLER\">",
             "<li>Father: <a href=\"2.html\">Karl QUELLENBROCKART</a> (b. 1910)</li>",
             "<h3>Marriage with Hans BAUER</h3>",
             "<li>Date: 14 May 1962</li>\n<li>Place: Ulm</li>",
             "<h3>Marriage with Paul ZELLER</h3>",
             "<li>Date: Aft 1972</li>\n<li>Place: Z\xC3\xBCrich &amp; &lt;Co&gt;</li>",
             "<li><a href=\"9.html\">Nameless</a> (b. 1975)</li>",
             "<h3>Siblings</h3>\n<ul>\n<li><a href=\"4.html\">Otto QUELLENBROCKART</a> (b. 1945)</li>",
         })
        EXPECT_NE(page.find(part), std::string::npos) << part;
    EXPECT_EQ(page.find("aria-label=\"Hans BAUER\""), std::string::npos);  // slot 16: not in four generations
    // The names the chart paints are there as its texts.
    EXPECT_NE(page.find(">Anna QUELLENBROCKART</text>"), std::string::npos);
    // Her father's wife is not recorded.
    EXPECT_NE(Text(site / "p/2.html").find("<li>Mother: not recorded</li>"), std::string::npos);
    EXPECT_NE(Text(site / "p/3.html").find("<p>Parents: not recorded</p>"), std::string::npos);
}

TEST_F(SiteTest, TheIndexListsEveryoneSortedAndGroupedByTheSurnamesFirstLetter) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    const std::string index = Text(site / "index.html");
    // In the order of every list of people: surname, given names, birth year (names compared without
    // case and accents); persons without a surname first.
    const std::vector<std::string> entries = {
        "<h2 id=\"hg1\">(no surname)</h2>",
        "p/10.html\">(no name) (b. 1900)",
        "p/9.html\">Nameless (b. 1975)",
        "<h2 id=\"hg2\">#</h2>",
        "p/3.html\">&lt;B&gt;&amp;&quot;&#39;X, &lt;/script&gt;    z (b. 1915)",
        "<h2 id=\"hg3\">B</h2>",
        "p/5.html\">BAUER, Hans (b. 1938 \xE2\x80\x93 d. 1970)",
        "<h2 id=\"hg4\">M</h2>",
        "p/8.html\">M\xC3\x9CLLER, J\xC3\xBCrgen (b. 1963)",
        "<h2 id=\"hg5\">Q</h2>",
        "p/1.html\">QUELLENBROCKART, Anna Maria Luise (b. 1942 \xE2\x80\x93 d. 2001)",
        "p/2.html\">QUELLENBROCKART, Karl (b. 1910)",
        "p/4.html\">QUELLENBROCKART, Otto (b. 1945)",
        "p/7.html\">QUELLENBROCKART, Wilhelm (b. 1880)",
        "<h2 id=\"hg6\">Z</h2>",
        "p/6.html\">ZELLER, Paul</a>",
    };
    size_t at = index.find("<div id=\"persons\">");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& entry : entries) {
        const size_t next = index.find(entry, at);
        ASSERT_NE(next, std::string::npos) << entry;
        at = next;
    }
    // The letter bar, a group per first letter, the primary person at the top.
    for (const char* part : {"<a href=\"#g1\">(no surname)</a>", "<a href=\"#g3\">B</a>", "<a href=\"#g5\">Q</a>",
                             "<section id=\"g3\" aria-labelledby=\"hg3\">",
                             "<p class=\"primary\">Primary person: <a href=\"p/1.html\">Anna Maria Luise "
                             "QUELLENBROCKART</a>",
                             "<script src=\"search.js\" defer></script>", "<div id=\"search\" class=\"search\""})
        EXPECT_NE(index.find(part), std::string::npos) << part;
    EXPECT_LT(index.find("Primary person"), index.find("<div id=\"persons\">"));
    // Without the script the search field stays hidden and every entry is shown.
    EXPECT_NE(index.find("<div id=\"search\" class=\"search\" role=\"search\" hidden>"), std::string::npos);
    EXPECT_EQ(index.find("<li hidden"), std::string::npos);
    EXPECT_EQ(index.find("<section hidden"), std::string::npos);
}

// No text of the database makes markup: each of its <, &, " and control bytes is escaped or blank.
TEST_F(SiteTest, TextsOfTheDatabaseAreEscaped) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    for (const std::string& file : FilesIn(site)) {
        const std::string text = Text(site / file);
        for (const char* raw : {"</script> ", "<b>", "<B>", "<i>", "]]></svg>", "&\"", "<Co>"})
            EXPECT_EQ(text.find(raw), std::string::npos) << file << ": " << raw;
        for (char c : text) EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) << file;
    }
    const std::string page = Text(site / "p/3.html");
    EXPECT_NE(page.find("<h1>&lt;/script&gt;    z &lt;B&gt;&amp;&quot;&#39;X</h1>"), std::string::npos);
    EXPECT_NE(page.find("<dd>A&amp;B&lt;i&gt;</dd>"), std::string::npos);
    EXPECT_NE(page.find("]]&gt;&lt;/svg&gt;"), std::string::npos);
}

TEST_F(SiteTest, AnEarlierSiteIsReplacedWhole) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    chmod(site.c_str(), 0750);
    // The database now holds one person fewer and another name.
    fixture::WriteDatabaseFromText("person 1 | surname=Neu | given=Erna\nperson 2 | surname=Alt\n", database_);
    const ExportRun run = Site(site);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FilesIn(site),
              (std::set<std::string>{".kinlook-site", "index.html", "site.css", "search.js", "p/1.html", "p/2.html"}));
    EXPECT_NE(Text(site / "p/1.html").find("<h1>Erna NEU</h1>"), std::string::npos);
    EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"db", "site"}));
    struct stat status {};
    ASSERT_EQ(stat(site.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0750u);  // the folder's own rights are kept
}

TEST_F(SiteTest, AnEmptyFolderIsFilled) {
    const fs::path site = dir_.dir("empty");
    const ExportRun run = Site(site);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(site / "p/1.html"));
    EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"db", "empty"}));
}

struct RefusedCase {
    const char* name;
    void (*make)(const TempDir& dir, const fs::path& database);  // makes "out" or what it leads to
    const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SiteRefusedTest : public SiteTest, public ::testing::WithParamInterface<RefusedCase> {};

// A folder that is not an earlier site is never touched, and nothing is made beside it.
TEST_P(SiteRefusedTest, LeavesEverythingAsItWas) {
    const RefusedCase& c = GetParam();
    c.make(dir_, database_);
    std::set<std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) before.insert(entry.path().string());
    const ExportRun run = Site(dir_.pathOf("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    std::set<std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) after.insert(entry.path().string());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SiteRefusedTest,
    ::testing::Values(
        RefusedCase{"FolderWithOtherFiles", [](const TempDir& d, const fs::path&) { d.file("out/letter.txt", "x"); },
                    "the folder is not empty and holds no site written by kinlook-export"},
        RefusedCase{"EarlierSiteWithAFileOfTheUsers",
                    [](const TempDir& d, const fs::path&) {
                        d.file("out/.kinlook-site");
                        d.file("out/index.html");
                        d.file("out/p/1.html");
                        d.file("out/p/notes.txt", "mine");
                    },
                    "the old site holds a file it did not write: \"p/notes.txt\""},
        RefusedCase{"EarlierSiteWithAFolderOfTheUsers",
                    [](const TempDir& d, const fs::path&) {
                        d.file("out/.kinlook-site");
                        d.dir("out/photos");
                    },
                    "the old site holds a file it did not write: \"photos\""},
        RefusedCase{"TheDatabaseFolder",
                    [](const TempDir& d, const fs::path& database) { d.link("out", database.string()); },
                    "it is a symbolic link"},
        RefusedCase{"ALinkToAnEarlierSite",
                    [](const TempDir& d, const fs::path&) {
                        d.file("real/.kinlook-site");
                        d.link("out", "real");
                    },
                    "it is a symbolic link"},
        RefusedCase{"AFile", [](const TempDir& d, const fs::path&) { d.file("out", "x"); }, "it is not a folder"}));

TEST_F(SiteTest, TheDatabasesOwnFolderAndADatabaseFilesNameAreRefused) {
    ExportRun run = Export(Quoted(database_) + " --site " + Quoted(database_));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("holds no site written by kinlook-export"), std::string::npos) << run.err;
    run = Site(dir_.pathOf("Name2.dat"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("that is the name of a database file"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_.pathOf("Name2.dat")));
    run = Site(dir_.pathOf("missing/site"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
}

TEST_F(SiteTest, TheOptionsOfTheSite) {
    for (const char* wrong : {" --generations auto", " --generations 7", " --root 2", " --list", " --size 10x10"}) {
        const ExportRun run = Site(dir_.pathOf("site"), wrong);
        EXPECT_EQ(run.status, 2) << wrong;
        EXPECT_FALSE(fs::exists(dir_.pathOf("site"))) << wrong;
    }
    const ExportRun run = Site(dir_.pathOf("site"), " --generations 6");
    ASSERT_EQ(run.status, 0) << run.err;
    // Six generations reach slot 63: round the loop, RIN 1's chart shows her son's father in slot 16.
    EXPECT_NE(Text(dir_.pathOf("site/p/1.html")).find("aria-label=\"Hans BAUER\""), std::string::npos);
    for (const std::string& file : FilesIn(dir_.pathOf("site")))
        EXPECT_LE(fs::file_size(dir_.pathOf("site") / file), kLargestPage) << file;
    EXPECT_NE(Export("--help").out.find("--site FOLDER"), std::string::npos);
}

// A page that cannot be written (here: larger than the process may write) fails the run; the new
// folder goes, and an earlier site stays as it was.
TEST_F(SiteTest, AFailedWriteLeavesTheEarlierSite) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    fs::remove(site / "p/10.html");  // so that a new site would differ
    const std::set<std::string> before = FilesIn(site);
    // With SIGXFSZ ignored, a write past the limit (16 blocks of 512 bytes, less than a page with its
    // chart) fails with EFBIG.
    const ExportRun run = Export(Quoted(database_) + " --site " + Quoted(site),
                                 "sh -c 'trap \"\" XFSZ; ulimit -f 16; exec \"$0\" \"$@\"'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write \"" + site.string() + "\": File too large"), std::string::npos) << run.err;
    EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"db", "site"}));
    EXPECT_EQ(FilesIn(site), before);
}

// On a terminal a run longer than a second shows how far it is; elsewhere it says nothing.
TEST_F(SiteTest, AProgressLineOnATerminalOnly) {
    fixture::WriteDatabase(fixture::FullPedigree(20000), database_);
    const fs::path typescript = dir_.pathOf("typescript");
    // script gives the run a terminal of its own, and keeps what it showed.
    const std::string command = "LSAN_OPTIONS=print_suppressions=0:suppressions=" KINLOOK_EXPORT_LSAN_SUPPRESSIONS
                                " " KINLOOK_EXPORT " " +
                                Quoted(database_) + " --site " + Quoted(dir_.pathOf("site"));
    ASSERT_EQ(
        std::system(("script -qec " + Quoted(command) + " " + Quoted(typescript) + " </dev/null >/dev/null").c_str()),
        0);
    const std::string shown = Text(typescript);
    EXPECT_NE(shown.find("\rwritten "), std::string::npos) << shown;
    EXPECT_NE(shown.find("\rwritten 20,000 of 20,000 pages\r\n"), std::string::npos) << shown;
    fs::remove_all(dir_.pathOf("site"));
    const ExportRun quiet = Site(dir_.pathOf("site"));
    ASSERT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err.find("written"), std::string::npos) << quiet.err;
}

// A signal that ends the run while the pages are written removes the new folder; an earlier site stays.
TEST_F(SiteTest, AnInterruptedRunLeavesTheEarlierSite) {
    const fs::path site = dir_.pathOf("site");
    ASSERT_EQ(Site(site).status, 0);
    const std::string before = Text(site / "index.html");
    fixture::WriteDatabase(fixture::FullPedigree(20000), database_);

    const pid_t child = fork();
    if (child == 0) {
        execl(KINLOOK_EXPORT, KINLOOK_EXPORT, database_.c_str(), "--site", site.c_str(), nullptr);
        _exit(127);
    }
    ASSERT_GT(child, 0);
    // Waits for the first pages of the new folder beside the old one.
    bool writing = false;
    while (!writing) {
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            writing = writing || (entry.path().filename().string().rfind(".site.kinlook-", 0) == 0 &&
                                  fs::exists(entry.path() / "index.html"));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the run ended before it was interrupted";
        if (!writing) usleep(1000);
    }
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"db", "site"}));
    EXPECT_EQ(Text(site / "index.html"), before);
}

}  // namespace
