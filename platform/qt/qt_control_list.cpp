// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_control_list.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <utility>

#include "platform/dialogs/dir_list.h"

namespace platform::qt {

int QtListEntries::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself an entry, and entries have no children; answering 0 for it keeps
    // the model a flat list.
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant QtListEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size()) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return texts_[index.row()];
    // The listing's own forms of the drives and the parent are ASCII; anything else reads as shown.
    if (role == Qt::AccessibleTextRole) {
        const QString& text = texts_[index.row()];
        const std::string spoken = SpokenEntry(text.toStdString());
        return QString::fromStdString(spoken);
    }
    return QVariant();
}

Qt::ItemFlags QtListEntries::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Goes through the model reset of assign, so attached views hear of it even when the list was
// already empty.
void QtListEntries::clear() { assign(QStringList()); }

void QtListEntries::insert(int row, const QString& text) {
    // Out-of-range rows are pulled in: with 3 entries, -1 becomes 0 and 10 becomes 3, which
    // appends. This has to come before beginInsertRows, as the row announced to the views must be
    // the one the text lands in.
    row = std::clamp(row, 0, static_cast<int>(texts_.size()));
    beginInsertRows(QModelIndex(), row, row);
    texts_.insert(row, text);
    endInsertRows();
}

void QtListEntries::assign(QStringList texts) {
    // A reset makes the views drop their selection and current row, so a caller that wants a row
    // selected must select it again afterwards.
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

QtListBox::QtListBox(QWidget* parent) : QListView(parent), entries_(new QtListEntries(this)) { setModel(entries_); }

void QtListBox::selectRow(int row) {
    if (row < 0) {
        // Clearing the selection alone would leave the current index in place; the invalid index
        // set next removes that too.
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QModelIndex index = entries_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int QtListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Reads the selection and not the current index, since a row can be current without being
    // selected.
    return selected.isEmpty() ? -1 : selected.front().row();
}

}  // namespace platform::qt
