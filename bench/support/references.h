// SPDX-License-Identifier: GPL-3.0-or-later
// What this machine does without our code, measured in the same run, so that each figure can
// be printed as a ratio against it: hashing, durable writes, and small files committed one by
// one. Reference files are left in the download folder under their prefix.

#pragma once

#include "pattern.h"

#include <QLatin1StringView>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

struct ShaRate {
    double bytesPerSecond = 0.0;
    // Below 1 when other work on the machine kept this thread off the CPU.
    double cpuShare = 0.0;

    // What hashing a GiB costs one core: the yardstick for each side's CPU per GiB.
    [[nodiscard]] double cpuSecondsPerGiB() const {
        return bytesPerSecond > 0 ? cpuShare * static_cast<double>(kGiB) / bytesPerSecond : 0.0;
    }
};

ShaRate shaRate(const Pattern &pattern, qint64 size);

// Reference files carry this prefix; everything else in the folder came from the receiver.
inline const QLatin1StringView kReferencePrefix("reference-");

// Bytes per second of a durable write of a new file of this size, timed up to the close; the
// file stays. 0 when the file system refuses the mode.
double durableWriteRate(const Pattern &pattern, const QString &path, qint64 size, WriteMode mode);

// This machine's durable write rate: the fastest way of writing a new file and making it
// durable, through the page cache with one fsync at the end, around it, or handed to the disk
// in steps as it is written.
struct DurableWrite {
    double buffered = 0.0;
    double direct = 0.0;
    double streamed = 0.0;

    [[nodiscard]] double best() const { return std::max({buffered, direct, streamed}); }
    [[nodiscard]] DurableWrite meanWith(const DurableWrite &other) const {
        return {(buffered + other.buffered) / 2, (direct + other.direct) / 2,
                (streamed + other.streamed) / 2};
    }
};

// Each way, into a new reference file each, in the folder named with tag. The files stay: a
// large delete keeps this kind of file system (online discard) busy for a while, which would
// slow down whatever is measured next.
DurableWrite durableWrite(const Pattern &pattern, const QString &folder, qint64 size,
                          const QString &tag);

void printDurableWrite(const DurableWrite &rates);

struct FilesRate {
    double perSecond = 0.0;
    double cpuSecondsPerFile = 0.0;
};

// Writes the file straight into the folder under name: created, written, fsynced and closed.
// With withRename it is committed the crash-safe way, as the receiver does: written under a
// temporary name, fsynced, renamed, then the folder fsynced.
void commitDirectly(const Pattern &pattern, const QString &folder, const BenchFile &file,
                    const QString &name, bool withRename);

// The name of reference file i of the measurement tag.
QString referenceName(const QString &tag, std::size_t i);

// Files per second for the small files written straight into the folder by commitDirectly.
// The files stay until the end: on a file system without a journal, deleting them would slow
// down every later file creation (recently freed inodes are skipped one by one), which the
// receiver would then pay for.
FilesRate directFilesRate(const Pattern &pattern, const QString &folder,
                          const std::vector<BenchFile> &files, bool withRename, const QString &tag);

} // namespace bench
