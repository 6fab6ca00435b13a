// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/program_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/drawing/font_choice.h"

namespace platform::qt {
namespace {

// The fontconfig alias the toolkit adds to a font of this hint when it looks for fallbacks.
std::string GenericOf(QFont::StyleHint hint) {
    // Hints outside these cases, such as AnyStyle, give an empty generic, which Add still records
    // beside the family as a use of its own.
    switch (hint) {
    case QFont::Serif:
        return "serif";
    case QFont::SansSerif:
        return "sans-serif";
    case QFont::Monospace:
    case QFont::TypeWriter:
        return "monospace";
    case QFont::Cursive:
        return "cursive";
    case QFont::Fantasy:
        return "fantasy";
    default:
        return "";
    }
}

// Adds one use per family the font names, in the font's order; a font that names none adds
// nothing. Family and generic are compared together: "Liberation Sans" with the SansSerif hint
// repeats an entry of the starting list and is dropped, while the same family without a hint
// becomes ("Liberation Sans", "") and is added.
void Add(std::vector<FontFamilyUse>& uses, const QFont& font) {
    for (const QString& family : font.families()) {
        FontFamilyUse use{family.toStdString(), GenericOf(font.styleHint())};
        bool known = false;
        for (const FontFamilyUse& seen : uses)
            known = known || (seen.family == use.family && seen.generic == use.generic);
        // The search is linear, which suits a list this short, and keeps the uses in the order
        // they were first seen.
        if (!known) uses.push_back(std::move(use));
    }
}

}  // namespace

// Gathers family names from the fixed list, the application, the system fonts and the widget
// kinds, then hands them over in one call. A widget kind without a font of its own reports the
// application's font, which Add has already seen, so naming a kind too many costs nothing.
void LimitFontsToProgramFonts() {
    // Only the variable's presence counts: set to an empty value, it still turns the limit off.
    if (std::getenv("KINLOOK_EVERY_FONT") != nullptr) return;
    // The desktop's default font, and the page's faces (Helv under its substitute too).
    std::vector<FontFamilyUse> uses = {
        {"", ""}, {"Times New Roman", "serif"}, {"Helv", "sans-serif"}, {"Liberation Sans", "sans-serif"}};
    // Needs the application to exist, as do the theme fonts below.
    Add(uses, QGuiApplication::font());
    for (const QFontDatabase::SystemFont type : {QFontDatabase::GeneralFont, QFontDatabase::FixedFont,
                                                 QFontDatabase::TitleFont, QFontDatabase::SmallestReadableFont})
        Add(uses, QFontDatabase::systemFont(type));
    // The platform theme's fonts for the kinds of widgets, as the application set them.
    for (const char* kind : {"QMenu",
                             "QMenuBar",
                             "QMenuItem",
                             "QMessageBox",
                             "QLabel",
                             "QTipLabel",
                             "QStatusBar",
                             "QHeaderView",
                             "QListView",
                             "QListViewItem",
                             "QAbstractItemView",
                             "QPushButton",
                             "QToolButton",
                             "QAbstractButton",
                             "QCheckBox",
                             "QRadioButton",
                             "QComboBox",
                             "QLineEdit",
                             "QTextEdit",
                             "QPlainTextEdit",
                             "QSpinBox",
                             "QGroupBox",
                             "QTabBar",
                             "QSmallFont",
                             "QMiniFont",
                             "QMdiSubWindowTitleBar",
                             "QDockWidgetTitle"})
        Add(uses, QApplication::font(kind));
    // Called once, with the complete list: a family that a widget uses but no step above collected
    // may be missing from what fontconfig offers afterwards.
    LimitFontsTo(uses);
}

}  // namespace platform::qt
