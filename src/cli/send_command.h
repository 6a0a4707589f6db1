#pragma once

#include "event_printer.h"
#include "state_scope.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestrova::cli {

// `kestrova-cli send --to ADDRESS[:PORT] FILE...`: one send, then exit.
class SendCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        Device target;
        QStringList files;
        // None follows the stored "max_send_rate"; 0 lifts the cap.
        std::optional<qint64> maxBytesPerSecond;
        bool json = false;
    };

    explicit SendCommand(Options options, QObject *parent = nullptr);

    // "host", "host:port", "[IPv6 address]:port" or a bare IPv6 address; none when the port
    // is not one or nothing names a host.
    static std::optional<Device> targetFrom(const QString &to);

    // Checks the files and starts sending; false after printing the reason when it can't.
    bool start();
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void onComplete(const TransferComplete &complete);

    Options m_options;
    std::unique_ptr<EventPrinter> m_printer;
    StateScope m_scope;
    QPointer<Transfer> m_transfer;
};

} // namespace kestrova::cli
