// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_disk.h"

#include "received_file.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <memory>

namespace kestrova {

// Lives on the disk thread; every slot runs there, in the order the session called.
class ReceiveDiskWorker : public QObject {
    Q_OBJECT

public:
    explicit ReceiveDiskWorker(WriteThrottle throttle)
        : m_throttle(std::move(throttle)) {}

public:
    void open(const QString &folder, const QString &displayName) {
        attempt([&] { m_file = std::make_unique<ReceivedFile>(folder, displayName); });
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

    void finish() {
        if (!m_file)
            return;
        attempt([&] {
            pace(DiskStep::Sync, 0);
            emit digested(m_file->finish());
        });
    }

    void commit(const QString &name) {
        if (!m_file)
            return;
        attempt([&] {
            pace(DiskStep::Name, 0);
            const QString path = m_file->commit(name);
            m_file.reset();
            emit committed(path);
        });
    }

    void discard() {
        m_file.reset();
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
};

ReceiveDisk::ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent)
    : QObject(parent)
    , m_worker(new ReceiveDiskWorker(std::move(throttle))) {
    connect(m_worker, &ReceiveDiskWorker::written, this, [this](qint64 bytes) {
        m_inFlight -= bytes;
        emit written(bytes);
    });
    connect(m_worker, &ReceiveDiskWorker::digested, this, &ReceiveDisk::digested);
    connect(m_worker, &ReceiveDiskWorker::committed, this, &ReceiveDisk::committed);
    connect(m_worker, &ReceiveDiskWorker::discarded, this, &ReceiveDisk::discarded);
    connect(m_worker, &ReceiveDiskWorker::failed, this, &ReceiveDisk::failed);
    threads.adopt(m_worker);
}

ReceiveDisk::~ReceiveDisk() {
    discard();
    WorkerThreads::release(m_worker);
}

template<typename Call> void ReceiveDisk::post(Call call) {
    WorkerThreads::post(m_worker, std::move(call));
}

void ReceiveDisk::open(const QString &folder, const QString &displayName) {
    post([folder, displayName](ReceiveDiskWorker &worker) { worker.open(folder, displayName); });
}

void ReceiveDisk::write(const QByteArray &bytes) {
    m_inFlight += bytes.size();
    post([bytes](ReceiveDiskWorker &worker) { worker.write(bytes); });
}

void ReceiveDisk::finish() {
    post([](ReceiveDiskWorker &worker) { worker.finish(); });
}

void ReceiveDisk::commit(const QString &name) {
    post([name](ReceiveDiskWorker &worker) { worker.commit(name); });
}

void ReceiveDisk::discard() {
    post([](ReceiveDiskWorker &worker) { worker.discard(); });
}

} // namespace kestrova

#include "receive_disk.moc"
