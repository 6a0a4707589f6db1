// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_list.h"

#include <algorithm>
#include <iterator>

namespace kestrova {

// Holds the transfers of this run as a list model and owns them as their parent. add() puts each
// at row 0 and follows its signals: a change refreshes its row, and its end updates the running
// count, is passed on and then lets dropOldFinished() trim the list. Whether a transfer runs is
// asked of the transfer each time, so no separate count can drift.
void TransferList::add(Transfer *transfer) {
    transfer->setParent(this);
    beginInsertRows(QModelIndex(), 0, 0);
    m_transfers.prepend(transfer);
    endInsertRows();
    connect(transfer, &Transfer::changed, this, [this, transfer] {
        // Rows shift as transfers come and go, so the row is looked up anew. A dropped transfer
        // has none until its deletion.
        const qsizetype row = m_transfers.indexOf(transfer);
        if (row >= 0)
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    });
    connect(transfer, &Transfer::finished, this, [this, transfer] {
        emit runningCountChanged();
        emit transferFinished(transfer);
        dropOldFinished();
    });
    emit countChanged();
    emit runningCountChanged();
    emit transferStarted(transfer);
}

int TransferList::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_transfers.size());
}

QVariant TransferList::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_transfers.size() || role != TransferRole)
        return {};
    return QVariant::fromValue(m_transfers.at(index.row()));
}

QHash<int, QByteArray> TransferList::roleNames() const {
    return {{TransferRole, "transfer"}};
}

int TransferList::runningCount() const {
    return static_cast<int>(std::count_if(m_transfers.cbegin(), m_transfers.cend(),
                                          [](const Transfer *t) { return t->isRunning(); }));
}

Transfer *TransferList::newestRunning() const {
    const auto it = std::find_if(m_transfers.cbegin(), m_transfers.cend(),
                                 [](const Transfer *t) { return t->isRunning(); });
    return it != m_transfers.cend() ? *it : nullptr;
}

void TransferList::cancelRunning(QObject *context, std::function<void()> ended) {
    // A cancel may end its transfer at once, and that may remove rows from m_transfers, so the
    // loop walks a copy.
    QList<Transfer *> running;
    std::copy_if(m_transfers.cbegin(), m_transfers.cend(), std::back_inserter(running),
                 [](const Transfer *t) { return t->isRunning(); });
    for (Transfer *transfer : std::as_const(running))
        transfer->cancel();
    if (runningCount() == 0)
        return ended();
    // This object carries the connection: deleting it after the last end stops the waiting, and if
    // context goes first, ended is not called.
    auto *const waiting = new QObject(context);
    connect(this, &TransferList::runningCountChanged, waiting,
            [this, waiting, ended = std::move(ended)] {
                if (runningCount() > 0)
                    return;
                waiting->deleteLater();
                ended();
            });
}

void TransferList::dropOldFinished() {
    qsizetype finished = 0;
    for (qsizetype row = 0; row < m_transfers.size(); ++row) {
        // Running transfers are not counted. With 51 finished, the walk from the newest start
        // removes the 51st it meets, even if that one ended last. As this runs inside the
        // transfer's own signal, it is deleted later.
        if (m_transfers.at(row)->isRunning() || ++finished <= kMaxFinished)
            continue;
        beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
        m_transfers.takeAt(row)->deleteLater();
        endRemoveRows();
        emit countChanged();
        --row;
    }
}

} // namespace kestrova
