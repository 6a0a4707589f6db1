// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_notifier.h"

#include <algorithm>

namespace kestrova {

// Creates each transfer, hands it to the list and moves its record into the history once it has
// finished. onFinished() queues the record in m_finished; if a received text has to be read first,
// the text thread does so and onTextRead() completes the entry. recordReady() then empties the
// queue from its front.
TransferNotifier::TransferNotifier(const QString &historyFile, QObject *parent)
    : QObject(parent)
    , m_history(historyFile)
    , m_textFiles(new TextFiles) {
    connect(&m_transfers, &TransferList::transferFinished, this, &TransferNotifier::onFinished);
    connect(m_textFiles, &TextFiles::textRead, this, &TransferNotifier::onTextRead);
    m_textThread.adopt(m_textFiles);
}

TransferNotifier::~TransferNotifier() {
    // No answer may arrive while this object is being taken down. The entries still queued are
    // appended below as they are.
    disconnect(m_textFiles, nullptr, this, nullptr);
    WorkerThreads::release(m_textFiles);
    for (const Finished &finished : std::as_const(m_finished))
        m_history.append(finished.record);
}

Transfer *TransferNotifier::start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                                  PeerKind peerKind) {
    auto *transfer = new Transfer(incoming, peer, files, peerKind);
    m_transfers.add(transfer);
    return transfer;
}

void TransferNotifier::onFinished(Transfer *transfer) {
    const TransferRecord record = transfer->record();
    const bool readsText = transfer->mayBeText() && record.result == TransferResult::Success &&
                           !record.files.isEmpty() && !record.files.first().storedPath.isEmpty();
    m_finished.append({transfer->id(), transfer, record, readsText});
    if (!readsText)
        return recordReady();
    WorkerThreads::post(m_textFiles, [id = transfer->id(), path = record.files.first().storedPath](
                                         TextFiles &files) { files.read(id, path); });
}

void TransferNotifier::onTextRead(const QString &transferId, bool isText, const QString &text) {
    const auto finished =
        std::find_if(m_finished.begin(), m_finished.end(),
                     [&](const Finished &f) { return f.transferId == transferId; });
    if (finished == m_finished.end())
        return;
    // Cleared even when the file held no text, or this entry would hold back all those behind it.
    finished->textPending = false;
    if (isText) {
        // The list may have dropped the transfer during the reading; its record here lives on
        // regardless.
        if (finished->transfer)
            finished->transfer->setReceivedText(text);
        if (const QString line = firstTextLine(text); !line.isEmpty())
            finished->record.firstLine = line;
    }
    recordReady();
}

void TransferNotifier::recordReady() {
    // If A still waits for its text when B finishes, B stays queued behind it. Once A is read,
    // both go in, A first.
    while (!m_finished.isEmpty() && !m_finished.first().textPending)
        m_history.append(m_finished.takeFirst().record);
}

} // namespace kestrova
