// SPDX-License-Identifier: GPL-3.0-or-later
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
        // The device's address, or with peerName set, the name of the device to look for.
        Device target;
        QString peerName;
        QStringList files;
        // None follows the stored "max_send_rate"; 0 lifts the cap.
        std::optional<qint64> maxBytesPerSecond;
        bool json = false;
    };

    explicit SendCommand(Options options, QObject *parent = nullptr);

    // "host", "host:port", "[IPv6 address]:port" or a bare IPv6 address; none when the port
    // is not one or nothing names a host.
    static std::optional<Device> targetFrom(const QString &to);
    // Whether --to holds an address (with or without a port) rather than a device's name.
    static bool namesAnAddress(const QString &to);

    // Checks the files and starts sending; false after printing the reason when it can't.
    bool start();
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void sendTo(const Device &target);
    void onComplete(const TransferComplete &complete);

    Options m_options;
    std::unique_ptr<EventPrinter> m_printer;
    StateScope m_scope;
    QList<FileEntry> m_entries;
    QPointer<Transfer> m_transfer;
};

} // namespace kestrova::cli
