// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

namespace kestrova {

class ReceiveHashWorker;
class WorkerThreads;

// What the disk threads do to a received file, in this order: its writes, making it durable,
// giving it its name; and once the files are settled, making their names durable.
enum class DiskStep { Write, Sync, Name, SyncNames };

// Runs on a disk thread before each step, with the bytes a write puts down (none for the
// other steps): a way for tests and benchmarks to stand in a slow disk. None takes each step
// at once.
using WriteThrottle = std::function<void(DiskStep step, qint64 bytes)>;

// A receive session's disk, on three workers of the shared disk threads: one hashes what the
// next writes, and the third makes finished files durable and names them, so that no sync
// holds up the bytes of the files after it. Creates each file under a temporary name, writes
// and hashes its bytes, and answers by signals on the session's thread. Bytes handed over and
// not yet written count as in flight, so the session can hold the peer back instead of memory
// growing.
//
// A file handed to sync() keeps its temporary name until it is durable, and takes its name only
// when commit() asks for it after synced(); the names given are made durable together, by one
// sync of the folder before discarded(). So a power loss can cost a name not yet synced, but
// never leaves a name on a torn or empty file. Files that wait to be synced are synced as one
// batch: the write-back of all of them starts before the first sync waits, so the file system
// can put them down in one commit.
//
// Every call takes effect in the order made, which alone keeps commit() and discard() apart:
// a file asked to be named before the discard is stored, and said so by committed() before
// discarded(); one the owner did not ask for by then is removed, unless the discard stores
// what was handed to sync(). After a failure to write, the file being written is gone and
// nothing more is written until the next file is opened; after a failure to sync or name, every
// file handed over and not yet named is gone, and none handed over later is kept, until the
// discard.
class ReceiveDisk : public QObject {
    Q_OBJECT

public:
    // What discard() does to the files handed to sync() and not yet asked to be named.
    enum class Handed { Remove, Store };

    ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent = nullptr);
    // Whatever was not committed is discarded; the threads end on their own afterwards.
    ~ReceiveDisk() override;

    // For a file announced to take `size` bytes.
    void open(const QString &folder, const QString &displayName, qint64 size);
    void write(const QByteArray &bytes);
    // Once every byte is written and hashed: digested().
    void finish();
    // Hands the finished file over to be made durable, with the name it is to take: synced().
    // The next file may be opened at once.
    void sync(const QString &name);
    // Gives the oldest synced file its name, the first free one of the numbering rule, never
    // replacing a file: committed().
    void commit();
    // Removes the file being written and what `handed` says, and makes the names given durable:
    // discarded().
    void discard(Handed handed = Handed::Remove);

    [[nodiscard]] qint64 bytesInFlight() const { return m_inFlight; }

signals:
    void written(qint64 bytes);
    void digested(const QByteArray &hex);
    void synced();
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
