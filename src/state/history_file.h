// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_record.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>

namespace kestrova {

// The history's file, one JSON object per line, oldest first. Each program's writer is an object
// of this class on a thread of its own: each finished transfer is appended, and when the file
// has grown to twice the entries kept, or to kCutBackBytes, it is rewritten with the newest ones.
// The writers of all programs take turns through a lock file beside it, so that no line is
// appended to a file being replaced. A history that can't be written stays in the window's
// memory for this run.
class HistoryFile : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxEntries = 200;
    // A written line stays within this: files beyond what fits are left out of its list.
    static constexpr qsizetype kMaxWrittenLine = 16 * 1024;
    // A longer line is skipped when read. Lines of older versions, which listed every file,
    // load up to this size.
    static constexpr qsizetype kMaxReadLine = 1024 * 1024;
    // Below 4 MB with the longest line appended: kMaxEntries lines of kMaxWrittenLine fit.
    static constexpr qint64 kCutBackBytes = 3584 * 1024;
    // Another program holds the lock for one append or cut back; a lock held longer is left to
    // the next append, which writes what is waiting as well.
    static constexpr std::chrono::milliseconds kLockWait = std::chrono::seconds(1);

    struct Contents {
        // The newest kMaxEntries at most, oldest first.
        QList<TransferRecord> records;
        // Lines the file holds, damaged and skipped ones included.
        qsizetype lines = 0;
    };

    // lines: how many the file holds now, as read() counted them.
    HistoryFile(QString filePath, qsizetype lines);
    // Makes a last try at writing what is waiting.
    ~HistoryFile() override;

    // Holds no more than the entries it keeps and the line it is reading.
    static Contents read(const QString &filePath);
    // The record's line, newline included, at most kMaxWrittenLine long.
    static QByteArray lineOf(TransferRecord record);

    // Under one turn of the lock, however many.
    void append(const QList<TransferRecord> &records);
    // Empties the file, whoever appended to it.
    void clear();

signals:
    void clearFailed(const QString &reason);

private:
    void writeWaiting();
    void cutBack();

    QString m_filePath;
    QString m_lockPath;
    qsizetype m_lines;
    // Lines not written yet, as the lock was held or the file would not open; oldest first,
    // kMaxEntries at most.
    QByteArrayList m_waiting;
};

} // namespace kestrova
