// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on a frame's menu bar by the classic rule (platform/user/menu_keys.h), in place of Qt's,
// which opens titles that share a mnemonic in turn. Alt+letter opens the title the rule gives, from
// a closed bar the first with that letter, in an open menu the next one; a plain letter typed in a
// popup chooses or highlights its item and, when the popup has none with it, moves on to the next
// title with it; a letter typed on the active bar opens a title by the same rule. F10 activates the
// bar with its first title highlighted, as a lone Alt does, and leaves it again; a lone Alt in an
// open menu ends it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/menus/menu_use.h"
#include "platform/win_types.h"

namespace platform::qt {

// Belongs to the bar, and watches the bar, its popups and the frame around it.
class QtMenuKeys final : public QObject {
public:
    // titles: the bar's actions by position in the core's menu `barMenu` (nullptr for a separator).
    static void Install(QMenuBar& bar, HMENU barMenu, std::vector<QAction*> titles, std::shared_ptr<QtMenuUse> use);

    // The typed character a key stands for in a mnemonic; '\0' for none.
    static char TypedCharacter(int key, const QString& text);

private:
    QtMenuKeys(QMenuBar& bar, HMENU barMenu, std::vector<QAction*> titles, std::shared_ptr<QtMenuUse> use);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool onFrame(QEvent& event);
    bool onBar(QEvent& event);
    bool onPopup(QMenu& popup, HMENU popupMenu, QEvent& event);
    bool handleAltInPopup(QMenu& popup, QEvent& event);
    // Opens the title the rule gives for the character; false when there is none.
    bool openTitleFor(char typed);
    void openTitle(int position);
    void toggleBar();
    // Forgets the title opened last when a key comes while the menu is not in use.
    void noteKey(const QEvent& event);

    QMenuBar& bar_;
    HMENU barMenu_;
    std::vector<QAction*> titles_;
    std::vector<std::pair<QMenu*, HMENU>> popups_;
    bool altAlone_ = false;  // Alt is down in a popup, no other key since
    bool replayingAlt_ = false;
    std::shared_ptr<QtMenuUse> use_;
};

}  // namespace platform::qt
