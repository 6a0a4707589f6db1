#pragma once

#include "transfer_record.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace kestrova {

// The last transfers, newest first, kept across runs in a file of one JSON object per line
// that every finished transfer is appended to. A damaged line is skipped; the file is cut back
// to the entries kept when it has grown to twice as many. Without a file it lives in memory.
class TransferHistory : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IncomingRole = Qt::UserRole + 1,
        PeerNameRole,
        PeerAddressRole,
        FileCountRole,
        // Each file's "name", "size" and "storedPath".
        FilesRole,
        TotalBytesRole,
        ResultRole,
        ReasonRole,
        FolderRole,
        FinishedAtRole,
    };

    static constexpr qsizetype kMaxEntries = 200;

    // Reads the file, if any.
    explicit TransferHistory(QString filePath = QString(), QObject *parent = nullptr);

    // history.jsonl in this user's data folder for Kestrova.
    static QString defaultFilePath();
    // The entries a history file holds, oldest first, at most kMaxEntries of them.
    static QList<TransferRecord> read(const QString &filePath);

    void append(const TransferRecord &record);
    // Newest first.
    [[nodiscard]] const QList<TransferRecord> &records() const { return m_records; }
    [[nodiscard]] QString filePath() const { return m_filePath; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void write(const TransferRecord &record);

    QString m_filePath;
    QList<TransferRecord> m_records;
    qsizetype m_linesInFile = 0;
};

} // namespace kestrova
