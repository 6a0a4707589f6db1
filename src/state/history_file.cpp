#include "history_file.h"

#include "protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrova {

namespace {

// Reads past the rest of a line that was too long to keep.
void skipRestOfLine(QFile &file) {
    constexpr qint64 kChunk = 64 * 1024;
    while (!file.atEnd())
        if (file.readLine(kChunk).endsWith('\n'))
            return;
}

} // namespace

HistoryFile::HistoryFile(QString filePath, qsizetype lines)
    : m_filePath(std::move(filePath))
    , m_lines(lines) {}

HistoryFile::Contents HistoryFile::read(const QString &filePath) {
    Contents contents;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    while (!file.atEnd()) {
        ++contents.lines;
        const QByteArray line = file.readLine(kMaxReadLine + 1);
        if (line.size() > kMaxReadLine) {
            if (!line.endsWith('\n'))
                skipRestOfLine(file);
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        const Json object = Json::parse(trimmed.begin(), trimmed.end(), nullptr, false);
        if (std::optional<TransferRecord> record = TransferRecord::fromJson(object)) {
            if (contents.records.size() == kMaxEntries)
                contents.records.removeFirst();
            contents.records.append(std::move(*record));
        }
    }
    return contents;
}

QByteArray HistoryFile::lineOf(TransferRecord record) {
    record.keepWithinBounds();
    QByteArray line = protocol::encodeJson(record.toJson()) + '\n';
    while (line.size() > kMaxWrittenLine && !record.files.isEmpty()) {
        record.files.removeLast();
        line = protocol::encodeJson(record.toJson()) + '\n';
    }
    return line;
}

void HistoryFile::append(const TransferRecord &record) {
    if (!QDir().mkpath(QFileInfo(m_filePath).path()))
        return;
    qint64 size = 0;
    {
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return;
        QByteArray line = lineOf(record);
        // A line cut short (the program stopped mid-write) must not swallow this one.
        if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
            line.prepend('\n');
        if (file.write(line) != line.size())
            return;
        size = file.pos();
    }
    if (++m_lines > 2 * kMaxEntries || size > kCutBackBytes)
        cutBack();
}

// Another program may have appended too: what the file holds is kept, cut to the newest.
void HistoryFile::cutBack() {
    const QList<TransferRecord> kept = read(m_filePath).records;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const TransferRecord &entry : kept)
        file.write(lineOf(entry));
    if (file.commit())
        m_lines = kept.size();
}

} // namespace kestrova
