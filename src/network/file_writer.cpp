// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_writer.h"

#include "kestrova_network_log.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#ifdef KESTROVA_DIRECT_WRITES
#include "direct_file_writer.h"
#endif

namespace kestrova {

namespace {

// Below this a file gains nothing from going around the page cache, and one just received is
// often opened at once; above it, it would push out of the cache what the machine is using.
constexpr qint64 kDirectWriteMinimum = 16 * 1024 * 1024;
// Dirty pages are handed to the disk in steps of this size while a file arrives.
constexpr qint64 kWritebackStep = 16 * 1024 * 1024;

class BufferedFileWriter final : public FileWriter {
public:
    explicit BufferedFileWriter(QFile &file)
        : m_file(file) {}

    bool write(QByteArrayView bytes) override {
        // A write cut short (the disk filled up) reports no error; the next attempt names it.
        for (qsizetype done = 0; done < bytes.size();) {
            const qint64 written = m_file.write(bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        m_unsyncedBytes += bytes.size();
        if (m_unsyncedBytes >= kWritebackStep) {
            platform::startWriteback(m_file);
            m_unsyncedBytes = 0;
        }
        return true;
    }

    bool flush() override { return true; }

    [[nodiscard]] QString errorString() const override { return m_file.errorString(); }

private:
    QFile &m_file;
    qint64 m_unsyncedBytes = 0;
};

#ifdef KESTROVA_DIRECT_WRITES
// Once for each folder and reason: every large file into such a folder is refused alike.
void logRefusal(const QFile &file, const QString &reason) {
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
    qCInfo(lcNetwork, "large files in %ls are written through the page cache: %ls",
           qUtf16Printable(folder), qUtf16Printable(reason));
}
#endif

} // namespace

std::unique_ptr<FileWriter> FileWriter::open(QFile &file, qint64 size) {
    if (size < kDirectWriteMinimum)
        return std::make_unique<BufferedFileWriter>(file);
    platform::reserveFileSpace(file, size);
#ifdef KESTROVA_DIRECT_WRITES
    QString refusal;
    if (std::unique_ptr<FileWriter> direct = openDirectFileWriter(file, &refusal))
        return direct;
    logRefusal(file, refusal);
#endif
    return std::make_unique<BufferedFileWriter>(file);
}

} // namespace kestrova
