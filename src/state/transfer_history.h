// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history_file.h"
#include "transfer_record.h"
#include "worker_threads.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace kestrova {

// The last transfers, newest first, kept across runs in a HistoryFile that every finished
// transfer is appended to, on the file's thread. Without a file it lives in memory.
class TransferHistory : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IncomingRole = Qt::UserRole + 1,
        // As the history shows it: a browser is named in the language of today.
        PeerNameRole,
        PeerAddressRole,
        // All files of the transfer; FilesRole lists the first of them.
        FileCountRole,
        // Each file's "name", "size" and "storedPath".
        FilesRole,
        TotalBytesRole,
        ResultRole,
        ReasonRole,
        FolderRole,
        FinishedAtRole,
        AcceptedAsTrustedRole,
        // A received text's first line; empty for files.
        FirstLineRole,
    };

    static constexpr qsizetype kMaxEntries = HistoryFile::kMaxEntries;

    // Reads the file, if any.
    explicit TransferHistory(QString filePath = QString(), QObject *parent = nullptr);
    // Once what was appended is in the file.
    ~TransferHistory() override;

    // history.jsonl in this user's data folder for Kestrova.
    static QString defaultFilePath();

    void append(const TransferRecord &record);
    // Forgets every transfer, here and in the file.
    Q_INVOKABLE void clear();
    // Newest first.
    [[nodiscard]] const QList<TransferRecord> &records() const { return m_records; }
    [[nodiscard]] QString filePath() const { return m_filePath; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // The file still holds the transfers cleared away; they come back at the next start.
    void clearFailed(const QString &reason);

private:
    void postUnposted();

    QString m_filePath;
    QList<TransferRecord> m_records;
    WorkerThreads m_fileThread;
    HistoryFile *m_file = nullptr;
    // Appended in this turn of the event loop: they go to the file together, under one turn of
    // its lock, which is slow on some systems.
    QList<TransferRecord> m_unposted;
};

} // namespace kestrova
