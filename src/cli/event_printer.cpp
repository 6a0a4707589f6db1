#include "event_printer.h"

#include "console.h"
#include "format.h"
#include "json_values.h"
#include "protocol.h"

namespace kestrova::cli {

namespace {

using json::fromQString;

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
        emitEvent({{"event", "answer"}, {"accepted", accepted}, {"by", fromQString(why)}});
    }

    void progress(const TransferProgress &p) override {
        emitEvent({{"event", "progress"},
                   {"fileIndex", p.fileIndex},
                   {"fileCount", p.fileCount},
                   {"fileName", fromQString(p.fileName)},
                   {"fileBytesDone", p.fileBytesDone},
                   {"fileSize", p.fileSize},
                   {"bytesDone", p.bytesDone},
                   {"totalBytes", p.totalBytes},
                   {"bytesPerSecond", p.bytesPerSecond}});
    }

    void complete(const TransferComplete &c) override {
        emitEvent({{"event", "complete"},
                   {"result", fromQString(transferResultName(c.result))},
                   {"reason", optionalText(c.reason)},
                   {"savedPath", optionalText(c.savedPath)}});
    }

    void stopped() override { emitEvent({{"event", "stopped"}}); }

private:
    static void emitEvent(const Json &event) {
        writeLine(stdout, QString::fromUtf8(protocol::encodeJson(event)));
    }
};

class HumanPrinter final : public EventPrinter {
public:
    explicit HumanPrinter(Direction direction)
        : m_direction(direction)
        , m_liveBar(isTerminal(stdout)) {}

    void listening(quint16 port, const AppSettings &settings, const QString &folder,
                   bool askFirst) override {
        say(QStringLiteral("Receiving as \"%1\" (%2) on port %3")
                .arg(visibleText(settings.deviceName), settings.deviceId, QString::number(port)));
        say(QStringLiteral("Files are saved in %1").arg(folder));
        say(askFirst ? QStringLiteral("Each request is put to you before anything is received.")
                     : QStringLiteral("Every request is accepted at once."));
        say(QStringLiteral("Press Ctrl-C to stop."));
    }

    void request(const IncomingRequest &request) override {
        say(QStringLiteral("Request from %1 (%2): %3 files, %4")
                .arg(visibleText(request.senderDevice.name), visibleText(request.senderDevice.ip),
                     QString::number(request.files.size()), formatBytes(request.totalBytes)));
    }

    void answered(const IncomingRequest &, bool accepted, const QString &why) override {
        say((accepted ? QStringLiteral("Accepted") : QStringLiteral("Declined")) +
            (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)) + QLatin1Char('.'));
    }

    void progress(const TransferProgress &p) override {
        if (!m_liveBar) {
            if (p.fileBytesDone == 0)
                say(QStringLiteral("%1 %2 (file %3 of %4, %5)")
                        .arg(m_direction == Direction::Receiving ? QStringLiteral("Receiving")
                                                                 : QStringLiteral("Sending"),
                             visibleText(p.fileName), QString::number(p.fileIndex + 1),
                             QString::number(p.fileCount), formatBytes(p.fileSize)));
            return;
        }
        constexpr int kWidth = 24;
        const int filled = static_cast<int>(p.fraction() * kWidth);
        const QString bar =
            QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('-'));
        QString name = visibleText(p.fileName);
        if (name.size() > 32)
            name = name.left(31) + QChar(0x2026);
        showLive(stdout, LiveLine::Progress,
                 QStringLiteral("[%1] %2%  file %3/%4  %5  %6  %7 left")
                     .arg(bar, fixedPoint(p.fraction() * 100, 1), QString::number(p.fileIndex + 1),
                          QString::number(p.fileCount), name, p.speedFormatted(),
                          p.etaFormatted()));
    }

    void complete(const TransferComplete &c) override {
        clearLive(stdout, LiveLine::Progress);
        if (c.result == TransferResult::Success) {
            return say(
                c.savedPath
                    ? QStringLiteral("Transfer complete: files saved in %1").arg(*c.savedPath)
                    : QStringLiteral("Transfer complete."));
        }
        writeLine(stderr, outcomeText(c));
    }

    void stopped() override {
        clearLive(stdout, LiveLine::Progress);
        clearLive(stdout, LiveLine::Question);
        say(QStringLiteral("Stopped."));
    }

private:
    static void say(const QString &line) { writeLine(stdout, line); }

    Direction m_direction;
    bool m_liveBar;
};

} // namespace

QString EventPrinter::outcomeText(const TransferComplete &c) {
    const QString reason = visibleText(c.reason.value_or(QString()));
    switch (c.result) {
    case TransferResult::Success:
        return QStringLiteral("Transfer complete");
    case TransferResult::Cancelled:
        return QStringLiteral("Transfer cancelled");
    case TransferResult::Declined:
        // A reason that only repeats the decline adds nothing.
        if (reason.isEmpty() || reason == QLatin1String("Declined") ||
            reason == QLatin1String("Transfer declined"))
            return QStringLiteral("Transfer declined");
        return QStringLiteral("Transfer declined: ") + reason;
    case TransferResult::Error:
        break;
    }
    return QStringLiteral("Transfer failed: ") +
           (reason.isEmpty() ? QStringLiteral("the sender reported a failure") : reason);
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
