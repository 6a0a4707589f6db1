#include "transfer_history.h"

#include "protocol.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariantList>
#include <algorithm>

namespace kestrova {

TransferHistory::TransferHistory(QString filePath, QObject *parent)
    : QAbstractListModel(parent)
    , m_filePath(std::move(filePath)) {
    if (m_filePath.isEmpty())
        return;
    QList<TransferRecord> oldestFirst = read(m_filePath);
    m_linesInFile = oldestFirst.size();
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    m_records = std::move(oldestFirst);
}

QString TransferHistory::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Kestrova/history.jsonl"));
}

QList<TransferRecord> TransferHistory::read(const QString &filePath) {
    QFile file(filePath);
    QList<TransferRecord> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const Json object = Json::parse(line.begin(), line.end(), nullptr, false);
        if (const std::optional<TransferRecord> record = TransferRecord::fromJson(object))
            records.append(*record);
    }
    if (records.size() > kMaxEntries)
        records.remove(0, records.size() - kMaxEntries);
    return records;
}

void TransferHistory::append(const TransferRecord &record) {
    beginInsertRows(QModelIndex(), 0, 0);
    m_records.prepend(record);
    endInsertRows();
    if (m_records.size() > kMaxEntries) {
        beginRemoveRows(QModelIndex(), kMaxEntries, static_cast<int>(m_records.size() - 1));
        m_records.resize(kMaxEntries);
        endRemoveRows();
    }
    emit countChanged();
    write(record);
}

// A small append, or now and then a rewrite of at most twice the kept entries: short enough
// for the event loop. A history that can't be written stays in memory for this run.
void TransferHistory::write(const TransferRecord &record) {
    if (m_filePath.isEmpty() || !QDir().mkpath(QFileInfo(m_filePath).path()))
        return;
    if (++m_linesInFile <= 2 * kMaxEntries) {
        QByteArray line = protocol::encodeJson(record.toJson()) + '\n';
        // A line cut short (the program stopped mid-write) must not swallow this one.
        QFile existing(m_filePath);
        if (existing.open(QIODevice::ReadOnly) && existing.size() > 0 &&
            existing.seek(existing.size() - 1) && existing.read(1) != "\n")
            line.prepend('\n');
        QFile file(m_filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(line);
        return;
    }
    // Another program may have appended too: what the file holds is kept, cut to the newest.
    QList<TransferRecord> kept = read(m_filePath);
    kept.append(record);
    if (kept.size() > kMaxEntries)
        kept.remove(0, kept.size() - kMaxEntries);
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const TransferRecord &entry : std::as_const(kept))
        file.write(protocol::encodeJson(entry.toJson()) + '\n');
    if (file.commit())
        m_linesInFile = kept.size();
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
        return record.peerName;
    case PeerAddressRole:
        return record.peerAddress;
    case FileCountRole:
        return static_cast<int>(record.files.size());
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
        return transferResultName(record.result);
    case ReasonRole:
        return record.reason.value_or(QString());
    case FolderRole:
        return record.folder.value_or(QString());
    case FinishedAtRole:
        return QDateTime::fromMSecsSinceEpoch(record.finishedAt);
    default:
        return {};
    }
}

QHash<int, QByteArray> TransferHistory::roleNames() const {
    return {
        {IncomingRole, "incoming"},    {PeerNameRole, "peerName"}, {PeerAddressRole, "peerAddress"},
        {FileCountRole, "fileCount"},  {FilesRole, "files"},       {TotalBytesRole, "totalBytes"},
        {ResultRole, "result"},        {ReasonRole, "reason"},     {FolderRole, "folder"},
        {FinishedAtRole, "finishedAt"}};
}

} // namespace kestrova
