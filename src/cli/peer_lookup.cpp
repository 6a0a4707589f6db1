// SPDX-License-Identifier: GPL-3.0-or-later
#include "peer_lookup.h"

#include "format.h"

namespace kestrova::cli {

namespace {

// Polls the list of discovered devices for a name until the answer is clear, then reports it by a
// single signal. A timer calls decide() ten times a second, which asks matches() for a fresh list,
// so nothing carries over between rounds but the clock and m_done. start() has to be called with
// discovery already running.
QString quoted(const QList<Device> &devices, bool withAddress) {
    QStringList names;
    for (const Device &device : devices)
        names.append(withAddress
                         ? QStringLiteral("\"%1\" (%2)").arg(visibleText(device.name), device.ip)
                         : QStringLiteral("\"%1\"").arg(visibleText(device.name)));
    return names.join(QStringLiteral(", "));
}

} // namespace

PeerLookup::PeerLookup(DevicesNotifier &devices, QString name, QObject *parent)
    : QObject(parent)
    , m_devices(devices)
    , m_name(std::move(name)) {
    m_check.setInterval(100);
    connect(&m_check, &QTimer::timeout, this,
            [this] { decide(m_clock.elapsed() >= kLimit.count()); });
}

void PeerLookup::start() {
    // decide() reads the clock, so the clock has to run before the first tick.
    m_clock.start();
    m_check.start();
}

QList<Device> PeerLookup::matches() const {
    QList<Device> found;
    for (const Device &device : m_devices.devices())
        if (device.name.compare(m_name, Qt::CaseInsensitive) == 0)
            found.append(device);
    return found;
}

void PeerLookup::decide(bool final) {
    if (m_done)
        return;
    const QList<Device> named = matches();
    // One match at 2500 ms is reported; two at 2500 ms keep the lookup waiting and, unless one
    // drops out, fail it at 5000 ms.
    if (named.size() == 1 && (final || m_clock.elapsed() >= kEnoughForOneMatch.count())) {
        // Set before the signal, so that a slot which runs the event loop can't bring a second
        // answer.
        m_done = true;
        m_check.stop();
        return emit found(named.first());
    }
    if (!final)
        return;
    m_done = true;
    m_check.stop();
    if (named.size() > 1)
        return emit failed(tr("%1 devices are named \"%2\": %3")
                               .arg(named.size())
                               .arg(visibleText(m_name), quoted(named, true)));
    const QList<Device> heard = m_devices.devices();
    emit failed(heard.isEmpty() ? tr("no device named \"%1\"; no device answered within %2 s")
                                      .arg(visibleText(m_name))
                                      .arg(kLimit.count() / 1000)
                                : tr("no device named \"%1\"; heard: %2")
                                      .arg(visibleText(m_name), quoted(heard, false)));
}

} // namespace kestrova::cli
