// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/font_choice.h"

#include <memory>
#include <set>
#include <string>

#include <fontconfig/fontconfig.h>

#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {

// Below this many faces the toolkit lists them all sooner than the few it needs are found.
constexpr int kFewFaces = 1000;

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetRelease {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct CharSetRelease {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;
using FontSet = std::unique_ptr<FcFontSet, FontSetRelease>;
using CharSet = std::unique_ptr<FcCharSet, CharSetRelease>;

const FcChar8* Utf8(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// Every character a single-byte text can hold but the controls.
CharSet Cp1252Characters() {
    CharSet characters(FcCharSetCreate());
    if (characters == nullptr) return characters;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const char16_t c = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        if (c >= 0x20 && (c < 0x7F || c > 0x9F)) FcCharSetAddChar(characters.get(), c);
    }
    return characters;
}

// The system's first language, as the toolkit adds it to what it asks for.
std::string DefaultLanguage() {
    const Pattern probe(FcPatternCreate());
    if (probe == nullptr) return "";
    FcDefaultSubstitute(probe.get());
    FcChar8* language = nullptr;
    if (FcPatternGetString(probe.get(), FC_LANG, 0, &language) != FcResultMatch) return "";
    return reinterpret_cast<const char*>(language);
}

// The family the desktop's default font resolves to, found as the toolkit finds it.
std::string DefaultFamily(FcConfig* config, const std::string& language) {
    const Pattern pattern(FcPatternCreate());
    if (pattern == nullptr) return "";
    if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Utf8(language));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch) return "";
    return reinterpret_cast<const char*>(family);
}

// The faces in the order fontconfig prefers them for the family in upright text, asked for as the
// toolkit asks for its fallbacks, up to the first face that holds every character: the toolkit takes
// its face and each character's fallback from the front of this order, and a shorter list of faces
// keeps the order of those it holds.
bool AddPreferredFamilies(FcConfig* config, const FontFamilyUse& use, const std::string& language,
                          const FcCharSet& characters, std::set<std::string>& families) {
    const Pattern pattern(FcPatternCreate());
    if (pattern == nullptr) return false;
    if (!use.family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, Utf8(use.family));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Utf8(language));
    if (!use.generic.empty()) {
        FcValue value{};
        value.type = FcTypeString;
        value.u.s = Utf8(use.generic);
        FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    const FontSet sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (sorted == nullptr) return false;
    for (int n = 0; n < sorted->nfont; ++n) {
        const FcPattern* face = sorted->fonts[n];
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            families.insert(reinterpret_cast<const char*>(name));
        FcCharSet* held = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &held) == FcResultMatch && FcCharSetIsSubset(&characters, held))
            return true;
    }
    return false;  // no face holds them all: every face may be chosen
}

std::string EscapedXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Every face of the families, and no other.
std::string SelectionRules(const std::set<std::string>& families) {
    std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const std::string& family : families)
        rules += "<pattern><patelt name=\"family\"><string>" + EscapedXml(family) + "</string></patelt></pattern>";
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return rules;
}

}  // namespace

void LimitFontsTo(const std::vector<FontFamilyUse>& uses) {
    static bool limited = false;
    if (limited) return;
    limited = true;
    // The configuration in use, every face in it: the one the toolkit has loaded, or would load.
    FcConfig* const all = FcConfigGetCurrent();
    if (all == nullptr) return;
    const FcFontSet* faces = FcConfigGetFonts(all, FcSetSystem);
    if (faces == nullptr || faces->nfont < kFewFaces) return;
    const CharSet characters = Cp1252Characters();
    if (characters == nullptr) return;
    const std::string language = DefaultLanguage();
    std::vector<FontFamilyUse> asked = uses;
    for (FontFamilyUse& use : asked)
        if (use.family.empty()) use.family = DefaultFamily(all, language);
    std::set<std::string> families;
    for (const FontFamilyUse& use : asked)
        if (!AddPreferredFamilies(all, use, language, *characters, families)) return;
    const Config limitedConfig(FcInitLoadConfig());
    if (limitedConfig == nullptr) return;
    const std::string rules = SelectionRules(families);
    if (!FcConfigParseAndLoadFromMemory(limitedConfig.get(), Utf8(rules), FcTrue)) return;
    if (!FcConfigBuildFonts(limitedConfig.get())) return;
    FcConfigSetCurrent(limitedConfig.get());
}

}  // namespace platform::qt
