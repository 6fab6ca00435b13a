// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/export_options.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// Throws nothing: a bad value gives the error line.
using Apply = std::string (*)(ExportOptions&, std::string_view value);

// The outputs a setting applies to, as a mask of these bits.
constexpr unsigned kList = 1u << static_cast<unsigned>(ExportOutput::List);
// The bit number is the enumerator's position: List is 1, so kList is 2 and kPng is 4. Bit 0 would
// be None, and no mask holds it.
constexpr unsigned kPng = 1u << static_cast<unsigned>(ExportOutput::Png);
constexpr unsigned kPdf = 1u << static_cast<unsigned>(ExportOutput::Pdf);
constexpr unsigned kGedcom = 1u << static_cast<unsigned>(ExportOutput::Gedcom);
constexpr unsigned kSvg = 1u << static_cast<unsigned>(ExportOutput::Svg);
constexpr unsigned kFind = 1u << static_cast<unsigned>(ExportOutput::Find);
constexpr unsigned kSite = 1u << static_cast<unsigned>(ExportOutput::Site);
// Bits 1, 2, 3 and 5 make 46; the outputs for the whole database or for a search stay out, so
// --root is refused with them.
constexpr unsigned kChartOutputs = kList | kPng | kSvg | kPdf;  // the outputs of one root's ancestor table
constexpr unsigned kAnyOutput = kChartOutputs | kGedcom | kFind | kSite;

// One command line option. The parser builds getopt_long's table from these rows and calls apply
// with the value, while outputs is looked at only after the whole line is read, because the output
// may be named after its settings.
struct OptionRow {
    const char* name;
    bool takesValue;
    unsigned outputs;  // where the option may be given
    Apply apply;
};

// The largest client side: a RECT holds 16-bit coordinates, and an image of 8192 x 8192 is already 256 MB.
constexpr long kLargestSide = 8192;
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 4.0;
// Limits a side after scaling, unlike kLargestSide: 8192 at scale 2 gives exactly 16384 and
// passes, 8192 at 3 gives 24576 and does not.
constexpr double kLargestImageSide = 16384.0;

// The whole text must be a decimal number within the bounds. "12x" stops before the end and fails,
// as do a leading space, a plus sign and a number too large for long. The value may be written
// even when the range check fails, so callers pass a local and copy it only on success.
bool ParseNumber(std::string_view text, long min, long max, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

std::string SetRoot(ExportOptions& o, std::string_view value) {
    long rin = 0;
    if (!ParseNumber(value, 1, 65535, rin)) return "--root takes a RIN from 1 to 65535, not " + Quoted(value);
    // The range check above makes this narrowing lossless.
    o.root = static_cast<uint16_t>(rin);
    return {};
}

std::string SetGenerations(ExportOptions& o, std::string_view value) {
    if (value == "auto") {
        // The numeric count keeps its default here; readers must look at autoGenerations first.
        o.autoGenerations = true;
        return {};
    }
    long n = 0;
    if (!ParseNumber(value, 2, 6, n)) return "--generations takes 2 to 6 or auto, not " + Quoted(value);
    o.generations = static_cast<int16_t>(n);
    o.autoGenerations = false;
    return {};
}

std::string SetWidth(ExportOptions& o, std::string_view value) {
    long width = 0;
    // Negative widths are refused, so the default of -1, meaning unfitted, can be had only by
    // leaving the option out. The upper bound is the largest int16_t.
    if (!ParseNumber(value, 0, 32767, width)) return "--width takes 0 to 32767 pixels, not " + Quoted(value);
    o.width = static_cast<int16_t>(width);
    return {};
}

std::string SetSize(ExportOptions& o, std::string_view value) {
    const auto x = value.find('x');
    long width = 0;
    long height = 0;
    // The split is at the first x, and each half must parse in full: "800x600" gives 800 and 600,
    // while "800x600x2" leaves "600x2" for the height and is refused.
    if (x == std::string_view::npos || !ParseNumber(value.substr(0, x), 1, kLargestSide, width) ||
        !ParseNumber(value.substr(x + 1), 1, kLargestSide, height))
        return "--size takes WIDTHxHEIGHT, each 1 to 8192 pixels, not " + Quoted(value);
    o.clientWidth = static_cast<int>(width);
    o.clientHeight = static_cast<int>(height);
    return {};
}

std::string SetScale(ExportOptions& o, std::string_view value) {
    double scale = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    // from_chars also reads "inf" and "nan". A NaN compares false with both bounds and would pass
    // them, so the finite test is needed.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(scale) ||
        scale < kSmallestScale || scale > kLargestScale)
        return "--scale takes a factor from 0.5 to 4, not " + Quoted(value);
    o.scale = scale;
    return {};
}

// Shared by the setters that choose an output. Since None means that nothing is chosen yet, a
// second choice is refused even if it names the same output again. List and Find come with an
// empty file name, which is accepted for these two alone.
std::string ChooseOutput(ExportOptions& o, ExportOutput output, std::string_view file) {
    if (o.output != ExportOutput::None)
        return "choose one output: --list, --png, --svg, --pdf, --gedcom, --find or --site";
    if (output != ExportOutput::List && output != ExportOutput::Find && file.empty())
        return "the output needs a file name";
    o.output = output;
    o.outputFile = file;
    return {};
}

std::string SetList(ExportOptions& o, std::string_view) { return ChooseOutput(o, ExportOutput::List, {}); }
std::string SetPng(ExportOptions& o, std::string_view file) { return ChooseOutput(o, ExportOutput::Png, file); }
std::string SetPdf(ExportOptions& o, std::string_view file) { return ChooseOutput(o, ExportOutput::Pdf, file); }
std::string SetSvg(ExportOptions& o, std::string_view file) { return ChooseOutput(o, ExportOutput::Svg, file); }
std::string SetGedcom(ExportOptions& o, std::string_view file) { return ChooseOutput(o, ExportOutput::Gedcom, file); }
std::string SetSite(ExportOptions& o, std::string_view folder) { return ChooseOutput(o, ExportOutput::Site, folder); }

std::string SetFind(ExportOptions& o, std::string_view text) {
    // Kept in findText rather than passed on as a file name, so an empty search text is accepted
    // here.
    o.findText = text;
    return ChooseOutput(o, ExportOutput::Find, {});
}

std::string SetHelp(ExportOptions& o, std::string_view) {
    // Only a flag is set, so the scan goes on and a bad option later in the line is still
    // reported.
    o.help = true;
    return {};
}

std::string SetVersion(ExportOptions& o, std::string_view) {
    o.version = true;
    return {};
}

// A row's index becomes its getopt_long value, so rows may be reordered freely. Each name must
// begin with two dashes, which are skipped when the table is built. Options that choose an output,
// and --help and --version, carry kAnyOutput so that the fit check lets them through.
constexpr OptionRow kOptions[] = {
    {"--root", true, kChartOutputs, SetRoot}, {"--generations", true, kList | kPng | kSvg | kSite, SetGenerations},
    {"--width", true, kList, SetWidth},       {"--size", true, kPng | kSvg, SetSize},
    {"--scale", true, kPng, SetScale},        {"--list", false, kAnyOutput, SetList},
    {"--png", true, kAnyOutput, SetPng},      {"--svg", true, kAnyOutput, SetSvg},
    {"--pdf", true, kAnyOutput, SetPdf},      {"--gedcom", true, kAnyOutput, SetGedcom},
    {"--find", true, kAnyOutput, SetFind},    {"--site", true, kAnyOutput, SetSite},
    {"--help", false, kAnyOutput, SetHelp},   {"--version", false, kAnyOutput, SetVersion},
};

const char* OutputName(ExportOutput output) {
    switch (output) {
    case ExportOutput::List:
        return "--list";
    case ExportOutput::Png:
        return "--png";
    case ExportOutput::Pdf:
        return "--pdf";
    case ExportOutput::Gedcom:
        return "--gedcom";
    case ExportOutput::Svg:
        return "--svg";
    case ExportOutput::Find:
        return "--find";
    case ExportOutput::Site:
        return "--site";
    default:
        return "";
    }
}

// A setting given for an output it does not change is refused rather than ignored.
std::string CheckSettingsFitOutput(const ExportOptions& o, const std::vector<const OptionRow*>& given) {
    // With --png the bit is 4; --width carries only kList, which is 2, so the two share no bit and
    // --width is refused.
    const unsigned bit = 1u << static_cast<unsigned>(o.output);
    for (const OptionRow* row : given)
        if ((row->outputs & bit) == 0) return std::string(row->name) + " does not apply to " + OutputName(o.output);
    // The row's mask lets --generations through for the list and the site too, since a number is
    // good there. Whether auto fits depends on the value, which a mask cannot express.
    if (o.autoGenerations && o.output != ExportOutput::Png && o.output != ExportOutput::Svg)
        return "--generations auto applies to --png and --svg only";
    // Only PNG is tested because --scale is refused for the other outputs. Rounding up counts a
    // partly covered last pixel: 8191 at 2.001 is 16390.191, so 16391, and is refused.
    if (o.output == ExportOutput::Png && (std::ceil(o.clientWidth * o.scale) > kLargestImageSide ||
                                          std::ceil(o.clientHeight * o.scale) > kLargestImageSide))
        return "--size at --scale makes an image over 16384 pixels a side";
    return {};
}

}  // namespace

// Applies each option as it is scanned, then takes the directory, then checks what depends on the
// whole line. The first error ends the parse and is returned with default options, so a
// half-filled set never reaches the caller.
ParsedArguments ParseExportArguments(int argc, const char* const* argv) {
    constexpr int kFirstValue = 256;  // getopt_long's value of row k is kFirstValue + k; no short options
    constexpr size_t kRows = std::size(kOptions);
    // The extra row stays all zero, which is how getopt_long finds the end of the table.
    option longOptions[kRows + 1] = {};
    for (size_t k = 0; k < kRows; k++)
        longOptions[k] = {kOptions[k].name + 2, kOptions[k].takesValue ? required_argument : no_argument, nullptr,
                          kFirstValue + static_cast<int>(k)};
    // getopt_long reorders the pointers (never the strings), so it works on a copy of them.
    std::vector<char*> args;
    for (int i = 0; i < argc; i++) args.push_back(const_cast<char*>(argv[i]));
    args.push_back(nullptr);

    ParsedArguments parsed;
    std::vector<const OptionRow*> given;
    opterr = 0;  // the errors are this tool's own lines
    // Zero, unlike 1, makes glibc reset its hidden scan state as well, so the function can be
    // called more than once in a process.
    optind = 0;  // a fresh scan
    // The leading colon makes a missing value come back as ':' instead of '?', which lets the two
    // mistakes have different messages.
    for (int c; (c = getopt_long(argc, args.data(), ":", longOptions, nullptr)) != -1;) {
        if (c == ':' || c == '?') {
            // optopt names the known option that was misused; 0 for an unknown one.
            const bool known = optopt >= kFirstValue && optopt < kFirstValue + static_cast<int>(kRows);
            const char* name = known ? kOptions[optopt - kFirstValue].name : nullptr;
            if (c == ':' && known) return {{}, std::string(name) + " needs a value"};
            if (known) return {{}, std::string(name) + " takes no value"};
            // An unknown short option leaves its letter in optopt. An unknown long one leaves 0,
            // and its word is the one just passed, at optind - 1. Cutting at the equals sign shows
            // "--foo=3" as "--foo".
            std::string unknown = optopt > 0 ? std::string("-") + static_cast<char>(optopt) : args[optind - 1];
            return {{}, "unknown option " + Quoted(unknown.substr(0, unknown.find('='))) + " (see --help)"};
        }
        const OptionRow* row = &kOptions[c - kFirstValue];
        // optarg is null for an option without a value, and a string_view must not be built from a
        // null pointer.
        if (std::string error = row->apply(parsed.options, optarg != nullptr ? optarg : ""); !error.empty())
            return {{}, error};
        // A setting given twice is refused as two outputs are, rather than one of them ignored.
        if (row->takesValue && std::find(given.begin(), given.end(), row) != given.end())
            return {{}, std::string(row->name) + " is given twice"};
        given.push_back(row);
    }
    // getopt_long by default moves the words that are not options to the end, so the directory may
    // stand before, between or after the options.
    for (int i = optind; i < argc; i++) {
        if (!parsed.options.directory.empty()) return {{}, "more than one directory given: " + Quoted(args[i])};
        parsed.options.directory = args[i];
    }
    // Help and version need neither a directory nor an output, so they leave before those checks.
    if (parsed.options.help || parsed.options.version) return parsed;
    if (parsed.options.directory.empty()) return {{}, "no database directory given (see --help)"};
    // Must come before the fit check, which takes its bit and the name in its messages from the
    // chosen output.
    if (parsed.options.output == ExportOutput::None)
        return {{},
                "no output chosen: give --list, --png FILE, --svg FILE, --pdf FILE, --gedcom FILE, --find TEXT or "
                "--site FOLDER "
                "(see --help)"};
    if (std::string error = CheckSettingsFitOutput(parsed.options, given); !error.empty()) return {{}, error};
    return parsed;
}

// The ranges and defaults in this text are written by hand. A change to a limit above, to a
// setter's message or to a default in ExportOptions has to be repeated here.
const char* ExportUsage() {
    return "Usage: kinlook-export DIR [--root RIN] [--generations N] [--width PX] --list\n"
           "       kinlook-export DIR [--root RIN] [--generations N|auto] [--size WxH] [--scale F] --png FILE\n"
           "       kinlook-export DIR [--root RIN] [--generations N|auto] [--size WxH] --svg FILE\n"
           "       kinlook-export DIR [--root RIN] --pdf FILE\n"
           "       kinlook-export DIR --gedcom FILE\n"
           "       kinlook-export DIR --find TEXT\n"
           "       kinlook-export DIR [--generations N] --site FOLDER\n"
           "Fills the ancestor table of the database in DIR as the viewer does and writes it out,\n"
           "writes the whole database as GEDCOM or as a web site, or lists the persons whose names match.\n"
           "  --root RIN        the root person, 1 to 65535 (default 1)\n"
           "  --generations N   generations, 2 to 6 (default 4): slots 1 to 2^N - 1; with --png and --svg\n"
           "                    also auto, the count the viewer's automatic mode chooses for the size\n"
           "  --list            one tab-separated line per slot on standard output, with the seven\n"
           "                    display texts of each slot after its fields; \\t, \\n, \\r and \\\\ stand for\n"
           "                    a tab, line feed, carriage return and backslash in a text, \\xHH for\n"
           "                    any other control byte\n"
           "  --width PX        fits the listing's display texts to PX pixels of the screen font\n"
           "                    (default: not fitted)\n"
           "  --png FILE        the screen chart as the viewer paints it, as a PNG image\n"
           "  --size WxH        the chart's client size in pixels (default 1024x768)\n"
           "  --scale F         the image's device pixel ratio, 0.5 to 4 (default 1; 2 gives an image\n"
           "                    twice the size)\n"
           "  --svg FILE        the same chart as an SVG picture, lines and texts as vectors\n"
           "  --pdf FILE        the printed four-generation pedigree page as a PDF file\n"
           "  --gedcom FILE     every person and marriage of the database as GEDCOM 5.5.1 (UTF-8)\n"
           "  FILE              - is standard output, for --png, --svg, --pdf and --gedcom alike\n"
           "  --find TEXT       the persons the viewer's GoTo, Name... finds for TEXT, in its order, one\n"
           "                    line each on standard output: RIN, surname, given names, birth year and\n"
           "                    death year, tab-separated and escaped as --list escapes them; every word\n"
           "                    of TEXT begins a word of the names, letter case and accents aside\n"
           "  --site FOLDER     every person as a web page with the pedigree chart of N generations\n"
           "                    (default 4) and the family, and an index of every person; FOLDER is\n"
           "                    made, or replaced whole if it holds an earlier site, and refused if\n"
           "                    it holds anything else\n"
           "  --help            this text\n"
           "  --version         the version\n";
}
