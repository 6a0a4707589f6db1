// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_notifier.h"

namespace kestrova {

TransferNotifier::TransferNotifier(const QString &historyFile, QObject *parent)
    : QObject(parent)
    , m_history(historyFile) {
    connect(&m_transfers, &TransferList::transferFinished, this,
            [this](Transfer *transfer) { m_history.append(transfer->record()); });
}

Transfer *TransferNotifier::start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                                  PeerKind peerKind) {
    auto *transfer = new Transfer(incoming, peer, files, peerKind);
    m_transfers.add(transfer);
    return transfer;
}

} // namespace kestrova
