// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"

#include "kestrova_state_log.h"
#include "protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace kestrova {

namespace {

// The window keeps the entry for this run only: this line is the one trace of why it is gone
// after a restart.
void reportUnwritten(const QString &filePath, const QString &reason) {
    qCWarning(lcState, "cannot write the history to %ls: %ls", qUtf16Printable(filePath),
              qUtf16Printable(reason));
}

} // namespace

// The lock path is built from m_filePath because filePath has already been moved from. lines is
// the starting count from which writeWaiting() judges when to cut the file back.
HistoryFile::HistoryFile(QString filePath, qsizetype lines)
    : m_filePath(std::move(filePath))
    , m_lockPath(m_filePath + QStringLiteral(".lock"))
    , m_lines(lines) {}

HistoryFile::~HistoryFile() {
    // A last try for lines that earlier writes had to leave waiting.
    if (m_waiting.isEmpty())
        return;
    writeWaiting();
    if (!m_waiting.isEmpty())
        qCWarning(lcState, "%lld transfers could not be written to %ls before the program ended",
                  static_cast<long long>(m_waiting.size()), qUtf16Printable(m_filePath));
}

// In blocks, so that a line too long to keep is read past without being held.
HistoryFile::Contents HistoryFile::read(const QString &filePath) {
    // A file that can't be opened gives the same empty result as an empty one.
    Contents contents;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    QByteArray line;
    bool overlong = false;
    // Gathers a line that may span blocks: 100,000 bytes from the start of a block arrive as
    // 65,536 and then 34,464. Once over the limit, the rest of the line is dropped until end()
    // resets the flag.
    const auto add = [&](QByteArrayView piece) {
        overlong = overlong || line.size() + piece.size() > kMaxReadLine;
        if (overlong)
            line.clear();
        else
            line += piece;
    };
    // Lines that give no record are counted too, so lines can exceed the number of records.
    const auto end = [&] {
        ++contents.lines;
        std::optional<TransferRecord> record;
        // The last argument keeps the parser from throwing, so a damaged line doesn't end the
        // reading.
        if (!overlong)
            record =
                TransferRecord::fromJson(Json::parse(line.begin(), line.end(), nullptr, false));
        if (record) {
            // Lines are appended in order, so the first record is the oldest.
            if (contents.records.size() == kMaxEntries)
                contents.records.removeFirst();
            contents.records.append(std::move(*record));
        }
        line.clear();
        overlong = false;
    };
    constexpr qint64 kBlock = 64 * 1024;
    for (QByteArray block; !(block = file.read(kBlock)).isEmpty();) {
        const QByteArrayView rest(block);
        qsizetype from = 0;
        for (qsizetype newline; (newline = rest.indexOf('\n', from)) >= 0; from = newline + 1) {
            add(rest.sliced(from, newline - from));
            end();
        }
        // The start of an unfinished line is carried into the next block; it is empty when the
        // block ends with a newline.
        add(rest.sliced(from));
    }
    // A last line without a newline still counts.
    if (!line.isEmpty() || overlong)
        end();
    return contents;
}

// Takes a copy because it shortens it: files go from the end of the list until the line fits. A
// record without files is kept even if its line is still too long.
QByteArray HistoryFile::lineOf(TransferRecord record) {
    record.keepWithinBounds();
    QByteArray line = protocol::encodeJson(record.toJson()) + '\n';
    while (line.size() > kMaxWrittenLine && !record.files.isEmpty()) {
        record.files.removeLast();
        line = protocol::encodeJson(record.toJson()) + '\n';
    }
    return line;
}

void HistoryFile::append(const QList<TransferRecord> &records) {
    for (const TransferRecord &record : records)
        m_waiting.append(lineOf(record));
    // While the file can't be written, only the newest lines go on waiting.
    if (m_waiting.size() > kMaxEntries)
        m_waiting.remove(0, m_waiting.size() - kMaxEntries);
    writeWaiting();
}

// A return before the lines are taken from m_waiting keeps them for the next call.
void HistoryFile::writeWaiting() {
    if (!QDir().mkpath(QFileInfo(m_filePath).path()))
        return reportUnwritten(m_filePath, QStringLiteral("its folder cannot be made"));
    // Held until the function returns, so it covers cutBack() as well.
    QLockFile lock(m_lockPath);
    if (!lock.tryLock(kLockWait)) {
        qCInfo(lcState, "%ls is held by another program: %lld lines wait for the next write",
               qUtf16Printable(m_filePath), static_cast<long long>(m_waiting.size()));
        return;
    }
    qint64 size = 0;
    const qsizetype written = m_waiting.size();
    {
        // Closed at the end of this block: cutBack() reads the file again and replaces it, so the
        // new lines must be out of the buffer and the file no longer open.
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return reportUnwritten(m_filePath, file.errorString());
        QByteArray lines = m_waiting.join();
        // What a short write put down is not written again, or its lines would be doubled.
        m_waiting.clear();
        // A line cut short (the program stopped mid-write) must not swallow these.
        if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
            lines.prepend('\n');
        if (file.write(lines) != lines.size())
            return reportUnwritten(m_filePath, file.errorString());
        size = file.pos();
    }
    // Counts only what this object wrote, not lines other programs add meanwhile; the size check
    // below covers those.
    m_lines += written;
    // Cutting at twice the limit spares a rewrite at every append: with a limit of 100, the cut
    // comes at 201 lines and leaves at most 100.
    if (m_lines > 2 * kMaxEntries || size > kCutBackBytes)
        cutBack();
}

void HistoryFile::clear() {
    // Dropped first, or the next write would bring old transfers back.
    m_waiting.clear();
    // Nothing to remove needs no lock, which couldn't even be made if the folder is missing.
    if (!QFileInfo::exists(m_filePath)) {
        m_lines = 0;
        return;
    }
    QLockFile lock(m_lockPath);
    if (!lock.tryLock(kLockWait)) {
        emit clearFailed(lock.error() == QLockFile::LockFailedError
                             ? tr("another Kestrova program is writing it")
                             : tr("its lock file %1 can't be made").arg(m_lockPath));
        return;
    }
    QFile file(m_filePath);
    // If the file is gone by now, the goal is reached even though remove() failed.
    if (!file.remove() && file.exists()) {
        emit clearFailed(file.errorString());
        return;
    }
    m_lines = 0;
}

// Under the lock. What other programs appended is kept too, cut to the newest.
void HistoryFile::cutBack() {
    const QList<TransferRecord> kept = read(m_filePath).records;
    // Writes to a temporary file that replaces the history only on commit(), so stopping midway
    // leaves the old one whole.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return reportUnwritten(m_filePath, file.errorString());
    // These results needn't be checked: QSaveFile remembers a failed write and commit() then
    // fails.
    for (const TransferRecord &entry : kept)
        file.write(lineOf(entry));
    // After a failure the count stays as it was, so a later write that still finds the file over a
    // limit tries again.
    if (file.commit())
        m_lines = kept.size();
    else
        reportUnwritten(m_filePath, file.errorString());
}

} // namespace kestrova
