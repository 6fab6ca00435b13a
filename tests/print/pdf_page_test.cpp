// The page written as a PDF file through the Qt page writer, read back with pdftotext.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/pedigree_table.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/qt/qt_drawing_backend.h"
#include "print/pdf_page.h"

namespace {

std::string PdfText(const std::string& path) {
    const std::string command = std::string(PDFTOTEXT_PROGRAM) + " -layout '" + path + "' -";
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
        char pattern[] = "/tmp/kinlook-pdf-page-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        platform::SetDrawingBackend(MakeQtDrawingBackend());
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
    }
    void TearDown() override {
        platform::SetDrawingBackend(nullptr);
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
};

TEST_F(PdfPage, WritesTheChartOfTheTable) {
    TAFEL_INDIVIDUAL& root = TafelIndividual[1];
    root.RIN = 1;
    std::strcpy(root.Surname, "Ashworth");
    std::strcpy(root.Given1, "Eleanor");
    std::strcpy(root.BirthPlace1, "Ashford");
    std::strcpy(root.BirthPlace2, "Kent");
    const std::string path = (dir_ / "pedigree.pdf").string();

    EXPECT_EQ(PrintPageToPdf(path.c_str()), 0);
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("Pedigree Chart"), std::string::npos) << text;
    EXPECT_NE(text.find("Eleanor ASHWORTH"), std::string::npos) << text;
    EXPECT_NE(text.find("Ashford, Kent"), std::string::npos) << text;
    EXPECT_NE(text.find("Marr'd"), std::string::npos) << text;
}

TEST_F(PdfPage, FileThatCannotBeWrittenFails) {
    EXPECT_EQ(PrintPageToPdf((dir_ / "missing" / "pedigree.pdf").string().c_str()), 1);
    EXPECT_EQ(PrintPageToPdf(dir_.string().c_str()), 1);
    EXPECT_EQ(PrintPageToPdf(nullptr), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
