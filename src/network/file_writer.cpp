// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_writer.h"

#include "kestrova_network_log.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace kestrova {

namespace {

// Below this a file gains nothing from leaving the page cache, and one just received is often
// opened at once; above it, it would push out of the cache what the machine is using.
constexpr qint64 kLargeFileMinimum = 16 * 1024 * 1024;
// Dirty pages are handed to the disk in steps of this size while a file arrives.
constexpr qint64 kWritebackStep = 16 * 1024 * 1024;
// Steps the disk may still be writing while the next arrives; older ones are waited for and
// dropped from the cache, so it always has the next to write and the cache holds no more.
constexpr qint64 kStepsOnTheirWay = 2;

// Measured on ext4 over a virtual disk, for a file of 1 GiB: written this way it was made
// durable 1.4-2.2 times as fast as with O_DIRECT writes of four aligned blocks of 1-4 MiB on
// their way through io_uring, for about as much CPU.
class BufferedFileWriter final : public FileWriter {
public:
    enum class Cache { Keep, DropBehind };

    BufferedFileWriter(QFile &file, Cache cache)
        : m_file(file)
        , m_cache(cache) {}

    bool write(QByteArrayView bytes) override {
        // A write cut short (the disk filled up) reports no error; the next attempt names it.
        for (qsizetype done = 0; done < bytes.size();) {
            const qint64 written = m_file.write(bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        m_written += bytes.size();
        while (m_written - m_handedOver >= kWritebackStep) {
            platform::startWriteback(m_file, m_handedOver, kWritebackStep);
            m_handedOver += kWritebackStep;
            if (m_cache == Cache::DropBehind &&
                m_handedOver - m_dropped > kStepsOnTheirWay * kWritebackStep) {
                platform::dropWrittenPages(m_file, m_dropped, kWritebackStep);
                m_dropped += kWritebackStep;
            }
        }
        return true;
    }

    bool flush() override {
        if (m_cache == Cache::DropBehind)
            platform::dropWrittenPages(m_file, m_dropped, 0);
        return true;
    }

    [[nodiscard]] QString errorString() const override { return m_file.errorString(); }

private:
    QFile &m_file;
    Cache m_cache;
    qint64 m_written = 0;
    // Where the pages handed to the disk, and those dropped from the cache, end.
    qint64 m_handedOver = 0;
    qint64 m_dropped = 0;
};

// Once for each folder and reason: every large file into such a folder is kept alike.
void logKeptInCache(const QFile &file, const QString &reason) {
    static QMutex mutex;
    static QSet<QString> logged;
    const QString folder = QFileInfo(file.fileName()).path();
    {
        const QMutexLocker lock(&mutex);
        const QString key = folder + u'\n' + reason;
        if (logged.contains(key))
            return;
        logged.insert(key);
    }
    qCInfo(lcNetwork, "large files in %ls stay in the page cache: %ls", qUtf16Printable(folder),
           qUtf16Printable(reason));
}

} // namespace

std::unique_ptr<FileWriter> FileWriter::open(QFile &file, qint64 size) {
    using Cache = BufferedFileWriter::Cache;
    if (size < kLargeFileMinimum)
        return std::make_unique<BufferedFileWriter>(file, Cache::Keep);
    platform::reserveFileSpace(file, size);
    QString reason;
    if (platform::canDropWrittenPages(file, &reason))
        return std::make_unique<BufferedFileWriter>(file, Cache::DropBehind);
    logKeptInCache(file, reason);
    return std::make_unique<BufferedFileWriter>(file, Cache::Keep);
}

} // namespace kestrova
