// SPDX-License-Identifier: GPL-3.0-or-later
// The page written as a PDF file through the Qt page writer, read back with pdftotext.
#include "print/pdf_page.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/qt/qt_drawing_backend.h"
#include "tests/support/temp_dir.h"

namespace {

// Prints the pedigree table to a real PDF through the Qt drawing backend and checks the result
// from outside by running pdftotext on it. The fixture installs the backend and clears the global
// TafelIndividual before a test; the test then fills slots, calls PrintPageToPdf, and searches the
// plain text from PdfText or the word boxes that Words parses out of it. Table and backend are
// process-wide state, so both are reset afterwards. An unopened pipe yields an empty string, which
// shows up as missing text in the expectations.
std::string PdfText(const std::string& path, const char* options = " -layout ") {
    // The final "-" sends the text to standard output, where the pipe reads it. The options bring
    // their own blanks on both sides, because nothing else separates them from the program and the
    // quoted path.
    const std::string command = std::string(PDFTOTEXT_PROGRAM) + options + "'" + path + "' -";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string text;
    std::array<char, 4096> chunk;
    size_t n;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) text.append(chunk.data(), n);
    pclose(pipe);
    return text;
}

class PdfPage : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetDrawingBackend(MakeQtDrawingBackend());
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
    }
    void TearDown() override {
        platform::SetDrawingBackend(nullptr);
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
    }

    TempDir dir_;
};

TEST_F(PdfPage, WritesTheChartOfTheTable) {
    TAFEL_INDIVIDUAL& root = TafelIndividual[1];
    root.RIN = 1;
    std::strcpy(root.Surname, "Ashworth");
    std::strcpy(root.Given1, "Eleanor");
    std::strcpy(root.BirthPlace1, "Ashford");
    std::strcpy(root.BirthPlace2, "Kent");
    const std::string path = (dir_.path() / "pedigree.pdf").string();

    EXPECT_EQ(PrintPageToPdf(path.c_str()), 0);
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("Pedigree Chart"), std::string::npos) << text;
    // The surname was stored as "Ashworth", so this also checks that the page shows surnames in
    // capitals.
    EXPECT_NE(text.find("Eleanor ASHWORTH"), std::string::npos) << text;
    EXPECT_NE(text.find("Ashford, Kent"), std::string::npos) << text;
    // No marriage was entered, so this label has to be printed even without data behind it.
    EXPECT_NE(text.find("Marr'd"), std::string::npos) << text;
}

struct Word {
    std::string text;
    double xMin, xMax;  // millimetres from the printable area's left edge
};

// Every word of the page with its extent, from pdftotext's boxes (in points).
std::vector<Word> Words(const std::string& path) {
    const std::string boxes = PdfText(path, " -bbox ");
    // Groups 1 and 2 hold the horizontal extent and group 3 the text; the vertical positions are
    // matched but dropped.
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    // A point is 1/72 inch and an inch 25.4 mm, so an xMin of 245.2 becomes about 86.5 mm.
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[3], std::stod((*it)[1]) * 25.4 / 72, std::stod((*it)[2]) * 25.4 / 72});
    return words;
}

TEST_F(PdfPage, LongNamesStayInsideTheirColumns) {
    // Where each slot's name line starts, and the next column's line it must end before (in mm).
    const double start[16] = {0,     16.5,  25.5,  25.5,  86.5,  86.5,  86.5,  86.5,
                              144.5, 144.5, 144.5, 144.5, 144.5, 144.5, 144.5, 144.5};
    // Slots 1 to 3 all have to end before the column of slots 4 to 7, although slot 1 starts
    // further left than 2 and 3.
    const auto nextColumn = [](int i) { return i <= 3 ? 86.5 : i <= 7 ? 144.5 : 207.0; };
    // A different last letter for each slot keeps the surnames unique, so the search below cannot
    // find another slot's word.
    const char letters[] = "abcdrfghijklmno";
    for (int i = 1; i <= 15; i++) {
        TafelIndividual[i].RIN = static_cast<uint16_t>(i);
        std::strcpy(TafelIndividual[i].Given1, "Christina");
        std::snprintf(TafelIndividual[i].Surname, sizeof TafelIndividual[i].Surname, "Hinterbergmose%c",
                      letters[i - 1]);
    }
    std::strcpy(TafelIndividual[6].Given1, "Ann");
    std::strcpy(TafelIndividual[6].Surname, "Ash");
    const std::string path = (dir_.path() / "long-names.pdf").string();
    ASSERT_EQ(PrintPageToPdf(path.c_str()), 0);
    const std::vector<Word> words = Words(path);

    for (int i = 1; i <= 15; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        if (i == 6) continue;
        std::string surname = std::string("HINTERBERGMOSE") + static_cast<char>(letters[i - 1] - 'a' + 'A');
        const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == surname; });
        ASSERT_NE(found, words.end());
        // The test fills only Given1 and Surname; DisplayName is the outcome of printing, cut down
        // to the surname where both names do not fit.
        EXPECT_STREQ(TafelIndividual[i].DisplayName, surname.c_str());  // too wide with the given name
        EXPECT_GE(found->xMin, start[i] - 0.5);
        EXPECT_LE(found->xMax, nextColumn(i));
    }
    // A name that fits is printed whole.
    EXPECT_STREQ(TafelIndividual[6].DisplayName, "Ann ASH");
}

TEST_F(PdfPage, FileThatCannotBeWrittenFails) {
    // The three failures are a missing parent directory, a path that is itself a directory, and no
    // path at all. The last check shows that none of them leaves a file or creates "missing".
    EXPECT_EQ(PrintPageToPdf((dir_.path() / "missing" / "pedigree.pdf").string().c_str()), 1);
    EXPECT_EQ(PrintPageToPdf(dir_.path().string().c_str()), 1);
    EXPECT_EQ(PrintPageToPdf(nullptr), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

}  // namespace
