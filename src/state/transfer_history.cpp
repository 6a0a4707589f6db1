// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_history.h"

#include "platform.h"
#include "protocol.h"

#include <QDateTime>
#include <QVariantList>
#include <algorithm>
#include <utility>

namespace kestrova {

// Keeps the finished transfers as a list model, newest first, and mirrors them into a HistoryFile
// that works on its own thread. The constructor fills the model from the file; from then on the
// file gets its work through posts to that thread. append() shows a record at once but collects it
// for the file, and postUnposted() hands over what one turn of the event loop collected. With an
// empty path m_file stays null and the file steps are skipped.
TransferHistory::TransferHistory(QString filePath, QObject *parent)
    : QAbstractListModel(parent)
    , m_filePath(std::move(filePath)) {
    if (m_filePath.isEmpty())
        return;
    HistoryFile::Contents contents = HistoryFile::read(m_filePath);
    // The file grows at its end, so its records come oldest first, while the model wants the
    // newest at row 0.
    std::reverse(contents.records.begin(), contents.records.end());
    m_records = std::move(contents.records);
    m_file = new HistoryFile(m_filePath, contents.lines);
    connect(m_file, &HistoryFile::clearFailed, this, &TransferHistory::clearFailed);
    m_fileThread.adopt(m_file);
}

TransferHistory::~TransferHistory() {
    if (!m_file)
        return;
    // The queued call to postUnposted() no longer comes once this object is gone, so what is still
    // collected is posted here, before the file is released.
    postUnposted();
    WorkerThreads::release(m_file);
}

QString TransferHistory::defaultFilePath() {
    return platform::dataFolderPath() + QStringLiteral("/history.jsonl");
}

void TransferHistory::append(const TransferRecord &record) {
    TransferRecord kept = record;
    kept.keepWithinBounds();
    beginInsertRows(QModelIndex(), 0, 0);
    m_records.prepend(kept);
    endInsertRows();
    if (m_records.size() > kMaxEntries) {
        beginRemoveRows(QModelIndex(), kMaxEntries, static_cast<int>(m_records.size() - 1));
        m_records.resize(kMaxEntries);
        endRemoveRows();
    }
    emit countChanged();
    if (!m_file)
        return;
    // Only the first record of a batch queues the call. Three appends in one turn queue it once,
    // and it then posts all three together, oldest first.
    if (m_unposted.isEmpty())
        QMetaObject::invokeMethod(this, &TransferHistory::postUnposted, Qt::QueuedConnection);
    m_unposted.append(kept);
}

void TransferHistory::postUnposted() {
    if (m_unposted.isEmpty())
        return;
    // The exchange leaves m_unposted empty, so that the next append queues a new call, and the
    // closure carries its own list to the other thread.
    WorkerThreads::post(m_file, [records = std::exchange(m_unposted, {})](HistoryFile &file) {
        file.append(records);
    });
}

void TransferHistory::clear() {
    beginResetModel();
    m_records.clear();
    endResetModel();
    emit countChanged();
    // Records not yet posted must go too, or they would reach the file after it was cleared. A
    // call already queued then finds nothing and returns.
    m_unposted.clear();
    if (m_file)
        WorkerThreads::post(m_file, [](HistoryFile &file) { file.clear(); });
}

int TransferHistory::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant TransferHistory::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const TransferRecord &record = m_records.at(index.row());
    switch (role) {
    case IncomingRole:
        return record.incoming;
    case PeerNameRole:
        return record.shownPeerName();
    case PeerAddressRole:
        return record.peerAddress;
    case FileCountRole:
        return static_cast<int>(record.fileCount);
    case FilesRole: {
        QVariantList files;
        for (const TransferRecord::File &file : record.files)
            files.append(QVariantMap{{QStringLiteral("name"), file.name},
                                     {QStringLiteral("size"), file.size},
                                     {QStringLiteral("storedPath"), file.storedPath}});
        return files;
    }
    case TotalBytesRole:
        return record.totalBytes;
    case ResultRole:
        return QVariant::fromValue(record.result);
    case ReasonRole:
        // A decline that gives no reason of its own is shown as a plain decline.
        if (record.result == TransferResult::Declined && record.reason == protocol::kDeclinedReason)
            return QString();
        return record.reason.value_or(QString());
    case FolderRole:
        return record.folder.value_or(QString());
    case FinishedAtRole:
        return QDateTime::fromMSecsSinceEpoch(record.finishedAt);
    case AcceptedAsTrustedRole:
        return record.acceptedAsTrusted;
    case FirstLineRole:
        return record.firstLine.value_or(QString());
    default:
        return {};
    }
}

// Delegates bind to these names at run time, so a renamed one breaks them without a compile error.
QHash<int, QByteArray> TransferHistory::roleNames() const {
    return {{IncomingRole, "incoming"},
            {PeerNameRole, "peerName"},
            {PeerAddressRole, "peerAddress"},
            {FileCountRole, "fileCount"},
            {FilesRole, "files"},
            {TotalBytesRole, "totalBytes"},
            {ResultRole, "result"},
            {ReasonRole, "reason"},
            {FolderRole, "folder"},
            {FinishedAtRole, "finishedAt"},
            {AcceptedAsTrustedRole, "acceptedAsTrusted"},
            {FirstLineRole, "firstLine"}};
}

} // namespace kestrova
