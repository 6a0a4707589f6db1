// Measuring tools and generated file contents shared by the throughput benchmarks.

#pragma once

#include "download_folder.h"
#include "sha256.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

using Clock = std::chrono::steady_clock;

constexpr qint64 kMiB = 1024 * 1024;
constexpr double kMB = 1e6;
constexpr qint64 kChunk = kMiB;
// Offsets into the pattern stay below this, so every chunk is a slice of one buffer.
constexpr qint64 kPatternWindow = kMiB;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return static_cast<double>(usage.ru_maxrss) / kMiB;
#else
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

// "<what> <object>: <errno text>"; errno is read before anything can allocate.
inline std::string systemError(std::string_view what, std::string_view object = {}) {
    const char *reason = std::strerror(errno);
    std::string text(what);
    if (!object.empty())
        text.append(1, ' ').append(object);
    return text + ": " + reason;
}

// File contents made on the fly: chunk k of the file with seed s is a slice of one fixed
// pseudo-random buffer at an offset depending on s and k, so no two files or neighbouring
// chunks are alike and nothing larger than the buffer is ever held.
class Pattern {
public:
    Pattern()
        : m_bytes(kPatternWindow + kChunk, Qt::Uninitialized) {
        std::mt19937_64 generator(20240611);
        for (qsizetype i = 0; i < m_bytes.size(); i += 8) {
            const quint64 value = generator();
            std::memcpy(m_bytes.data() + i, &value, sizeof value);
        }
    }

    [[nodiscard]] QByteArrayView chunk(qint64 seed, qint64 index, qint64 length) const {
        const qint64 offset = (seed * 1'000'003 + index * 7'919) % kPatternWindow;
        return {m_bytes.constData() + offset, length};
    }

    // Calls use(view) for each chunk of the file, in order.
    template<typename Use> void forEachChunk(qint64 seed, qint64 size, Use use) const {
        for (qint64 index = 0, done = 0; done < size; ++index, done += kChunk)
            use(chunk(seed, index, std::min(kChunk, size - done)));
    }

private:
    QByteArray m_bytes;
};

struct ShaRate {
    double bytesPerSecond = 0.0;
    // Below 1 when other work on the machine kept this thread off the CPU.
    double cpuShare = 0.0;
};

inline ShaRate shaRate(const Pattern &pattern, qint64 size) {
    // The first few hundred milliseconds of hashing run slower (the core is still clocking
    // up), which would flatter every ratio against this rate.
    kestrova::Sha256 hasher;
    const Clock::time_point warmUp = Clock::now();
    for (qint64 index = 0; secondsSince(warmUp) < 0.5; ++index)
        hasher.update(pattern.chunk(0, index, kChunk));
    hasher = kestrova::Sha256();
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    pattern.forEachChunk(0, size, [&](QByteArrayView bytes) { hasher.update(bytes); });
    hasher.finalHex();
    const double seconds = secondsSince(start);
    return {static_cast<double>(size) / seconds, (threadCpuSeconds() - cpuStart) / seconds};
}

// Hex SHA-256 of a stored file; empty when it cannot be read.
inline QByteArray fileDigest(const QString &path) {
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
        hasher.update(QByteArrayView(buffer.constData(), got));
    }
    return hasher.finalHex();
}

// A durable write of a new file: create, 1 MiB writes of the pattern, fsync, close. what names
// the file in errors ("reference file").
inline void writePatternFile(const Pattern &pattern, const QString &path, qint64 seed, qint64 size,
                             const char *what) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error(systemError("create a", what));
    pattern.forEachChunk(seed, size, [&](QByteArrayView bytes) {
        if (::write(fd, bytes.data(), static_cast<size_t>(bytes.size())) != bytes.size())
            throw std::runtime_error(systemError("write a", what));
    });
    if (::fsync(fd) != 0)
        throw std::runtime_error(systemError("fsync a", what));
    ::close(fd);
}

// The verified line when there are no problems, else the first few problems and how many more.
inline void printProblems(const char *what, const QStringList &problems, const char *verified) {
    if (problems.isEmpty()) {
        std::printf("  verified: %s\n", verified);
        return;
    }
    constexpr qsizetype kShown = 10;
    for (const QString &problem : problems.first(std::min(kShown, problems.size())))
        std::printf("  FAILURE (%s): %s\n", what, qPrintable(problem));
    if (problems.size() > kShown)
        std::printf("  FAILURE (%s): %lld more problems\n", what,
                    static_cast<long long>(problems.size() - kShown));
}

struct Options {
    bool quick = false;
};

// Reads the command line into options; gives the exit code when the run should not go ahead.
inline std::optional<int> parseOptions(int argc, char **argv, const char *quickMeaning,
                                       Options &options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.quick = true;
        } else {
            std::fprintf(stderr, "usage: %s [--quick]\n  --quick  %s\n", argv[0], quickMeaning);
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    return std::nullopt;
}

// Points HOME (and so the download folder) into home; false after a message when home is unusable.
inline bool useAsHome(const QTemporaryDir &home) {
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n",
                     qPrintable(home.errorString()));
        return false;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("USERPROFILE");
    return true;
}

// Makes the download folder and the extra folders; empty after a message when any cannot be
// made or the download folder lies outside home, so a real user's folder is never written to.
inline QString makeDownloadFolder(const QTemporaryDir &home, const QStringList &extraFolders = {}) {
    const QString folder = kestrova::downloadFolderPath();
    bool made = QDir(folder).absolutePath().startsWith(QDir(home.path()).absolutePath() + u'/') &&
                QDir().mkpath(folder);
    for (const QString &extra : extraFolders)
        made = made && QDir().mkpath(extra);
    if (!made) {
        std::fprintf(stderr, "unexpected download folder: %s\n", qPrintable(folder));
        return {};
    }
    return folder;
}

} // namespace bench
