#include "history_command.h"

#include "console.h"
#include "format.h"
#include "protocol.h"
#include "transfer_history.h"

#include <QDateTime>

namespace kestrova::cli {

namespace {

QString outcome(const TransferRecord &record) {
    const QString reason =
        record.reason ? QStringLiteral(": ") + visibleText(*record.reason) : QString();
    switch (record.result) {
    case TransferResult::Success:
        return record.incoming ? QStringLiteral("received") : QStringLiteral("sent");
    case TransferResult::Declined:
        return QStringLiteral("declined") + reason;
    case TransferResult::Cancelled:
        return QStringLiteral("cancelled");
    case TransferResult::Error:
        return QStringLiteral("failed") + reason;
    }
    return {};
}

} // namespace

QString historySentence(const TransferRecord &record) {
    const QString files = record.files.size() == 1
                              ? QStringLiteral("1 file")
                              : QStringLiteral("%1 files").arg(record.files.size());
    const QString peer =
        record.peerName.isEmpty()
            ? record.peerAddress
            : QStringLiteral("%1 (%2)").arg(visibleText(record.peerName), record.peerAddress);
    QString line = QStringLiteral("%1  %2 (%3) %4 %5: %6")
                       .arg(QDateTime::fromMSecsSinceEpoch(record.finishedAt).toString(Qt::ISODate),
                            files, formatBytes(record.totalBytes),
                            record.incoming ? QStringLiteral("from") : QStringLiteral("to"), peer,
                            outcome(record));
    if (record.folder)
        line += QStringLiteral(", in ") + *record.folder;
    return line;
}

int printHistory(bool json) {
    const QList<TransferRecord> records = TransferHistory::read(TransferHistory::defaultFilePath());
    if (records.isEmpty() && !json)
        writeLine(stdout, QStringLiteral("No transfers yet."));
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        writeLine(stdout, json ? QString::fromUtf8(protocol::encodeJson(it->toJson()))
                               : historySentence(*it));
    return 0;
}

} // namespace kestrova::cli
