// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer.h"

#include "format.h"
#include "protocol.h"
#include "send_session.h"
#include "text_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <utility>

namespace kestrova {

static_assert(static_cast<int>(Transfer::Phase::Done) == static_cast<int>(TransferPhase::Done));

Transfer::Transfer(bool incoming, Device peer, QList<FileMeta> files, PeerKind peerKind,
                   QObject *parent)
    : QObject(parent)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_incoming(incoming)
    , m_peer(std::move(peer))
    , m_peerKind(peerKind)
    , m_fileCount(static_cast<int>(files.size()))
    , m_totalBytes(totalSize(files).value_or(0))
    , m_mayBeText(incoming && mayBeShownText(files))
    , m_phase(incoming ? Phase::Transferring : Phase::Connecting)
    , m_startedAt(QDateTime::currentMSecsSinceEpoch()) {
    for (const FileMeta &file : files.first(std::min(files.size(), TransferRecord::kMaxFiles)))
        m_files.append({file.name, file.size, QString()});
}

void Transfer::setAwaitingAnswer() {
    if (m_phase != Phase::Connecting || m_awaitingAnswer)
        return;
    m_awaitingAnswer = true;
    emit awaitingAnswerChanged();
    emit changed();
}

void Transfer::setProgress(const TransferProgress &progress) {
    if (m_phase == Phase::Done)
        return;
    const bool phaseMoves = std::exchange(m_phase, Phase::Transferring) != Phase::Transferring;
    const bool answered = std::exchange(m_awaitingAnswer, false);
    m_progress = progress;
    announce(phaseMoves, answered);
    emit progressed(progress);
}

void Transfer::setComplete(const TransferComplete &complete) {
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Done;
    const bool answered = std::exchange(m_awaitingAnswer, false);
    m_outcome = complete;
    m_finishedAt = QDateTime::currentMSecsSinceEpoch();
    m_cancel = nullptr;
    announce(true, answered);
    emit finished(complete);
}

// Each file is stored once, under one name. What a transfer keeps of it is shown and
// reported, so it is in the system's own form, as the outcome's folder is.
void Transfer::setStoredPath(qint64 index, const QString &path) {
    if (index < 0 || index >= m_fileCount || path.isEmpty())
        return;
    if (index < m_files.size())
        m_files[index].storedPath = QDir::toNativeSeparators(path);
    if (!m_storedFolder)
        m_storedFolder = QDir::toNativeSeparators(QFileInfo(path).path());
    ++m_storedFileCount;
    emit storedFileCountChanged();
    emit changed();
}

void Transfer::setReceivedText(const QString &text) {
    if (!m_mayBeText || text == m_receivedText)
        return;
    m_receivedText = text;
    emit receivedTextChanged();
    emit changed();
}

void Transfer::cancel() {
    if (m_phase == Phase::Done)
        return;
    // A receive's disk may be naming a file as the cancel comes; the session's outcome follows
    // what the disk did.
    if (m_cancel && m_cancel())
        return;
    setComplete({TransferResult::Cancelled, std::nullopt, std::nullopt});
}

// Once the whole update is made, so that no view reads half of it.
void Transfer::announce(bool phaseMoved, bool answerCameIn) {
    if (phaseMoved)
        emit phaseChanged();
    if (answerCameIn)
        emit awaitingAnswerChanged();
    emit changed();
}

QString Transfer::subject() const {
    QStringList names;
    for (const TransferRecord::File &file : std::as_const(m_files))
        names.append(file.name);
    const QString files = fileNamesText(names, m_fileCount);
    return m_incoming ? tr("%1 from %2").arg(files, peerName())
                      : tr("%1 to %2").arg(files, peerName());
}

QString Transfer::outcomeText() const {
    if (!m_outcome)
        return {};
    const QString reason = m_outcome->reason.value_or(QString()).trimmed();
    switch (m_outcome->result) {
    case TransferResult::Success:
    case TransferResult::Cancelled:
        return {};
    case TransferResult::Declined:
        // A receive is declined here only for want of space, which the reason tells.
        if (m_incoming)
            break;
        if (reason == SendSession::unansweredReason(peerName()))
            return reason + QLatin1Char('.');
        // A reason that only repeats the decline adds nothing.
        if (reason.isEmpty() || reason == protocol::kDeclinedReason ||
            reason == SendSession::declinedWithoutReason())
            return tr("%1 declined the transfer.").arg(peerName());
        return tr("%1 declined the transfer. %2").arg(peerName(), reason);
    case TransferResult::Error:
        break;
    }
    return reason.isEmpty() ? tr("An error occurred during transfer.") : reason;
}

TransferRecord Transfer::record() const {
    // Files a receive stored before it ended otherwise are still where its folder is.
    const std::optional<QString> folder =
        m_outcome && m_outcome->savedPath ? m_outcome->savedPath : m_storedFolder;
    TransferRecord record{m_incoming,
                          m_peer.name,
                          m_peer.ip,
                          m_files,
                          m_fileCount,
                          m_totalBytes,
                          m_outcome ? m_outcome->result : TransferResult::Error,
                          m_outcome ? m_outcome->reason : std::nullopt,
                          m_incoming ? folder : std::nullopt,
                          m_startedAt,
                          m_finishedAt,
                          m_peerKind,
                          m_acceptedAsTrusted};
    record.keepWithinBounds();
    return record;
}

} // namespace kestrova
