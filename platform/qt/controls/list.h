// SPDX-License-Identifier: GPL-3.0-or-later
// The native widget of a list box: a list view over a model that holds only the entries' texts, so
// that a listing of many thousand entries is shown (and goes) without an item object for each.
#pragma once

#include <QAbstractListModel>
#include <QFontMetrics>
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
    // The width an entry's text is shown in: a longer one is cut short on the screen, and so has its
    // whole text as its tooltip. Every entry has its whole text as its accessible name.
    void setTextRoom(const QFontMetrics& metrics, int width);

private:
    QStringList texts_;
    QFontMetrics metrics_{QFont()};
    int room_ = 0;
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

protected:
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noteTextRoom();

    QtListEntries* entries_;  // a child of the view, which it goes with
};

}  // namespace platform::qt
