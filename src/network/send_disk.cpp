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

constexpr qint64 kReadChunkBytes = 262144;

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
        closeFile();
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
        m_sendable = SendableFile::of(m_file);
        emit opened(m_sendable);
        finishIfRead();
    }

    void read(qint64 chunkBytes, qsizetype chunks) {
        readChunks(chunkBytes, chunks, [this](const QByteArray &chunk) { emit chunkRead(chunk); });
    }

    void hash(qint64 stepBytes, qsizetype steps) {
        for (qsizetype i = 0; i < steps && m_file.isOpen() && m_remaining > 0; ++i) {
            if (hashStep(std::min(stepBytes, m_remaining))) {
                emit hashed(m_size - m_remaining);
                finishIfRead();
            }
        }
    }

    static QString changedReason(const QString &path, qint64 then, qint64 now) {
        return TransferError(TransferError::Kind::FileSystem,
                             tr("%1 changed since it was picked (%2 bytes then, %3 now)")
                                 .arg(path, QString::number(then), QString::number(now)))
            .text();
    }

signals:
    void opened(const std::shared_ptr<const kestrova::SendableFile> &file);
    void chunkRead(const QByteArray &chunk);
    void hashed(qint64 end);
    void digested(const QByteArray &hex);
    void failed(const QString &reason);

private:
    void finishIfRead() {
        if (m_remaining > 0)
            return;
        // Bytes added since the header went out would never be sent, nor checked.
        if (m_file.size() != m_size)
            return failChanged();
        closeFile();
        emit digested(m_hasher.finalHex());
    }

    void closeFile() {
        m_file.close();
        m_sendable.reset();
    }

    void failChanged() {
        const QString reason = changedReason(m_file.fileName(), m_size, m_file.size());
        closeFile();
        emit failed(reason);
    }

    void fail(const QString &message) {
        closeFile();
        emit failed(TransferError(TransferError::Kind::FileSystem, message).text());
    }

    template<typename Report> void readChunks(qint64 chunkBytes, qsizetype chunks, Report report) {
        for (qsizetype i = 0; i < chunks && m_file.isOpen() && m_remaining > 0; ++i) {
            if (const QByteArray *chunk = readChunk(chunkBytes)) {
                report(*chunk);
                finishIfRead();
            }
        }
    }

    // The next `count` bytes hashed, in place where the file can be mapped, else read in chunks
    // small enough to stay in the processor's cache between the read and the hash. False after
    // a failure, which it reported.
    bool hashStep(qint64 count) {
        const qint64 offset = m_size - m_remaining;
        if (m_sendable) {
            const auto viewed = m_sendable->viewMapped(
                offset, count, [this](QByteArrayView bytes) { m_hasher.update(bytes); });
            switch (viewed) {
            case SendableFile::Viewed::Done:
                m_remaining -= count;
                return true;
            case SendableFile::Viewed::Shrunk:
                failChanged();
                return false;
            case SendableFile::Viewed::Unmappable:
                // Read from here on, starting where the mapping left off.
                m_sendable.reset();
                if (!m_file.seek(offset)) {
                    fail(tr("Cannot read %1: %2").arg(m_file.fileName(), m_file.errorString()));
                    return false;
                }
                break;
            }
        }
        for (qint64 done = 0; done < count;) {
            const QByteArray *chunk = readChunk(std::min(kReadChunkBytes, count - done));
            if (!chunk)
                return false;
            done += chunk->size();
        }
        return true;
    }

    // The next bytes, read and hashed; null after a failure, which it reported.
    const QByteArray *readChunk(qint64 maxBytes) {
        const qint64 wanted = std::min(maxBytes, m_remaining);
        QByteArray &chunk = m_buffers.take(wanted);
        const qint64 count = m_file.read(chunk.data(), wanted);
        if (m_file.error() != QFileDevice::NoError) {
            fail(tr("Cannot read %1: %2").arg(m_file.fileName(), m_file.errorString()));
            return nullptr;
        }
        // The file ended early: the receiver would wait for bytes that never come.
        if (count < wanted) {
            failChanged();
            return nullptr;
        }
        m_hasher.update(chunk);
        m_remaining -= count;
        return &chunk;
    }

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_remaining = 0;
    Sha256 m_hasher;
    // The open file's own descriptor, through which it is hashed in place, while that works.
    std::shared_ptr<const SendableFile> m_sendable;
    ChunkBuffers m_buffers;
};

SendDisk::SendDisk(WorkerThreads &threads, QObject *parent)
    : QObject(parent)
    , m_worker(new SendDiskWorker) {
    connect(m_worker, &SendDiskWorker::opened, this, &SendDisk::opened);
    connect(m_worker, &SendDiskWorker::chunkRead, this, &SendDisk::chunkRead);
    connect(m_worker, &SendDiskWorker::hashed, this, &SendDisk::hashed);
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

QString SendDisk::changedReason(const QString &path, qint64 pickedSize, qint64 size) {
    return SendDiskWorker::changedReason(path, pickedSize, size);
}

void SendDisk::read(qint64 chunkBytes, qsizetype chunks) {
    post([chunkBytes, chunks](SendDiskWorker &worker) { worker.read(chunkBytes, chunks); });
}

void SendDisk::hash(qint64 stepBytes, qsizetype steps) {
    post([stepBytes, steps](SendDiskWorker &worker) { worker.hash(stepBytes, steps); });
}

} // namespace kestrova

#include "send_disk.moc"
