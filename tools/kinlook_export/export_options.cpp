#include "tools/kinlook_export/export_options.h"

#include <charconv>
#include <string_view>

namespace {

// Throws nothing: a bad value gives the error line.
using Apply = std::string (*)(ExportOptions&, std::string_view value);

struct OptionRow {
    const char* name;
    bool takesValue;
    Apply apply;
};

bool ParseNumber(std::string_view text, long min, long max, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

std::string SetRoot(ExportOptions& o, std::string_view value) {
    long rin = 0;
    if (!ParseNumber(value, 1, 65535, rin)) return "--root takes a RIN from 1 to 65535, not \"" + std::string(value) + "\"";
    o.root = static_cast<uint16_t>(rin);
    return {};
}

std::string SetGenerations(ExportOptions& o, std::string_view value) {
    long n = 0;
    if (!ParseNumber(value, 2, 6, n)) return "--generations takes 2 to 6, not \"" + std::string(value) + "\"";
    o.generations = static_cast<int16_t>(n);
    return {};
}

std::string SetList(ExportOptions& o, std::string_view) {
    o.list = true;
    return {};
}

std::string SetHelp(ExportOptions& o, std::string_view) {
    o.help = true;
    return {};
}

constexpr OptionRow kOptions[] = {
    {"--root", true, SetRoot},
    {"--generations", true, SetGenerations},
    {"--list", false, SetList},
    {"--help", false, SetHelp},
};

const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

ParsedArguments ParseExportArguments(int argc, const char* const* argv) {
    ParsedArguments parsed;
    for (int i = 1; i < argc; i++) {
        std::string_view arg = argv[i];
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            if (!parsed.options.directory.empty()) return {{}, "more than one directory given: \"" + std::string(arg) + "\""};
            parsed.options.directory = arg;
            continue;
        }
        // --name=value and --name value are both accepted.
        std::string_view value;
        bool hasInlineValue = false;
        if (const auto equals = arg.find('='); equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            hasInlineValue = true;
        }
        const OptionRow* row = FindOption(arg);
        if (row == nullptr) return {{}, "unknown option \"" + std::string(arg) + "\" (see --help)"};
        if (row->takesValue && !hasInlineValue) {
            if (i + 1 >= argc) return {{}, std::string(row->name) + " needs a value"};
            value = argv[++i];
        } else if (!row->takesValue && hasInlineValue) {
            return {{}, std::string(row->name) + " takes no value"};
        }
        if (std::string error = row->apply(parsed.options, value); !error.empty()) return {{}, error};
    }
    if (parsed.options.help) return parsed;
    if (parsed.options.directory.empty()) return {{}, "no database directory given (see --help)"};
    if (!HasOutput(parsed.options)) return {{}, "no output chosen: give --list (see --help)"};
    return parsed;
}

bool HasOutput(const ExportOptions& options) { return options.list; }

const char* ExportUsage() {
    return "Usage: kinlook-export DIR [--root RIN] [--generations N] --list\n"
           "Fills the ancestor table of the database in DIR as the viewer does and writes it out.\n"
           "  --root RIN        the root person, 1 to 65535 (default 1)\n"
           "  --generations N   generations, 2 to 6 (default 4): slots 1 to 2^N - 1\n"
           "  --list            one tab-separated line per slot on standard output\n"
           "  --help            this text\n";
}
