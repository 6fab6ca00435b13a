// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menus/menu_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <string>
#include <utility>

#include "platform/qt/text/encoding.h"
#include "platform/user/menu_keys.h"
#include "platform/user/menu_model.h"

namespace platform::qt {
namespace {

QAction* FirstItem(const QMenu& popup) {
    for (QAction* action : popup.actions())
        if (!action->isSeparator() && action->isVisible()) return action;
    return nullptr;
}

bool IsKeyPress(const QEvent& event) { return event.type() == QEvent::KeyPress; }

// Qt's bar takes a lone Alt (its press seen as a shortcut override, then its release) to enter or
// leave its keyboard mode, which has no other public way in.
void SendLoneAlt(QWidget& window) {
    // Qt reports a modifier key's own event with that modifier flipped.
    const bool flipped =
        QKeyEvent(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier).modifiers() != Qt::AltModifier;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, flipped ? Qt::NoModifier : Qt::AltModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

}  // namespace

void QtMenuKeys::Install(QMenuBar& bar, HMENU barMenu, std::vector<QAction*> titles, std::shared_ptr<QtMenuUse> use) {
    new QtMenuKeys(bar, barMenu, std::move(titles), std::move(use));
}

QtMenuKeys::QtMenuKeys(QMenuBar& bar, HMENU barMenu, std::vector<QAction*> titles, std::shared_ptr<QtMenuUse> use)
    : QObject(&bar), bar_(bar), barMenu_(barMenu), titles_(std::move(titles)), use_(std::move(use)) {
    bar.installEventFilter(this);
    if (QWidget* frame = bar.window(); frame != nullptr && frame != &bar) frame->installEventFilter(this);
    for (size_t position = 0; position < titles_.size(); ++position) {
        QMenu* popup = titles_[position] != nullptr ? titles_[position]->menu() : nullptr;
        const MenuItem* title = MenuItemAt(barMenu_, static_cast<int>(position));
        if (popup == nullptr || title == nullptr) continue;
        popups_.emplace_back(popup, title->popup);
        popup->installEventFilter(this);
    }
}

bool QtMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nullptr || event == nullptr) return false;
    if (watched == &bar_) return onBar(*event);
    for (const auto& [popup, popupMenu] : popups_)
        if (watched == popup) return onPopup(*popup, popupMenu, *event);
    return watched == bar_.window() && onFrame(*event);
}

char QtMenuKeys::TypedCharacter(int key, const QString& text) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    if (text.size() != 1 || text[0].unicode() < 0x20) return '\0';
    const std::string encoded = EncodeCp1252(text);
    return encoded.size() == 1 && encoded[0] != '?' ? encoded[0] : '\0';
}

// Every key is first offered as a shortcut override to the widget with the focus, before Qt acts
// on it (Qt closes an open popup before it delivers a title's shortcut).
void QtMenuKeys::noteKey(const QEvent& event) {
    if (event.type() == QEvent::ShortcutOverride && !use_->inUse()) use_->lastOpenedTitle = -1;
}

bool QtMenuKeys::onFrame(QEvent& event) {
    noteKey(event);
    if (!IsKeyPress(event)) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::NoModifier) return false;
    toggleBar();
    return true;
}

bool QtMenuKeys::onBar(QEvent& event) {
    noteKey(event);
    if (event.type() == QEvent::Shortcut) {
        // Qt's mnemonic shortcuts of the titles: Alt+letter, from anywhere in the frame or a popup.
        const auto& shortcut = static_cast<const QShortcutEvent&>(event);
        if (shortcut.key().count() != 1) return false;
        const QKeyCombination combination = shortcut.key()[0];
        if (combination.keyboardModifiers() != Qt::AltModifier) return false;
        openTitleFor(TypedCharacter(combination.key(), QString()));
        return true;  // never Qt's turn-taking among titles that share the letter
    }
    if (!IsKeyPress(event) || !use_->barActive() || use_->openPopups > 0) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) return false;
    return openTitleFor(TypedCharacter(key.key(), key.text()));
}

bool QtMenuKeys::onPopup(QMenu& popup, HMENU popupMenu, QEvent& event) {
    noteKey(event);
    if (handleAltInPopup(popup, event)) return true;
    if (!IsKeyPress(event) || !popup.isVisible()) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) return false;
    const char typed = TypedCharacter(key.key(), key.text());
    if (typed == '\0') return false;
    // A plain letter is the popup's own items' first: Qt chooses an enabled one and highlights a
    // greyed one. Alt+letter is always the titles'.
    if (modifiers == Qt::NoModifier && ItemForMnemonic(popupMenu, typed) >= 0) return false;
    return openTitleFor(typed);
}

// Qt closes a popup as soon as Alt goes down, so that Alt+letter would start from a closed bar.
// Alt only ends the menu when it is let go with no other key pressed: then Qt gets its press.
bool QtMenuKeys::handleAltInPopup(QMenu& popup, QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool alt = key.key() == Qt::Key_Alt;
    if (event.type() == QEvent::KeyPress) {
        if (!alt || replayingAlt_) {
            altAlone_ = false;
            return false;
        }
        altAlone_ = true;
        return true;
    }
    if (!alt || !altAlone_) return false;
    altAlone_ = false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, key.modifiers());
    replayingAlt_ = true;
    QCoreApplication::sendEvent(&popup, &press);
    replayingAlt_ = false;
    return false;
}

bool QtMenuKeys::openTitleFor(char typed) {
    if (typed == '\0') return false;
    const int position = TitleForMnemonic(barMenu_, typed, use_->lastOpenedTitle);
    if (position < 0 || static_cast<size_t>(position) >= titles_.size() || titles_[position] == nullptr) return false;
    openTitle(position);
    return true;
}

void QtMenuKeys::openTitle(int position) {
    QAction* title = titles_[static_cast<size_t>(position)];
    use_->lastOpenedTitle = position;
    bar_.setActiveAction(title);
    // Opened from the keyboard, a popup highlights its first item, greyed or not.
    if (QMenu* popup = title->menu(); popup != nullptr && popup->isVisible())
        if (QAction* first = FirstItem(*popup)) popup->setActiveAction(first);
}

void QtMenuKeys::toggleBar() {
    if (use_->openPopups > 0) return;
    QWidget* frame = bar_.window();
    if (frame == nullptr || !bar_.isVisible()) return;
    SendLoneAlt(*frame);
}

}  // namespace platform::qt
