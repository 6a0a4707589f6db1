// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "transfer.h"
#include "transfer_history.h"
#include "transfer_list.h"

#include <QObject>

namespace kestrova {

// The transfers as the window and the terminal tool follow them: every transfer of this run as
// an object of its own, and the history of finished ones.
class TransferNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::TransferList *transfers READ transfers CONSTANT)
    Q_PROPERTY(kestrova::TransferHistory *history READ history CONSTANT)

public:
    // The history lives in that file; without one, in memory for this run.
    explicit TransferNotifier(const QString &historyFile = QString(), QObject *parent = nullptr);

    // A transfer that has just begun, owned by the list. Its outcome goes into the history.
    Transfer *start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                    PeerKind peerKind = PeerKind::Device);

    [[nodiscard]] TransferList *transfers() { return &m_transfers; }
    [[nodiscard]] TransferHistory *history() { return &m_history; }

private:
    TransferList m_transfers;
    TransferHistory m_history;
};

} // namespace kestrova
