// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "platform/dialogs/dir_list.h"

namespace platform::qt {

// Backs a list view with a plain list of strings: the model answers the view's questions about a
// row straight from the texts, and announces each change with begin and end calls so that the view
// and its selection stay in step. The view measures the width left for text when its viewport,
// font or style changes and hands it to the model, which compares it with an entry's width to
// decide on a tooltip. Selection goes through the view's selection model, with -1 for no row both
// ways. The list is flat, so a valid parent has no rows.
int QtListEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant QtListEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size()) return QVariant();
    const QString& text = texts_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text;
    case Qt::AccessibleTextRole:
        // The listing's own forms of the drives and the parent are ASCII; anything else reads as shown.
        return QString::fromStdString(SpokenEntry(text.toStdString()));
    case Qt::ToolTipRole:
        return metrics_.horizontalAdvance(text) > room_ ? QVariant(text) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags QtListEntries::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void QtListEntries::clear() { assign(QStringList()); }

void QtListEntries::insert(int row, const QString& text) {
    // A row out of range goes to the nearer end: with three entries, -1 inserts at the front and 9
    // appends as row 3.
    row = std::clamp(row, 0, static_cast<int>(texts_.size()));
    beginInsertRows(QModelIndex(), row, row);
    texts_.insert(row, text);
    endInsertRows();
}

void QtListEntries::assign(QStringList texts) {
    // A reset makes the view drop its selection and current row, so a selection has to be made
    // again afterwards.
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

void QtListEntries::setTextRoom(const QFontMetrics& metrics, int width) {
    metrics_ = metrics;
    room_ = width;
}

QtListBox::QtListBox(QWidget* parent) : QListView(parent), entries_(new QtListEntries(this)) {
    setModel(entries_);
    noteTextRoom();
}

void QtListBox::noteTextRoom() {
    // The item delegate keeps a margin on both sides of the text (the focus frame's and one pixel).
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // A viewport of 200 pixels with a margin of 3 leaves 194, so an entry measuring 195 gets a
    // tooltip.
    entries_->setTextRoom(fontMetrics(), viewport()->width() - 2 * margin);
}

bool QtListBox::viewportEvent(QEvent* event) {
    // Also when a scroll bar comes or goes.
    if (event->type() == QEvent::Resize) noteTextRoom();
    return QListView::viewportEvent(event);
}

void QtListBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) noteTextRoom();
}

void QtListBox::selectRow(int row) {
    if (row < 0) {
        clearSelection();
        // clearSelection leaves the current row in place, so it is unset separately.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QModelIndex index = entries_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int QtListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

}  // namespace platform::qt
