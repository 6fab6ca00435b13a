// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/qt/print/pdf_reader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <regex>

namespace {
// The program's standard output, or nothing when it fails; no shell comes in between.
std::string Run(const char* program, std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    // A failed fork takes the parent's path too: with the write end closed the read finds the end
    // at once, and the test of child below returns nothing before waitpid could be given -1.
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // The arguments were taken by value, so their writable buffers stay in place until execv;
        // the list has to end with a null pointer.
        std::vector<char*> argv{const_cast<char*>(program)};
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(program, argv.data());
        // Reached only when execv fails; _exit ends the child without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    // While the parent held a write end open, read would never report the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // The pipe is emptied before waitpid, because a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return output;
}

// Independent of the C locale, which the Qt application sets from the environment.
double Number(const std::ssub_match& digits) {
    double value = 0;
    // Digits that do not parse leave value at 0.
    std::from_chars(&*digits.first, &*digits.first + digits.length(), value);
    return value;
}
}  // namespace

std::vector<PdfWord> ReadPdfWords(const std::string& path) {
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    const std::string xml = Run(PDFTOTEXT_PROGRAM, {"-bbox", path, "-"});
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The text is copied as it stands in the XML, so entities such as &amp; stay encoded.
        words.push_back({m[5].str(), Number(m[1]), Number(m[2]), Number(m[3]), Number(m[4])});
    }
    return words;
}

std::string ReadPdfFonts(const std::string& path) { return Run(PDFFONTS_PROGRAM, {path}); }

std::string ReadPdfInfo(const std::string& path) { return Run(PDFINFO_PROGRAM, {path}); }

GrayPage RenderPdfPage(const std::string& path, int dpi, const std::string& scratchPrefix) {
    GrayPage page;
    // The result is not looked at: if the program fails and writes no file, the header check below
    // returns an empty page.
    Run(PDFTOPPM_PROGRAM,
        {"-r", std::to_string(dpi), "-gray", "-aa", "no", "-aaVector", "no", "-singlefile", path, scratchPrefix});
    std::ifstream in(scratchPrefix + ".pgm", std::ios::binary);
    std::string magic;
    int maxLevel = 0;
    in >> magic >> page.width >> page.height >> maxLevel;
    in.get();  // the one blank after the header
    if (magic != "P5" || maxLevel != 255 || page.width <= 0 || page.height <= 0) {
        return GrayPage{};
    }
    page.levels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // With exactly one byte per pixel, dark() stays within levels for every x below width and y
    // below height.
    if (page.levels.size() != static_cast<size_t>(page.width) * page.height) {
        return GrayPage{};
    }
    return page;
}
