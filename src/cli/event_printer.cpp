// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_printer.h"

#include "console.h"
#include "format.h"
#include "json_values.h"
#include "protocol.h"
#include "send_session.h"

namespace kestrova::cli {

namespace {

using json::fromQString;

// Tells the events of a transfer in one of two forms behind the same interface: JSON objects on
// standard output, or translated sentences with a live progress bar. The two factories near the
// end pick the form. Both write whole lines through the console functions, so a line printed while
// a bar or question is open lands above it. The JSON form keeps no state; the human form settles
// at construction whether it redraws a bar, and takes that bar down before it tells how a transfer
// ended.
Json optionalText(const std::optional<QString> &text) {
    return text ? Json(fromQString(*text)) : Json();
}

class JsonPrinter final : public EventPrinter {
public:
    void listening(quint16 port, const AppSettings &settings, const QString &folder,
                   bool askFirst) override {
        emitEvent({{"event", "listening"},
                   {"port", port},
                   {"deviceId", fromQString(settings.deviceId)},
                   {"deviceName", fromQString(settings.deviceName)},
                   {"downloadFolder", fromQString(folder)},
                   {"askBeforeReceiving", askFirst}});
    }

    void request(const IncomingRequest &request) override {
        Json files = Json::array();
        for (const FileMeta &file : request.files)
            files.push_back(file.toJson());
        emitEvent({{"event", "request"},
                   {"sender", deviceJson(request.senderDevice)},
                   {"files", std::move(files)},
                   {"totalBytes", request.totalBytes}});
    }

    void answered(const IncomingRequest &, bool accepted, const QString &why) override {
        // The reason goes under the key "by" as it was given, even when it is empty, and the
        // request itself is not repeated.
        emitEvent({{"event", "answer"}, {"accepted", accepted}, {"by", fromQString(why)}});
    }

    // The transfer's id comes last: a reader of the keys before it reads them as it did.
    void progress(const QString &transferId, const TransferProgress &p) override {
        emitEvent({{"event", "progress"},
                   {"fileIndex", p.fileIndex},
                   {"fileCount", p.fileCount},
                   {"fileName", fromQString(p.fileName)},
                   {"fileBytesDone", p.fileBytesDone},
                   {"fileSize", p.fileSize},
                   {"bytesDone", p.bytesDone},
                   {"totalBytes", p.totalBytes},
                   {"bytesPerSecond", p.bytesPerSecond},
                   {"transferId", fromQString(transferId)}});
    }

    void complete(const QString &transferId, const TransferComplete &c) override {
        // A missing reason, path or transfer id is written as null rather than left out, so a
        // reader finds the same keys in each complete event.
        emitEvent({{"event", "complete"},
                   {"result", fromQString(transferResultName(c.result))},
                   {"reason", optionalText(c.reason)},
                   {"savedPath", optionalText(c.savedPath)},
                   {"transferId", transferId.isEmpty() ? Json() : Json(fromQString(transferId))}});
    }

    void stopped() override { emitEvent({{"event", "stopped"}}); }

private:
    static void emitEvent(const Json &event) {
        writeLine(stdout, QString::fromUtf8(protocol::encodeJson(event)));
    }
};

class HumanPrinter final : public EventPrinter {
    // The translation context is the base class's, so the texts here and those of outcomeText
    // belong to one context.
    Q_DECLARE_TR_FUNCTIONS(kestrova::cli::EventPrinter)

public:
    // The terminal check is made once, so one printer does not switch between a bar and plain
    // lines halfway.
    explicit HumanPrinter(Direction direction)
        : m_direction(direction)
        , m_liveBar(isTerminal(stdout)) {}

    void listening(quint16 port, const AppSettings &settings, const QString &folder,
                   bool askFirst) override {
        // One arg() call with all the values replaces the places in a single pass. With chained
        // calls, a device named "A %2" would have part of its name replaced by the next value.
        say(tr("Receiving as \"%1\" (%2) on port %3")
                .arg(visibleText(settings.deviceName), settings.deviceId, QString::number(port)));
        say(tr("Files are saved in %1").arg(folder));
        say(askFirst ? tr("Each request is put to you before anything is received.")
                     : tr("Every request is accepted at once."));
        say(tr("Press Ctrl-C to stop."));
    }

    void request(const IncomingRequest &request) override {
        // tr() fills %n from the third argument, which has to be an int, and picks the plural form
        // by it; arg() fills the numbered places.
        say(tr("Request from %1 (%2): %n files, %3", nullptr, int(request.files.size()))
                .arg(visibleText(request.senderDevice.name), visibleText(request.senderDevice.ip),
                     formatBytes(request.totalBytes, QLocale())));
    }

    void answered(const IncomingRequest &, bool accepted, const QString &why) override {
        // An empty reason gives "Accepted."; a reason X gives "Accepted (X)."
        say((accepted ? tr("Accepted") : tr("Declined")) +
            (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)) + QLatin1Char('.'));
    }

    void progress(const QString &, const TransferProgress &p) override {
        if (!m_liveBar) {
            // Off a terminal a file gets its line from an event with none of its bytes done, and
            // later events print nothing, so a log is not flooded. The index counts from 0: index
            // 0 of 3 is shown as file 1 of 3.
            if (p.fileBytesDone == 0)
                say((m_direction == Direction::Receiving ? tr("Receiving %1 (file %2 of %3, %4)")
                                                         : tr("Sending %1 (file %2 of %3, %4)"))
                        .arg(visibleText(p.fileName), QString::number(p.fileIndex + 1),
                             QString::number(p.fileCount), formatBytes(p.fileSize, QLocale())));
            return;
        }
        constexpr int kWidth = 24;
        // The cast rounds down, so the bar is full only at a fraction of 1: 0.5 gives 12 marks and
        // 12 dashes, 0.99 gives 23 and 1. The two parts add up to the width only for fractions
        // from 0 to 1.
        const int filled = static_cast<int>(p.fraction() * kWidth);
        const QString bar =
            QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('-'));
        QString name = visibleText(p.fileName);
        // A name of 40 characters becomes its first 31 and an ellipsis, 32 in all. The redraw
        // erases a single terminal row, so a line long enough to wrap would leave its upper rows
        // behind.
        if (name.size() > 32)
            name = name.left(31) + QChar(0x2026);
        showLive(stdout, LiveLine::Progress,
                 //: The live progress line: bar, percentage, file number, name, speed, time left.
                 tr("[%1] %2%  file %3/%4  %5  %6  %7 left")
                     .arg(bar, fixedPoint(p.fraction() * 100, 1, QLocale()),
                          QString::number(p.fileIndex + 1), QString::number(p.fileCount), name,
                          p.speedFormatted(), p.etaFormatted()));
    }

    void complete(const QString &, const TransferComplete &c) override {
        // The bar goes first, or the closing sentence would draw it again below itself. A failure
        // is written to stderr, whose record knows nothing of the bar on stdout.
        clearLive(stdout, LiveLine::Progress);
        if (c.result == TransferResult::Success) {
            return say(c.savedPath ? tr("Transfer complete: files saved in %1").arg(*c.savedPath)
                                   : tr("Transfer complete."));
        }
        writeLine(stderr, outcomeText(c));
    }

    void stopped() override {
        // clearLive acts on one kind and the open kind is not known here, so both are tried. A
        // stream holds one live line, so at most one of the calls writes anything.
        clearLive(stdout, LiveLine::Progress);
        clearLive(stdout, LiveLine::Question);
        say(tr("Stopped."));
    }

private:
    static void say(const QString &line) { writeLine(stdout, line); }

    // Chooses between "Receiving" and "Sending" in the lines printed without a bar; the bar itself
    // reads the same both ways.
    Direction m_direction;
    bool m_liveBar;
};

} // namespace

QString EventPrinter::outcomeText(const TransferComplete &c) {
    // A missing reason becomes an empty one here, so the tests below treat the two alike.
    const QString reason = visibleText(c.reason.value_or(QString()));
    switch (c.result) {
    case TransferResult::Success:
        return tr("Transfer complete");
    // A cancelled transfer is told without its reason, even when there is one.
    case TransferResult::Cancelled:
        return tr("Transfer cancelled");
    case TransferResult::Declined:
        // A reason that only repeats the decline adds nothing: the peer's word on the wire, or
        // the one a send puts when the peer gave none.
        if (reason.isEmpty() || reason == protocol::kDeclinedReason ||
            reason == SendSession::declinedWithoutReason())
            return tr("Transfer declined");
        return tr("Transfer declined: %1").arg(reason);
    // An error leaves the switch for the sentence below it, which has a stock text for when no
    // reason came.
    case TransferResult::Error:
        break;
    }
    return tr("Transfer failed: %1")
        .arg(reason.isEmpty() ? tr("the sender reported a failure") : reason);
}

Json EventPrinter::deviceJson(const Device &device) {
    return {{"id", fromQString(device.id)},
            {"name", fromQString(device.name)},
            {"ip", fromQString(device.ip)},
            {"port", device.port},
            {"deviceType", fromQString(protocol::deviceTypeToJson(device.deviceType))}};
}

std::unique_ptr<EventPrinter> EventPrinter::json() {
    return std::make_unique<JsonPrinter>();
}

std::unique_ptr<EventPrinter> EventPrinter::human(Direction direction) {
    return std::make_unique<HumanPrinter>(direction);
}

} // namespace kestrova::cli
