// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer.h"

#include <QAbstractListModel>
#include <QList>

namespace kestrova {

// The transfers of this run, newest first: every running one and the latest finished ones.
// A row's "transfer" is the Transfer itself, to bind to.
class TransferList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int runningCount READ runningCount NOTIFY runningCountChanged)

public:
    enum Role { TransferRole = Qt::UserRole + 1 };

    // Finished transfers beyond this many are dropped, oldest first; the history keeps them.
    static constexpr qsizetype kMaxFinished = 50;

    using QAbstractListModel::QAbstractListModel;

    // Takes the transfer, newly started, into the list at the top.
    void add(Transfer *transfer);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Transfer *> &transfers() const { return m_transfers; }
    [[nodiscard]] int runningCount() const;
    // The newest transfer still running, if any.
    [[nodiscard]] Transfer *newestRunning() const;
    // Ends every running transfer as cancelled, so that each is in the history as such, and
    // calls ended, in context, once none runs any more: a cancel that meets the disk storing a
    // file ends only when the disk reports.
    void cancelRunning(QObject *context, std::function<void()> ended);

signals:
    void countChanged();
    void runningCountChanged();
    // Newly added, before it has reported anything.
    void transferStarted(kestrova::Transfer *transfer);
    void transferFinished(kestrova::Transfer *transfer);

private:
    void dropOldFinished();

    QList<Transfer *> m_transfers;
};

} // namespace kestrova
