// SPDX-License-Identifier: GPL-3.0-or-later
// The native widget of a list box: a list view over a model that holds only the entries' texts, so
// that a listing of many thousand entries is shown (and goes) without an item object for each.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <QStringList>

namespace platform::qt {

class QtListEntries final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void clear();
    void insert(int row, const QString& text);
    void assign(QStringList texts);

private:
    QStringList texts_;
};

class QtListBox final : public QListView {
    Q_OBJECT

public:
    explicit QtListBox(QWidget* parent);

    QtListEntries& entries() { return *entries_; }
    int count() const { return entries_->rowCount(); }
    // -1 for none; the row is made current and shown.
    void selectRow(int row);
    // The selected row, -1 for none.
    int selectedRow() const;

private:
    QtListEntries* entries_;  // a child of the view, which it goes with
};

}  // namespace platform::qt
