// SPDX-License-Identifier: GPL-3.0-or-later
#include "send_command.h"

#include "console.h"
#include "peer_lookup.h"
#include "protocol.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QUuid>

namespace kestrova::cli {

namespace {

// Checks the given files, settles on a device and sends to it once, turning the result into one of
// four exit codes. start() goes straight to sendTo() when no peer name is set; with one it first
// runs a PeerLookup and sends when that finds the device. The entries are kept in m_entries
// because that happens after start() has returned.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitDeclined = 2;
constexpr int kExitCancelled = 3;

} // namespace

// Cuts off the brackets or the port and lets QHostAddress judge the rest. Without brackets a port
// is cut only at a single colon, as a bare IPv6 address has at least two and must stay whole.
bool SendCommand::namesAnAddress(const QString &to) {
    QString host = to.trimmed();
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1).section(QLatin1Char(']'), 0, 0);
    else if (host.count(QLatin1Char(':')) == 1)
        host = host.section(QLatin1Char(':'), 0, 0);
    return !QHostAddress(host).isNull();
}

std::optional<Device> SendCommand::targetFrom(const QString &to) {
    QString host = to.trimmed();
    qint64 port = protocol::kTransferPort;
    const bool bracketed = host.startsWith(QLatin1Char('['));
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    // For "[::1]:8080" the last colon is at 5 and the bracket at 4, so a port follows; for "[::1]"
    // the last colon, at 2, lies inside the brackets. Without brackets the colon must be the sole
    // one and not the first character: "pc:8080" has a port, a bare IPv6 address has none.
    const bool hasPort = bracketed ? host.lastIndexOf(QLatin1Char(']')) == colon - 1
                                   : colon > 0 && host.indexOf(QLatin1Char(':')) == colon;
    if (hasPort) {
        bool ok = false;
        port = host.mid(colon + 1).toInt(&ok);
        // toInt also fails on an empty or overflowing number, so "pc:" gives none.
        if (!ok || port < 1 || port > 65535)
            return std::nullopt;
        host.truncate(colon);
    }
    if (bracketed && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        return std::nullopt;
    return Device{QString(), QString(), host, port, DeviceType::Other, 0};
}

SendCommand::SendCommand(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_printer(m_options.json ? EventPrinter::json()
                               : EventPrinter::human(EventPrinter::Direction::Sending)) {}

bool SendCommand::start() {
    QList<FileEntry> entries;
    for (const QString &path : std::as_const(m_options.files)) {
        const QFileInfo info(path);
        QFile file(path);
        // Opened as a test, so that an unreadable file stops the command before anything is sent;
        // the handle closes at the end of the round.
        if (!info.exists() || info.isDir() || !file.open(QIODevice::ReadOnly)) {
            writeLine(stderr, QStringLiteral("kestrova-cli: ") +
                                  tr("cannot read %1: %2")
                                      .arg(QDir::toNativeSeparators(path),
                                           !info.exists() ? tr("no such file")
                                           : info.isDir() ? tr("it is a folder")
                                                          : file.errorString()));
            return false;
        }
        // The ID is random, so a path given twice makes two separate entries.
        entries.append({QUuid::createUuid().toString(QUuid::WithoutBraces), info.fileName(),
                        info.absoluteFilePath(), info.size(),
                        protocol::mimeFromExtension(info.absoluteFilePath())});
    }

    const std::optional<AppSettings> settings = loadedSettings(*m_scope.settingsProvider());
    if (!settings)
        return false;
    m_entries = entries;
    if (m_options.peerName.isEmpty()) {
        sendTo(m_options.target);
        return true;
    }
    // The device is looked for by its name first; this device says who it is meanwhile.
    DiscoveryService &discovery = m_scope.networkServicesProvider()->discovery();
    discovery.start(settings->deviceId, settings->deviceName);
    auto *lookup = new PeerLookup(*m_scope.devicesProvider(), m_options.peerName, this);
    connect(lookup, &PeerLookup::found, this, [this, &discovery](const Device &device) {
        discovery.stop();
        sendTo(device);
    });
    connect(lookup, &PeerLookup::failed, this, [this](const QString &reason) {
        writeLine(stderr, QStringLiteral("kestrova-cli: ") + reason);
        emit finished(kExitFailure);
    });
    lookup->start();
    return true;
}

void SendCommand::sendTo(const Device &target) {
    m_transfer =
        m_scope.networkServicesProvider()->send(m_entries, target, m_options.maxBytesPerSecond);
    connect(m_transfer, &Transfer::progressed, this, [this](const TransferProgress &progress) {
        m_printer->progress(m_transfer->id(), progress);
    });
    connect(m_transfer, &Transfer::finished, this, &SendCommand::onComplete);
}

void SendCommand::interrupt() {
    // The exit code isn't given here: it comes through onComplete() when the transfer reports its
    // end.
    if (m_transfer)
        return m_transfer->cancel();
    // Still looking for the device: nothing was sent.
    emit finished(kExitCancelled);
}

void SendCommand::onComplete(const TransferComplete &complete) {
    m_printer->complete(m_transfer->id(), complete);
    // The error stream gets the outcome in words, as standard output holds JSON alone.
    if (m_options.json && complete.result != TransferResult::Success)
        writeLine(stderr, EventPrinter::outcomeText(complete));
    switch (complete.result) {
    case TransferResult::Success:
        return emit finished(kExitSuccess);
    case TransferResult::Declined:
        return emit finished(kExitDeclined);
    case TransferResult::Cancelled:
        return emit finished(kExitCancelled);
    case TransferResult::Error:
        return emit finished(kExitFailure);
    }
}

} // namespace kestrova::cli
