// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "devices_notifier.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace kestrova::cli {

// Finds the one device of a name on the local network, ignoring case, by the announcements and
// the sweep that discovery hears. Announcing itself makes every device answer at once, and each
// announces itself again every 1.2 s: a single match heard after two such rounds ends the wait
// early; otherwise it lasts its whole limit, so that a second device of the name is heard too.
class PeerLookup : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLimit{5000};
    static constexpr std::chrono::milliseconds kEnoughForOneMatch{2500};

    PeerLookup(DevicesNotifier &devices, QString name, QObject *parent = nullptr);

    // Discovery must be running; the answer comes by found or failed, once.
    void start();

signals:
    void found(const kestrova::Device &device);
    // Why no single device was picked, naming the devices that were heard.
    void failed(const QString &reason);

private:
    void decide(bool final);
    [[nodiscard]] QList<Device> matches() const;

    DevicesNotifier &m_devices;
    QString m_name;
    QTimer m_check;
    QElapsedTimer m_clock;
    bool m_done = false;
};

} // namespace kestrova::cli
