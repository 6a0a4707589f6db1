// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "text_files.h"
#include "transfer.h"
#include "transfer_history.h"
#include "transfer_list.h"
#include "worker_threads.h"

#include <QObject>
#include <QPointer>

namespace kestrova {

// The transfers as the window and the terminal tool follow them: every transfer of this run as
// an object of its own, and the history of finished ones. A received text is read from its
// stored file, off this thread, before its transfer goes into the history with its first line.
class TransferNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::TransferList *transfers READ transfers CONSTANT)
    Q_PROPERTY(kestrova::TransferHistory *history READ history CONSTANT)

public:
    // The history lives in that file; without one, in memory for this run.
    explicit TransferNotifier(const QString &historyFile = QString(), QObject *parent = nullptr);
    // Transfers whose text is still being read go into the history without it.
    ~TransferNotifier() override;

    // A transfer that has just begun, owned by the list. Its outcome goes into the history.
    Transfer *start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                    PeerKind peerKind = PeerKind::Device);

    [[nodiscard]] TransferList *transfers() { return &m_transfers; }
    [[nodiscard]] TransferHistory *history() { return &m_history; }

private:
    struct Finished {
        QString transferId;
        QPointer<Transfer> transfer;
        TransferRecord record;
        bool textPending;
    };

    void onFinished(Transfer *transfer);
    void onTextRead(const QString &transferId, bool isText, const QString &text);
    // The finished transfers go into the history in the order they finished, each once its
    // text is read.
    void recordReady();

    TransferList m_transfers;
    TransferHistory m_history;
    QList<Finished> m_finished;
    WorkerThreads m_textThread;
    TextFiles *m_textFiles;
};

} // namespace kestrova
