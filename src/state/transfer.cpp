#include "transfer.h"

#include "variant_maps.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace kestrova {

static_assert(static_cast<int>(Transfer::Phase::Done) == static_cast<int>(TransferPhase::Done));

Transfer::Transfer(bool incoming, Device peer, QList<FileMeta> files, QObject *parent)
    : QObject(parent)
    , m_incoming(incoming)
    , m_peer(std::move(peer))
    , m_totalBytes(totalSize(files).value_or(0))
    , m_phase(incoming ? Phase::Transferring : Phase::Connecting)
    , m_startedAt(QDateTime::currentMSecsSinceEpoch()) {
    for (const FileMeta &file : files)
        m_files.append({file.name, file.size, QString()});
}

void Transfer::setAwaitingAnswer() {
    if (m_phase != Phase::Connecting || m_awaitingAnswer)
        return;
    m_awaitingAnswer = true;
    emit changed();
}

void Transfer::setProgress(const TransferProgress &progress) {
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Transferring;
    m_awaitingAnswer = false;
    m_progress = progress;
    emit changed();
    emit progressed(progress);
}

void Transfer::setComplete(const TransferComplete &complete) {
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Done;
    m_awaitingAnswer = false;
    m_outcome = complete;
    m_finishedAt = QDateTime::currentMSecsSinceEpoch();
    m_cancel = nullptr;
    emit changed();
    emit finished(complete);
}

void Transfer::setStoredPath(qint64 index, const QString &path) {
    if (index < 0 || index >= m_files.size())
        return;
    m_files[index].storedPath = path;
    emit changed();
}

int Transfer::storedFileCount() const {
    return static_cast<int>(std::count_if(m_files.cbegin(), m_files.cend(), [](const auto &file) {
        return !file.storedPath.isEmpty();
    }));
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

QVariantMap Transfer::peer() const {
    return toVariantMap(m_peer);
}

QVariantMap Transfer::progress() const {
    return m_progress ? toVariantMap(*m_progress) : QVariantMap();
}

QVariantMap Transfer::result() const {
    return m_outcome ? toVariantMap(*m_outcome) : QVariantMap();
}

TransferRecord Transfer::record() const {
    // Files a receive stored before it ended otherwise are still where its folder is.
    std::optional<QString> folder = m_outcome ? m_outcome->savedPath : std::nullopt;
    for (const TransferRecord::File &file : m_files)
        if (m_incoming && !folder && !file.storedPath.isEmpty())
            folder = QFileInfo(file.storedPath).path();
    return {m_incoming,
            m_peer.name,
            m_peer.ip,
            m_files,
            m_totalBytes,
            m_outcome ? m_outcome->result : TransferResult::Error,
            m_outcome ? m_outcome->reason : std::nullopt,
            m_incoming ? folder : std::nullopt,
            m_startedAt,
            m_finishedAt};
}

} // namespace kestrova
