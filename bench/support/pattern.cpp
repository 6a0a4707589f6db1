// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern.h"

#include "bench_run.h"
#include "sha256.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace bench {

// Makes the benchmarks' file contents and writes or hashes files on disk. The constructor fills
// one buffer, a window of offsets plus one chunk, so a full chunk fits behind even the highest
// offset. writePatternFile takes its slices from there and ends with an fsync, in one of three
// modes; fileDigest reads a stored file back in chunks, to be compared with a sender's digest.
Pattern::Pattern()
    : m_bytes(kPatternWindow + kChunk, Qt::Uninitialized) {
    // The fixed seed gives the same bytes in every run, so equal file seeds and sizes give equal
    // digests.
    std::mt19937_64 generator(20240611);
    // The buffer is 2 MiB, a multiple of 8, so the last copy ends exactly at its end.
    for (qsizetype i = 0; i < m_bytes.size(); i += 8) {
        const quint64 value = generator();
        std::memcpy(m_bytes.data() + i, &value, sizeof value);
    }
}

bool writePatternFile(const Pattern &pattern, const QString &path, qint64 seed, qint64 size,
                      const char *what, WriteMode mode) {
    constexpr std::size_t kBlock = 4096;
    std::unique_ptr<char, decltype(&std::free)> aligned(nullptr, &std::free);
    // O_EXCL makes an existing path an error, so each write needs a new name.
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    if (mode == WriteMode::Direct) {
#ifndef O_DIRECT
        return false;
#endif
        // O_DIRECT takes whole blocks only: 10,000 bytes would leave 1,808 over. Full chunks are
        // 256 blocks each, so only the last one depends on size.
        if (size % kBlock != 0)
            throw std::invalid_argument("a direct write needs whole 4 KiB blocks");
        aligned.reset(static_cast<char *>(std::aligned_alloc(kBlock, kChunk)));
        if (!aligned)
            throw std::bad_alloc();
#ifdef O_DIRECT
        flags |= O_DIRECT;
#endif
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    // EINVAL is how a file system refuses O_DIRECT, so this must be asked before the general error
    // below.
    if (fd < 0 && mode == WriteMode::Direct && errno == EINVAL)
        return false;
    if (fd < 0)
        throw std::runtime_error(systemError("create a", what));
#ifndef Q_OS_LINUX
    if (mode == WriteMode::Streamed)
        return false;
#endif
    qint64 written = 0;
    pattern.forEachChunk(seed, size, [&](QByteArrayView bytes) {
        const char *data = bytes.data();
        if (aligned) {
            // Pattern slices start at arbitrary offsets, while O_DIRECT needs aligned memory.
            std::memcpy(aligned.get(), bytes.data(), static_cast<size_t>(bytes.size()));
            data = aligned.get();
        }
        if (::write(fd, data, static_cast<size_t>(bytes.size())) != bytes.size())
            throw std::runtime_error(systemError("write a", what));
        written += bytes.size();
#ifdef Q_OS_LINUX
        constexpr qint64 kStep = 16 * 1024 * 1024;
        // At 48 MiB written, write-out of 32 to 48 is started, and 0 to 16 is waited for and then
        // dropped; the wait matters because dirty pages cannot be dropped.
        if (mode == WriteMode::Streamed && written % kStep == 0) {
            ::sync_file_range(fd, written - kStep, kStep, SYNC_FILE_RANGE_WRITE);
            if (written >= 3 * kStep) {
                ::sync_file_range(fd, written - 3 * kStep, kStep,
                                  SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                      SYNC_FILE_RANGE_WAIT_AFTER);
                ::posix_fadvise(fd, written - 3 * kStep, kStep, POSIX_FADV_DONTNEED);
            }
        }
#endif
    });
    if (::fsync(fd) != 0)
        throw std::runtime_error(systemError("fsync a", what));
    ::close(fd);
    return true;
}

QByteArray fileDigest(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    kestrova::Sha256 hasher;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (got == 0)
            break;
        // Only the bytes just read are hashed, since the last read is usually shorter than the
        // buffer.
        hasher.update(QByteArrayView(buffer.constData(), got));
    }
    return hasher.finalHex();
}

} // namespace bench
