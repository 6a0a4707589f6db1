// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "devices_notifier.h"
#include "network_services.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace kestrova {

// Whether each listed peer is still heard, as the peer lists show it. A peer that announces
// itself (every 1.2 s) counts as silent once it missed three announcements; one that only the
// sweep finds (every 8 s), once it missed three sweeps. Either stays listed until discovery
// drops it.
class PeerPresence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        kestrova::NetworkServices *services READ services WRITE setServices NOTIFY sourcesChanged)
    Q_PROPERTY(
        kestrova::DevicesNotifier *devices READ devices WRITE setDevices NOTIFY sourcesChanged)
    // The time silence is measured up to (milliseconds since the epoch): the lists' clock, a
    // number as QML's Date.now() gives it.
    Q_PROPERTY(double now READ now WRITE setNow NOTIFY nowChanged)
    // Listed peers that are still heard at that time.
    Q_PROPERTY(int onlineCount READ onlineCount NOTIFY onlineCountChanged)

public:
    static constexpr qint64 kAnnouncingSilentAfterMs = 5000;
    static constexpr qint64 kSweptSilentAfterMs = 25000;

    using QObject::QObject;

    [[nodiscard]] NetworkServices *services() const { return m_services; }
    void setServices(NetworkServices *services);
    [[nodiscard]] DevicesNotifier *devices() const { return m_devices; }
    void setDevices(DevicesNotifier *devices);
    [[nodiscard]] double now() const { return static_cast<double>(m_now); }
    void setNow(double now);
    [[nodiscard]] int onlineCount() const { return m_onlineCount; }

    // The peer announced itself at that time (milliseconds since the epoch).
    void noteAnnouncement(const QString &deviceId, qint64 timestamp);
    // Whole seconds since the peer was last heard once it counts as silent; -1 while it does
    // not. lastSeen is the time its list entry carries.
    Q_INVOKABLE [[nodiscard]] int silentSeconds(const QString &deviceId, qint64 lastSeen,
                                                qint64 now) const;

signals:
    void sourcesChanged();
    void nowChanged();
    void onlineCountChanged();

private:
    void forgetPeersGone(const QList<Device> &listed);
    void countOnline();

    QPointer<NetworkServices> m_services;
    QPointer<DevicesNotifier> m_devices;
    QHash<QString, qint64> m_announced; // only for peers still listed
    qint64 m_now = 0;
    int m_onlineCount = 0;
};

} // namespace kestrova
