// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_to_socket.h"

#include <QByteArray>
#include <QObject>
#include <memory>

namespace kestrova {

class SendDiskWorker;
class WorkerThreads;

// A send's files, opened, read and hashed on a thread beside the event loop. Reads are asked
// for a few chunks at a time and answered in order, so the send decides how far ahead the disk
// may run. A file whose size is no longer the one it was picked with fails, whether it
// changed before it was opened or while it was read.
class SendDisk : public QObject {
    Q_OBJECT

public:
    explicit SendDisk(WorkerThreads &threads, QObject *parent = nullptr);
    ~SendDisk() override;

    // opened(), or failed() when the file is missing, unreadable or of another size. Reading
    // starts at byte `from`, and the digest covers what is read from there.
    void open(const QString &path, qint64 size, qint64 from = 0);
    // The next `chunks` chunks of at most chunkBytes each, one chunkRead() per chunk. After the
    // file's last byte, digested().
    void read(qint64 chunkBytes, qsizetype chunks = 1);
    // For a file sent from its own descriptor: the next `steps` steps of at most stepBytes
    // hashed, in place through a mapping where the system allows, one hashed() per step.
    void hash(qint64 stepBytes, qsizetype steps);

    // What a send fails with when a file is no longer of the size it was picked with.
    static QString changedReason(const QString &path, qint64 pickedSize, qint64 size);

signals:
    // With the file's own descriptor where it can be sent from it, else null.
    void opened(const std::shared_ptr<const kestrova::SendableFile> &file);
    void chunkRead(const QByteArray &chunk);
    // The file's bytes up to `end` are read and hashed, so they are in the system's cache.
    void hashed(qint64 end);
    // SHA-256 of the whole file, 64 lower-case hexadecimal digits.
    void digested(const QByteArray &hex);
    // As the text a session reports.
    void failed(const QString &reason);

private:
    // Queues a call of the worker on its thread.
    template<typename Call> void post(Call call);

    SendDiskWorker *m_worker;
};

} // namespace kestrova
