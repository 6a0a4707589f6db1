// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_command.h"

#include "console.h"
#include "format.h"
#include "protocol.h"
#include "transfer_history.h"

#include <QCoreApplication>
#include <QDateTime>

namespace kestrova::cli {

namespace {

// Prints the stored transfers, each as a sentence or a JSON object. printHistory reads the history
// file itself and walks its records backwards; historySentence builds the text of one record and
// takes its closing words from outcome. A reason is added for declined and failed transfers, while
// a success or a cancellation is told without it.
QString outcome(const TransferRecord &record) {
    const QString reason =
        record.reason ? QStringLiteral(": ") + visibleText(*record.reason) : QString();
    switch (record.result) {
    case TransferResult::Success:
        return record.incoming ? QCoreApplication::translate("kestrova::cli", "received")
                               : QCoreApplication::translate("kestrova::cli", "sent");
    case TransferResult::Declined:
        return QCoreApplication::translate("kestrova::cli", "declined") + reason;
    case TransferResult::Cancelled:
        return QCoreApplication::translate("kestrova::cli", "cancelled");
    case TransferResult::Error:
        return QCoreApplication::translate("kestrova::cli", "failed") + reason;
    }
    return {};
}

} // namespace

QString historySentence(const TransferRecord &record) {
    const QString files = fileCountText(record.fileCount);
    const QString name = record.shownPeerName();
    // A peer without a name is shown by its address alone, without brackets.
    const QString peer = name.isEmpty()
                             ? record.peerAddress
                             : QStringLiteral("%1 (%2)").arg(visibleText(name), record.peerAddress);
    //: A line of the history: when, how many files, their size, the peer, the outcome.
    QString line =
        (record.incoming ? QCoreApplication::translate("kestrova::cli", "%1  %2 (%3) from %4: %5")
                         : QCoreApplication::translate("kestrova::cli", "%1  %2 (%3) to %4: %5"))
            .arg(QDateTime::fromMSecsSinceEpoch(record.finishedAt).toString(Qt::ISODate), files,
                 formatBytes(record.totalBytes, QLocale()), peer, outcome(record));
    // A record without a folder ends with its outcome.
    if (record.folder)
        line += QCoreApplication::translate("kestrova::cli", ", in %1").arg(*record.folder);
    return line;
}

int printHistory(bool json) {
    const QList<TransferRecord> records =
        HistoryFile::read(TransferHistory::defaultFilePath()).records;
    // With JSON an empty history prints nothing, so a reading program gets no lines instead of a
    // sentence it cannot parse.
    if (records.isEmpty() && !json)
        writeLine(stdout, QCoreApplication::translate("kestrova::cli", "No transfers yet."));
    // Going backwards puts the newest first, which relies on the records being stored oldest
    // first.
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        writeLine(stdout, json ? QString::fromUtf8(protocol::encodeJson(it->toJson()))
                               : historySentence(*it));
    // An empty history is not a failure and ends with 0 too.
    return 0;
}

} // namespace kestrova::cli
