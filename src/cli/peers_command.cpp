// SPDX-License-Identifier: GPL-3.0-or-later
#include "peers_command.h"

#include "console.h"
#include "event_printer.h"
#include "format.h"
#include "protocol.h"

namespace kestrova::cli {

// Runs device discovery and prints the whole list again when it changes, as text or as one JSON
// object a time. The constructor hooks print() to the device list before start() sets discovery
// going, so the first change is printed too. The timeout and interrupt() both end in finish(),
// with exit code 0 or 130; without a timeout the command runs until it is interrupted.
PeersCommand::PeersCommand(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_printing(
          connect(m_scope.devicesProvider(), &DevicesNotifier::devicesChanged, this,
                  [this](const QList<Device> &, const QList<Device> &next) { print(next); })) {
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(0); });
}

bool PeersCommand::start() {
    const std::optional<AppSettings> settings = loadedSettings(*m_scope.settingsProvider());
    if (!settings)
        return false;
    if (m_options.timeoutSeconds)
        m_timeout.start(std::chrono::seconds(*m_options.timeoutSeconds));
    DiscoveryService &discovery = m_scope.networkServicesProvider()->discovery();
    discovery.start(settings->deviceId, settings->deviceName);
    if (!m_options.probe.isEmpty())
        discovery.pingIp(m_options.probe);
    // Kept out of JSON mode, where standard output carries events alone.
    if (!m_options.json)
        writeLine(stdout, tr("Looking for devices as \"%1\"; press Ctrl-C to stop.")
                              .arg(visibleText(settings->deviceName)));
    return true;
}

void PeersCommand::interrupt() {
    finish(130);
}

// Discovery's last word, when it is stopped on the way out, is an empty list; it is not news.
void PeersCommand::finish(int exitCode) {
    // Otherwise a timeout that falls due after an interrupt would emit finished a second time,
    // with 0.
    m_timeout.stop();
    disconnect(m_printing);
    emit finished(exitCode);
}

void PeersCommand::print(const QList<Device> &devices) {
    if (m_options.json) {
        Json list = Json::array();
        for (const Device &d : devices) {
            Json device = EventPrinter::deviceJson(d);
            device["lastSeenTimestamp"] = d.lastSeenTimestamp;
            list.push_back(std::move(device));
        }
        return writeLine(stdout, QString::fromUtf8(protocol::encodeJson(
                                     Json{{"event", "peers"}, {"devices", std::move(list)}})));
    }
    if (devices.isEmpty())
        return writeLine(stdout, tr("No devices found."));
    // Read once, so the ages in one list are measured from the same moment.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QStringList lines{tr("%n device(s):", nullptr, int(devices.size()))};
    // With now at 10000 and a last sighting at 7400 the line says 2 s, as the division drops the
    // rest; a timestamp ahead of the clock gives 0 rather than a negative age.
    for (const Device &d : devices)
        lines.append(
            tr("  %1  %2  %3  seen %4 s ago")
                .arg(visibleText(d.name), visibleText(d.ip),
                     protocol::deviceTypeToJson(d.deviceType).toLower(),
                     QString::number(std::max<qint64>(0, now - d.lastSeenTimestamp) / 1000)));
    writeLine(stdout, lines.join(QLatin1Char('\n')));
}

} // namespace kestrova::cli
