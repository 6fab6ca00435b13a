// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-render-icon SVG SIZE PNG: an SVG icon drawn at SIZE x SIZE pixels, for the installed icon theme.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/images/svg_icon.h"
#include "tools/common/output_file.h"

namespace {
// Draws an SVG file as a square PNG and writes it as an output file. Each failing step ends
// through Fail, with one line on standard error and exit status 1, and the output is first named
// once the arguments, the reading and the drawing have passed.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kinlook-render-icon: %s\n", message.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: kinlook-render-icon SVG SIZE PNG");
    int size = 0;
    const char* sizeText = argv[2];
    const auto [end, error] = std::from_chars(sizeText, sizeText + std::strlen(sizeText), size);
    // from_chars stops at the first character that is no digit: "48px" gives 48 with end at the
    // "p", so it is refused, and an empty text is an error already.
    if (error != std::errc() || *end != '\0' || size < 1 || size > 1024) return Fail("SIZE takes 1 to 1024 pixels");

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Fail(std::string("cannot read \"") + argv[1] + "\"");
    const std::vector<uint8_t> svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<uint8_t> png = platform::qt::RenderSvgPng(svg, size);
    if (png.empty()) return Fail(std::string("no SVG image in \"") + argv[1] + "\"");
    std::string failure;
    const OutputFile output = NameOutputFile(argv[3], failure);
    if (failure.empty()) failure = WriteOutputFile(output, png);
    return failure.empty() ? 0 : Fail(failure);
}
