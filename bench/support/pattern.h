// SPDX-License-Identifier: GPL-3.0-or-later
// The contents of the files the benchmarks send and write, made on the fly, and the digest of
// a stored file to compare with.

#pragma once

#include "measuring.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>

namespace bench {

constexpr qint64 kChunk = kMiB;
// Offsets into the pattern stay below this, so every chunk is a slice of one buffer.
constexpr qint64 kPatternWindow = kMiB;

// File contents made on the fly: chunk k of the file with seed s is a slice of one fixed
// pseudo-random buffer at an offset depending on s and k, so no two files or neighbouring
// chunks are alike and nothing larger than the buffer is ever held.
class Pattern {
public:
    Pattern();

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

// A file made of the pattern, as the benchmarks send it.
struct BenchFile {
    QString name;
    qint64 size = 0;
    qint64 seed = 0;
};

enum class WriteMode {
    // Through the page cache.
    Buffered,
    // Around the page cache (O_DIRECT), from a buffer aligned for it; sizes are whole 4 KiB
    // blocks.
    Direct,
    // Through the page cache, handed to the disk in steps of 16 MiB as it is written and
    // dropped from the cache two steps behind, as our receiver writes a large file.
    Streamed,
};

// A durable write of a new file: create, 1 MiB writes of the pattern, fsync, close. what names
// the file in errors ("reference file"). False, with nothing written, only when the file system
// (or the system, without O_DIRECT or without write-back in steps) refuses the mode.
bool writePatternFile(const Pattern &pattern, const QString &path, qint64 seed, qint64 size,
                      const char *what, WriteMode mode = WriteMode::Buffered);

// Hex SHA-256 of a stored file; empty when it cannot be read.
QByteArray fileDigest(const QString &path);

} // namespace bench
