// SPDX-License-Identifier: GPL-3.0-or-later
#include "references.h"

#include "bench_run.h"
#include "sha256.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace bench {

namespace {

// Measures what the hardware and file system can do without the receiver: hashing alone, one large
// durable write in each mode, and many small files committed one after another. The contents come
// from the same pattern as the sent files, and the writes go through writePatternFile, whose fsync
// is inside the measured time. Reference files are left in the folder, so each run of a
// measurement needs its own tag.
void syncFolder(const QString &folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(systemError("open the folder"));
    const bool synced = ::fsync(fd) == 0;
    // The text is taken before close can change errno; it is used only when the fsync failed.
    const std::string error = systemError("fsync the folder");
    ::close(fd);
    if (!synced)
        throw std::runtime_error(error);
}

} // namespace

ShaRate shaRate(const Pattern &pattern, qint64 size) {
    // The first few hundred milliseconds of hashing run slower (the core is still clocking
    // up), which would flatter every ratio against this rate.
    kestrova::Sha256 hasher;
    const Clock::time_point warmUp = Clock::now();
    for (qint64 index = 0; secondsSince(warmUp) < 0.5; ++index)
        hasher.update(pattern.chunk(0, index, kChunk));
    // A fresh hasher drops the warm-up's bytes, so the measured run starts from a clean state.
    hasher = kestrova::Sha256();
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    pattern.forEachChunk(0, size, [&](QByteArrayView bytes) { hasher.update(bytes); });
    // Finishing the digest belongs to the work, so it is done before the clock is read.
    hasher.finalHex();
    const double seconds = secondsSince(start);
    // Bytes per second, then the share of one core used: 1.9 CPU seconds in 2 seconds give 0.95. A
    // share well below 1 means the thread was kept waiting.
    return {static_cast<double>(size) / seconds, (threadCpuSeconds() - cpuStart) / seconds};
}

double durableWriteRate(const Pattern &pattern, const QString &path, qint64 size, WriteMode mode) {
    const Clock::time_point start = Clock::now();
    const bool written = writePatternFile(pattern, path, 0, size, "reference file", mode);
    // 0 stands for a refused mode, which printDurableWrite relies on. A billion bytes in 4 seconds
    // give 250 million, printed as 250.0 MB/s.
    return written ? static_cast<double>(size) / secondsSince(start) : 0.0;
}

DurableWrite durableWrite(const Pattern &pattern, const QString &folder, qint64 size,
                          const QString &tag) {
    const auto path = [&](const char *way) {
        return QDir(folder).filePath(
            QStringLiteral("%1%2-%3.bin").arg(kReferencePrefix, tag, QLatin1StringView(way)));
    };
    // The braces fix the order, so the three writes run one after another and do not compete for
    // the disk. size must be a multiple of 4,096, or the direct write throws.
    return {durableWriteRate(pattern, path("buffered"), size, WriteMode::Buffered),
            durableWriteRate(pattern, path("direct"), size, WriteMode::Direct),
            durableWriteRate(pattern, path("streamed"), size, WriteMode::Streamed)};
}

void printDurableWrite(const DurableWrite &rates) {
    std::printf("  durable write, 1 MiB writes + one fsync:      %.1f MB/s\n",
                rates.buffered / kMB);
    if (rates.direct > 0)
        std::printf("  durable write, O_DIRECT 1 MiB writes + fsync: %.1f MB/s\n",
                    rates.direct / kMB);
    else
        std::printf("  durable write, O_DIRECT: refused by this file system\n");
    if (rates.streamed > 0)
        std::printf("  durable write, 1 MiB writes handed to the disk in 16 MiB steps and dropped "
                    "from the cache two behind + fsync: %.1f MB/s\n",
                    rates.streamed / kMB);
}

// With withRename the contents are written and synced under a temporary name, then renamed, then
// the folder is synced. Without it the file is written under its final name and the folder is not
// synced, so the difference between the two shows what the rename and folder sync cost.
void commitDirectly(const Pattern &pattern, const QString &folder, const BenchFile &file,
                    const QString &name, bool withRename) {
    const QDir dir(folder);
    const QString path = dir.filePath(withRename ? QStringLiteral(".tmp-") + name : name);
    writePatternFile(pattern, path, file.seed, file.size, "reference file");
    if (!withRename)
        return;
    // Comes after the fsync in writePatternFile, so the final name never stands for a half-written
    // file.
    if (::rename(QFile::encodeName(path).constData(),
                 QFile::encodeName(dir.filePath(name)).constData()) != 0)
        throw std::runtime_error(systemError("rename a reference file"));
    // The rename changes the folder, not the file, and lasts through a power cut only once the
    // folder itself is synced.
    syncFolder(folder);
}

QString referenceName(const QString &tag, std::size_t i) {
    return QStringLiteral("%1%2-%3.bin").arg(kReferencePrefix, tag, QString::number(i));
}

FilesRate directFilesRate(const Pattern &pattern, const QString &folder,
                          const std::vector<BenchFile> &files, bool withRename,
                          const QString &tag) {
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i)
        commitDirectly(pattern, folder, files[i], referenceName(tag, i), withRename);
    const auto count = static_cast<double>(files.size());
    // Files per second, then CPU seconds per file: 200 files in 4 seconds with 0.1 CPU seconds
    // give 50 and 0.0005. files must not be empty, as count is a divisor.
    return {count / secondsSince(start), (threadCpuSeconds() - cpuStart) / count};
}

} // namespace bench
