// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_disk.h"

#include "platform.h"
#include "received_file.h"
#include "sha256.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <deque>
#include <memory>

namespace kestrova {

// What the workers that touch the files share: the throttle before each step, and what a
// failed step leaves.
class DiskWorker : public QObject {
    Q_OBJECT

signals:
    void failed(const QString &reason);

protected:
    explicit DiskWorker(WriteThrottle throttle)
        : m_throttle(std::move(throttle)) {}

    void pace(DiskStep step, qint64 bytes = 0) const {
        if (m_throttle)
            m_throttle(step, bytes);
    }

    // Whether the step succeeded; after a file-system failure, what dropAfterFailure() drops is
    // removed, and the failure reported.
    template<typename Step> bool attempt(Step step) {
        try {
            step();
            return true;
        } catch (const TransferError &error) {
            dropAfterFailure();
            emit failed(error.text());
            return false;
        }
    }

private:
    virtual void dropAfterFailure() = 0;

    WriteThrottle m_throttle;
};

// Lives on a disk thread of its own beside the writes: makes finished files durable, a batch at
// a time, and names them when asked; every slot runs there, in the order the session called.
class ReceiveSyncWorker : public DiskWorker {
    Q_OBJECT

public:
    explicit ReceiveSyncWorker(WriteThrottle throttle)
        : DiskWorker(std::move(throttle)) {}

    void add(const std::shared_ptr<ReceivedFile> &file, const QString &name) {
        if (m_failed)
            return;
        m_unsynced.push_back({file, name});
        // Whatever is handed over until the batch runs joins it.
        if (!std::exchange(m_batchQueued, true))
            WorkerThreads::post(this, [](ReceiveSyncWorker &worker) { worker.syncUnsynced(); });
    }

    void commit() {
        if (m_synced.empty())
            return;
        const Waiting file = std::move(m_synced.front());
        m_synced.pop_front();
        attempt([&] {
            if (file.file->folder() != m_folder)
                syncNames();
            m_folder = file.file->folder();
            pace(DiskStep::Name);
            const QString path = file.file->commit(file.name);
            m_namesToSync = true;
            emit committed(path);
        });
    }

    void discard(ReceiveDisk::Handed handed) {
        if (handed == ReceiveDisk::Handed::Store) {
            syncUnsynced();
            while (!m_synced.empty())
                commit();
        }
        dropHanded();
        m_failed = false;
        syncNames();
        emit discarded();
    }

signals:
    void synced();
    void committed(const QString &path);
    void discarded();

private:
    struct Waiting {
        std::shared_ptr<ReceivedFile> file;
        QString name;
    };

    void syncUnsynced() {
        m_batchQueued = false;
        for (const Waiting &file : m_unsynced)
            file.file->startWriteback();
        while (!m_unsynced.empty()) {
            Waiting file = std::move(m_unsynced.front());
            m_unsynced.pop_front();
            if (!attempt([&] {
                    pace(DiskStep::Sync);
                    file.file->sync();
                }))
                return;
            m_synced.push_back(std::move(file));
            emit synced();
        }
    }

    void dropHanded() {
        m_unsynced.clear();
        m_synced.clear();
    }

    void dropAfterFailure() override {
        dropHanded();
        m_failed = true;
    }

    // Where the folder can't be synced, the names are as durable as its file system makes them.
    void syncNames() {
        if (!std::exchange(m_namesToSync, false))
            return;
        pace(DiskStep::SyncNames);
        platform::syncFolder(m_folder);
    }

    std::deque<Waiting> m_unsynced;
    std::deque<Waiting> m_synced;
    bool m_batchQueued = false;
    bool m_failed = false;
    QString m_folder;
    // Names given in m_folder since it was last synced.
    bool m_namesToSync = false;
};

// Lives on a disk thread; every slot runs there, in the order the session called.
class ReceiveWriteWorker : public DiskWorker {
    Q_OBJECT

public:
    ReceiveWriteWorker(WriteThrottle throttle, ReceiveSyncWorker *sync)
        : DiskWorker(std::move(throttle))
        , m_sync(sync) {}
    // After everything passed on, so the sync worker goes once it has done all of it.
    ~ReceiveWriteWorker() override { WorkerThreads::release(m_sync); }

    void open(const QString &folder, const QString &displayName, qint64 size) {
        attempt([&] { m_file = std::make_unique<ReceivedFile>(folder, displayName, size); });
    }

    void write(const QByteArray &bytes) {
        if (!m_file)
            return;
        attempt([&] {
            pace(DiskStep::Write, bytes.size());
            m_file->write(bytes);
        });
        emit written(bytes.size());
    }

    // The digest comes from the hash thread, which has hashed every byte written.
    void finish(const QByteArray &hex) {
        if (!m_file)
            return;
        if (attempt([&] { m_file->finish(); }))
            emit digested(hex);
    }

    void sync(const QString &name) {
        if (!m_file)
            return;
        pass([file = std::shared_ptr<ReceivedFile>(std::move(m_file)),
              name](ReceiveSyncWorker &sync) { sync.add(file, name); });
    }

    void discard() { m_file.reset(); }

    template<typename Call> void pass(Call call) { WorkerThreads::post(m_sync, std::move(call)); }

signals:
    void written(qint64 bytes);
    void digested(const QByteArray &hex);

private:
    void dropAfterFailure() override { m_file.reset(); }

    ReceiveSyncWorker *m_sync;
    std::unique_ptr<ReceivedFile> m_file;
};

// Lives on another thread than the write worker, in front of it: every call reaches the write
// worker through it, in the order the session made them, so the disk writes one chunk while
// the next is hashed. The chunks are shared, not copied, and count as in flight until written.
class ReceiveHashWorker : public QObject {
    Q_OBJECT

public:
    explicit ReceiveHashWorker(ReceiveWriteWorker *disk)
        : m_disk(disk) {}
    // After everything passed on, so the write worker goes once it has done all of it.
    ~ReceiveHashWorker() override { WorkerThreads::release(m_disk); }

    void open(const QString &folder, const QString &displayName, qint64 size) {
        m_hasher = Sha256();
        pass([folder, displayName, size](ReceiveWriteWorker &disk) {
            disk.open(folder, displayName, size);
        });
    }

    void write(const QByteArray &bytes) {
        m_hasher.update(bytes);
        pass([bytes](ReceiveWriteWorker &disk) { disk.write(bytes); });
    }

    void finish() {
        pass([hex = m_hasher.finalHex()](ReceiveWriteWorker &disk) { disk.finish(hex); });
    }

    template<typename Call> void pass(Call call) { WorkerThreads::post(m_disk, std::move(call)); }

private:
    ReceiveWriteWorker *m_disk;
    Sha256 m_hasher;
};

ReceiveDisk::ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent)
    : QObject(parent) {
    auto *sync = new ReceiveSyncWorker(throttle);
    auto *disk = new ReceiveWriteWorker(std::move(throttle), sync);
    connect(disk, &ReceiveWriteWorker::written, this, [this](qint64 bytes) {
        m_inFlight -= bytes;
        emit written(bytes);
    });
    connect(disk, &ReceiveWriteWorker::digested, this, &ReceiveDisk::digested);
    connect(sync, &ReceiveSyncWorker::synced, this, &ReceiveDisk::synced);
    connect(sync, &ReceiveSyncWorker::committed, this, &ReceiveDisk::committed);
    connect(sync, &ReceiveSyncWorker::discarded, this, &ReceiveDisk::discarded);
    for (DiskWorker *worker : std::initializer_list<DiskWorker *>{disk, sync})
        connect(worker, &DiskWorker::failed, this, &ReceiveDisk::failed);
    m_hashWorker = new ReceiveHashWorker(disk);
    // In the order of the chain, so that each goes to a thread of its own while threads are free.
    threads.adopt(m_hashWorker);
    threads.adopt(disk);
    threads.adopt(sync);
}

ReceiveDisk::~ReceiveDisk() {
    discard();
    WorkerThreads::release(m_hashWorker);
}

template<typename Call> void ReceiveDisk::post(Call call) {
    WorkerThreads::post(m_hashWorker, std::move(call));
}

template<typename Call> void ReceiveDisk::postToDisk(Call call) {
    post([call = std::move(call)](ReceiveHashWorker &hash) { hash.pass(call); });
}

void ReceiveDisk::open(const QString &folder, const QString &displayName, qint64 size) {
    post([folder, displayName, size](ReceiveHashWorker &hash) {
        hash.open(folder, displayName, size);
    });
}

void ReceiveDisk::write(const QByteArray &bytes) {
    m_inFlight += bytes.size();
    post([bytes](ReceiveHashWorker &hash) { hash.write(bytes); });
}

void ReceiveDisk::finish() {
    post([](ReceiveHashWorker &hash) { hash.finish(); });
}

void ReceiveDisk::sync(const QString &name) {
    postToDisk([name](ReceiveWriteWorker &disk) { disk.sync(name); });
}

void ReceiveDisk::commit() {
    postToDisk([](ReceiveWriteWorker &disk) {
        disk.pass([](ReceiveSyncWorker &sync) { sync.commit(); });
    });
}

void ReceiveDisk::discard(Handed handed) {
    postToDisk([handed](ReceiveWriteWorker &disk) {
        disk.discard();
        disk.pass([handed](ReceiveSyncWorker &sync) { sync.discard(handed); });
    });
}

} // namespace kestrova

#include "receive_disk.moc"
