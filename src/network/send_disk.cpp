// SPDX-License-Identifier: GPL-3.0-or-later
#include "send_disk.h"

#include "sha256.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <vector>

namespace kestrova {

namespace {

// The buffers chunks are read into, each taken again once nobody else holds it: the session
// and the connection drop their shares when the chunk has gone out, so a running send reads
// into the same few buffers instead of a fresh one per chunk. As many exist as chunks are
// out at once, which the session bounds.
class ChunkBuffers {
public:
    QByteArray &take(qint64 size) {
        auto free = std::find_if(m_buffers.begin(), m_buffers.end(),
                                 [](const QByteArray &buffer) { return buffer.isDetached(); });
        if (free == m_buffers.end()) {
            free = m_buffers.emplace(m_buffers.end());
        } else {
            // The last holder dropped its share on another thread; its reads of the bytes
            // come before this thread's writes.
            std::atomic_thread_fence(std::memory_order_acquire);
        }
        free->resize(size);
        return *free;
    }

private:
    std::vector<QByteArray> m_buffers;
};

} // namespace

// Lives on the disk thread; every call runs there, in the order the session made it.
class SendDiskWorker : public QObject {
    Q_OBJECT

public:
    void open(const QString &path, qint64 size, qint64 from) {
        m_file.close();
        m_file.setFileName(path);
        m_size = size;
        m_remaining = size - from;
        m_hasher = Sha256();
        if (!QFileInfo::exists(path))
            return fail(tr("File does not exist: ") + path);
        if (!m_file.open(QIODevice::ReadOnly))
            return fail(tr("Cannot open %1: %2").arg(path, m_file.errorString()));
        if (m_file.size() != m_size)
            return failChanged();
        if (from > 0 && !m_file.seek(from))
            return fail(tr("Cannot read %1: %2").arg(path, m_file.errorString()));
        emit opened();
        finishIfRead();
    }

    void read(qint64 chunkBytes, qsizetype chunks) {
        for (qsizetype i = 0; i < chunks && m_file.isOpen() && m_remaining > 0; ++i)
            readChunk(chunkBytes);
    }

signals:
    void opened();
    void chunkRead(const QByteArray &chunk);
    void digested(const QByteArray &hex);
    void failed(const QString &reason);

private:
    void finishIfRead() {
        if (m_remaining > 0)
            return;
        // Bytes added since the header went out would never be sent, nor checked.
        if (m_file.size() != m_size)
            return failChanged();
        m_file.close();
        emit digested(m_hasher.finalHex());
    }

    void failChanged() {
        fail(tr("%1 changed since it was picked (%2 bytes then, %3 now)")
                 .arg(m_file.fileName(), QString::number(m_size), QString::number(m_file.size())));
    }

    void fail(const QString &message) {
        m_file.close();
        emit failed(TransferError(TransferError::Kind::FileSystem, message).text());
    }

    void readChunk(qint64 maxBytes) {
        const qint64 wanted = std::min(maxBytes, m_remaining);
        QByteArray &chunk = m_buffers.take(wanted);
        const qint64 count = m_file.read(chunk.data(), wanted);
        if (m_file.error() != QFileDevice::NoError)
            return fail(tr("Cannot read %1: %2").arg(m_file.fileName(), m_file.errorString()));
        // The file ended early: the receiver would wait for bytes that never come.
        if (count < wanted)
            return failChanged();
        m_hasher.update(chunk);
        m_remaining -= count;
        emit chunkRead(chunk);
        finishIfRead();
    }

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_remaining = 0;
    Sha256 m_hasher;
    ChunkBuffers m_buffers;
};

SendDisk::SendDisk(WorkerThreads &threads, QObject *parent)
    : QObject(parent)
    , m_worker(new SendDiskWorker) {
    connect(m_worker, &SendDiskWorker::opened, this, &SendDisk::opened);
    connect(m_worker, &SendDiskWorker::chunkRead, this, &SendDisk::chunkRead);
    connect(m_worker, &SendDiskWorker::digested, this, &SendDisk::digested);
    connect(m_worker, &SendDiskWorker::failed, this, &SendDisk::failed);
    threads.adopt(m_worker);
}

SendDisk::~SendDisk() {
    WorkerThreads::release(m_worker);
}

template<typename Call> void SendDisk::post(Call call) {
    WorkerThreads::post(m_worker, std::move(call));
}

void SendDisk::open(const QString &path, qint64 size, qint64 from) {
    post([path, size, from](SendDiskWorker &worker) { worker.open(path, size, from); });
}

void SendDisk::read(qint64 chunkBytes, qsizetype chunks) {
    post([chunkBytes, chunks](SendDiskWorker &worker) { worker.read(chunkBytes, chunks); });
}

} // namespace kestrova

#include "send_disk.moc"
