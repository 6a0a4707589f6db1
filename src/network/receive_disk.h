// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

namespace kestrova {

class ReceiveHashWorker;
class WorkerThreads;

// What the disk thread does to a received file, in this order: its writes, making it durable,
// giving it its name; and once the files are settled, making their names durable.
enum class DiskStep { Write, Sync, Name, SyncNames };

// Runs on the disk thread before each step, with the bytes a write puts down (none for the
// other steps): a way for tests and benchmarks to stand in a slow disk. None takes each step
// at once.
using WriteThrottle = std::function<void(DiskStep step, qint64 bytes)>;

// A receive session's disk, on two workers of the shared disk threads, one hashing what the
// other writes: creates each file under a temporary name, writes and hashes its bytes, makes it
// durable and gives it its name, in the order it is told, and answers by signals on the
// session's thread. Bytes handed over and not yet written count as in flight, so the session
// can hold the peer back instead of memory growing. After a failure it does nothing more until
// the next file is opened.
//
// The names given are made durable together, by one sync of the folder before discarded(): a
// file's bytes are durable before it takes its name, so a power loss can cost a name not yet
// synced, but never leaves a name on a torn or empty file.
//
// commit() and discard() are exclusive through that order alone: whichever comes first settles
// the file, and the other finds none. The long wait, making the file durable, ends before
// digested(), so a discard asked for until then comes first and the file is removed; one asked
// for after commit() is answered by committed() before discarded(): the file is stored, and
// said so.
class ReceiveDisk : public QObject {
    Q_OBJECT

public:
    ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent = nullptr);
    // Whatever was not committed is discarded; the threads end on their own afterwards.
    ~ReceiveDisk() override;

    // For a file announced to take `size` bytes.
    void open(const QString &folder, const QString &displayName, qint64 size);
    void write(const QByteArray &bytes);
    // Once every byte is written and durable: digested().
    void finish();
    // The first free name of the numbering rule, never replacing a file: committed().
    void commit(const QString &name);
    // Removes the file not committed, if any, and makes the names given durable: discarded().
    void discard();

    [[nodiscard]] qint64 bytesInFlight() const { return m_inFlight; }

signals:
    void written(qint64 bytes);
    void digested(const QByteArray &hex);
    void committed(const QString &path);
    void discarded();
    // A file-system failure, as the text a session reports.
    void failed(const QString &reason);

private:
    // Queues a call on the hash worker, or one that it passes on to the disk worker.
    template<typename Call> void post(Call call);
    template<typename Call> void postToDisk(Call call);

    ReceiveHashWorker *m_hashWorker;
    qint64 m_inFlight = 0;
};

} // namespace kestrova
