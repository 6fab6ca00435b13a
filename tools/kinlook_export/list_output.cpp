// SPDX-License-Identifier: GPL-3.0-or-later
// Texts are written as the database holds them (single bytes, no conversion), except that a tab,
// a line feed, a carriage return and a backslash are written as \t, \n, \r and \\, so that a text
// can never split a line or a cell, and every other control byte (escape among them) as \xHH, so
// that a text can never drive the terminal it is shown on. Dates are
// day.month.year.modifier, the fields as unpacked. An empty slot lists its number and RIN 0, and
// empty display texts.
#include "tools/kinlook_export/list_output.h"

void WriteListText(std::FILE* out, const char* text) {
    for (const char* c = text; *c != '\0'; c++) {
        switch (*c) {
        case '\t':
            std::fputs("\\t", out);
            break;
        case '\n':
            std::fputs("\\n", out);
            break;
        case '\r':
            std::fputs("\\r", out);
            break;
        case '\\':
            std::fputs("\\\\", out);
            break;
        default: {
            const auto byte = static_cast<unsigned char>(*c);
            if (byte < 0x20 || byte == 0x7F) std::fprintf(out, "\\x%02X", byte);
            else std::fputc(byte, out);
        }
        }
    }
}

namespace {

void WriteCell(std::FILE* out, const char* text) {
    std::fputc('\t', out);
    WriteListText(out, text);
}

void WriteDate(std::FILE* out, const PAFDATE& date) {
    std::fprintf(out, "\t%u.%u.%u.%u", date.Day, date.Month, date.Year, date.Modifier);
}

void WritePlace(std::FILE* out, const char* level1, const char* level2, const char* level3, const char* level4) {
    const char* levels[] = {level1, level2, level3, level4};
    std::fputc('\t', out);
    for (int k = 0; k < 4; k++) {
        if (k != 0) std::fputs(" | ", out);
        WriteListText(out, levels[k]);
    }
}

void WriteFields(std::FILE* out, int16_t i, const TAFEL_INDIVIDUAL& s) {
    if (s.RIN == 0) {
        std::fputs("\t\t\t\t\t\t\t\t", out);
        return;
    }
    WriteCell(out, s.Surname);
    WriteCell(out, s.Given1);
    WriteDate(out, s.BirthDate);
    WritePlace(out, s.BirthPlace1, s.BirthPlace2, s.BirthPlace3, s.BirthPlace4);
    WriteDate(out, s.DeathDate);
    WritePlace(out, s.DeathPlace1, s.DeathPlace2, s.DeathPlace3, s.DeathPlace4);
    if (i % 2 == 0) {
        WriteDate(out, s.MarriageDate);
        WritePlace(out, s.MarriagePlace1, s.MarriagePlace2, s.MarriagePlace3, s.MarriagePlace4);
    } else {
        std::fputs("\t\t", out);
    }
}

void WriteDisplayTexts(std::FILE* out, const TAFEL_INDIVIDUAL& s) {
    const char* texts[] = {s.DisplayName,          s.DisplayBirthDate, s.DisplayBirthPlace, s.DisplayMarriageDate,
                           s.DisplayMarriagePlace, s.DisplayDeathDate, s.DisplayDeathPlace};
    for (const char* text : texts) WriteCell(out, text);
}

}  // namespace

void WriteTafelList(std::FILE* out, const TAFEL_INDIVIDUAL* asRead, int16_t maxShownTafel) {
    std::fputs(
        "slot\tRIN\tsurname\tgiven\tbirth date\tbirth place\tdeath date\tdeath place\t"
        "marriage date\tmarriage place\t"
        "display name\tdisplay birth date\tdisplay birth place\tdisplay marriage date\t"
        "display marriage place\tdisplay death date\tdisplay death place\n",
        out);
    for (int16_t i = 1; i <= maxShownTafel && i < TAFEL_SLOTS; i++) {
        std::fprintf(out, "%d\t%u", i, asRead[i].RIN);
        WriteFields(out, i, asRead[i]);
        WriteDisplayTexts(out, TafelIndividual[i]);
        std::fputc('\n', out);
    }
}
