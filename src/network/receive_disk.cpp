// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_disk.h"

#include "platform.h"
#include "received_file.h"
#include "sha256.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <memory>

namespace kestrova {

// Lives on a disk thread; every slot runs there, in the order the session called.
class ReceiveDiskWorker : public QObject {
    Q_OBJECT

public:
    explicit ReceiveDiskWorker(WriteThrottle throttle)
        : m_throttle(std::move(throttle)) {}

public:
    void open(const QString &folder, const QString &displayName, qint64 size) {
        if (folder != m_folder)
            syncNames();
        m_folder = folder;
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
        attempt([&] {
            pace(DiskStep::Sync, 0);
            m_file->finish();
            emit digested(hex);
        });
    }

    void commit(const QString &name) {
        if (!m_file)
            return;
        attempt([&] {
            pace(DiskStep::Name, 0);
            const QString path = m_file->commit(name);
            m_file.reset();
            m_namesToSync = true;
            emit committed(path);
        });
    }

    void discard() {
        m_file.reset();
        syncNames();
        emit discarded();
    }

signals:
    void written(qint64 bytes);
    void digested(const QByteArray &hex);
    void committed(const QString &path);
    void discarded();
    void failed(const QString &reason);

private:
    void pace(DiskStep step, qint64 bytes) const {
        if (m_throttle)
            m_throttle(step, bytes);
    }

    // Where the folder can't be synced, the names are as durable as its file system makes them.
    void syncNames() {
        if (!std::exchange(m_namesToSync, false))
            return;
        pace(DiskStep::SyncNames, 0);
        platform::syncFolder(m_folder);
    }

    template<typename Step> void attempt(Step step) {
        try {
            step();
        } catch (const TransferError &error) {
            m_file.reset();
            emit failed(error.text());
        }
    }

    WriteThrottle m_throttle;
    std::unique_ptr<ReceivedFile> m_file;
    QString m_folder;
    // Names given in m_folder since it was last synced.
    bool m_namesToSync = false;
};

// Lives on another thread than the disk worker, in front of it: every call reaches the disk
// worker through it, in the order the session made them, so the disk writes one chunk while
// the next is hashed. The chunks are shared, not copied, and count as in flight until written.
class ReceiveHashWorker : public QObject {
    Q_OBJECT

public:
    explicit ReceiveHashWorker(ReceiveDiskWorker *disk)
        : m_disk(disk) {}
    // After everything passed on, so the disk worker goes once it has done all of it.
    ~ReceiveHashWorker() override { WorkerThreads::release(m_disk); }

    void open(const QString &folder, const QString &displayName, qint64 size) {
        m_hasher = Sha256();
        pass([folder, displayName, size](ReceiveDiskWorker &disk) {
            disk.open(folder, displayName, size);
        });
    }

    void write(const QByteArray &bytes) {
        m_hasher.update(bytes);
        pass([bytes](ReceiveDiskWorker &disk) { disk.write(bytes); });
    }

    void finish() {
        pass([hex = m_hasher.finalHex()](ReceiveDiskWorker &disk) { disk.finish(hex); });
    }

    template<typename Call> void pass(Call call) { WorkerThreads::post(m_disk, std::move(call)); }

private:
    ReceiveDiskWorker *m_disk;
    Sha256 m_hasher;
};

ReceiveDisk::ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent)
    : QObject(parent) {
    auto *disk = new ReceiveDiskWorker(std::move(throttle));
    connect(disk, &ReceiveDiskWorker::written, this, [this](qint64 bytes) {
        m_inFlight -= bytes;
        emit written(bytes);
    });
    connect(disk, &ReceiveDiskWorker::digested, this, &ReceiveDisk::digested);
    connect(disk, &ReceiveDiskWorker::committed, this, &ReceiveDisk::committed);
    connect(disk, &ReceiveDiskWorker::discarded, this, &ReceiveDisk::discarded);
    connect(disk, &ReceiveDiskWorker::failed, this, &ReceiveDisk::failed);
    threads.adopt(disk);
    m_hashWorker = new ReceiveHashWorker(disk);
    threads.adopt(m_hashWorker);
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

void ReceiveDisk::commit(const QString &name) {
    postToDisk([name](ReceiveDiskWorker &disk) { disk.commit(name); });
}

void ReceiveDisk::discard() {
    postToDisk([](ReceiveDiskWorker &disk) { disk.discard(); });
}

} // namespace kestrova

#include "receive_disk.moc"
