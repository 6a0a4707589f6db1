// SPDX-License-Identifier: GPL-3.0-or-later
#include "peer_presence.h"

#include <QSet>

namespace kestrova {

// Combines announcement times from NetworkServices, the device list from DevicesNotifier and a
// clock set from outside into a count of peers still heard. A new list, an announcement or a clock
// step leads to countOnline(), which asks silentSeconds() about each listed device. No timer runs
// here: for the count, time passes only as setNow() is called. Both setters cut the old source's
// connections before taking the new one, so a replaced source can't keep feeding the count.
void PeerPresence::setServices(NetworkServices *services) {
    if (services == m_services)
        return;
    if (m_services)
        disconnect(m_services, nullptr, this, nullptr);
    m_services = services;
    if (services)
        connect(services, &NetworkServices::peerHeard, this, &PeerPresence::noteAnnouncement);
    emit sourcesChanged();
}

void PeerPresence::setDevices(DevicesNotifier *devices) {
    if (devices == m_devices)
        return;
    if (m_devices)
        disconnect(m_devices, nullptr, this, nullptr);
    m_devices = devices;
    if (devices)
        connect(devices, &DevicesNotifier::devicesChanged, this,
                [this](const QList<Device> &, const QList<Device> &next) {
                    forgetPeersGone(next);
                    countOnline();
                });
    emit sourcesChanged();
    countOnline();
}

void PeerPresence::setNow(double now) {
    const auto milliseconds = static_cast<qint64>(now);
    if (milliseconds == m_now)
        return;
    m_now = milliseconds;
    emit nowChanged();
    countOnline();
}

void PeerPresence::noteAnnouncement(const QString &deviceId, qint64 timestamp) {
    // An unknown peer starts at 0, and the maximum keeps a late, older timestamp from turning the
    // time back.
    qint64 &last = m_announced[deviceId];
    last = std::max(last, timestamp);
    countOnline();
}

int PeerPresence::silentSeconds(const QString &deviceId, qint64 lastSeen, qint64 now) const {
    const auto announced = m_announced.constFind(deviceId);
    const bool announces = announced != m_announced.cend();
    const qint64 heard = announces ? std::max(lastSeen, *announced) : lastSeen;
    const qint64 silence = now - heard;
    // An announcing peer silent for exactly 5000 ms still gives -1; at 5001 ms the result is 5. A
    // time heard that lies ahead of now gives a negative silence, which counts as heard.
    if (silence <= (announces ? kAnnouncingSilentAfterMs : kSweptSilentAfterMs))
        return -1;
    return static_cast<int>(silence / 1000);
}

void PeerPresence::countOnline() {
    int online = 0;
    if (m_devices)
        for (const Device &device : m_devices->devices())
            online += silentSeconds(device.id, device.lastSeenTimestamp, m_now) < 0 ? 1 : 0;
    if (online == m_onlineCount)
        return;
    m_onlineCount = online;
    emit onlineCountChanged();
}

// A flood of made-up peers passes through the table; what is kept here follows the list.
void PeerPresence::forgetPeersGone(const QList<Device> &listed) {
    QSet<QString> ids;
    for (const Device &device : listed)
        ids.insert(device.id);
    m_announced.removeIf([&ids](const auto &entry) { return !ids.contains(entry.key()); });
}

} // namespace kestrova
