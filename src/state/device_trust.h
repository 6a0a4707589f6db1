// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "settings_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>

namespace kestrova {

// A device whose requests are accepted without a question, as long as it still goes by the
// name it had when it was trusted.
struct TrustedDevice {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QDateTime added READ added)

public:
    QString id;
    QString name;
    // Where its last request came from.
    QString address;
    // Milliseconds since the epoch.
    qint64 addedAt = 0;

    [[nodiscard]] QDateTime added() const { return QDateTime::fromMSecsSinceEpoch(addedAt); }

    friend bool operator==(const TrustedDevice &, const TrustedDevice &) = default;
};

// A device whose requests are declined without a question, and the address it last asked from.
struct BlockedDevice {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QDateTime blocked READ blocked)
    Q_PROPERTY(int declinedCount MEMBER declinedCount)

public:
    QString id;
    QString name;
    QString address;
    // Milliseconds since the epoch: when it was blocked, and when it was last seen at address.
    qint64 blockedAt = 0;
    qint64 seenAt = 0;
    // Its requests declined since it was blocked, those from its address included.
    int declinedCount = 0;

    [[nodiscard]] QDateTime blocked() const { return QDateTime::fromMSecsSinceEpoch(blockedAt); }

    friend bool operator==(const BlockedDevice &, const BlockedDevice &) = default;
};

// The devices the user trusted or blocked, kept with the settings and read afresh for every
// request, so that the window and the terminal tool go by the same list. A device is known by
// the id it announces, which any host can claim: trust holds only while the name matches too,
// and a blocked device's address is held off for an hour after it was last seen there, so a new
// id from the same host is not let straight through. Nothing runs in between: the hour is
// measured when the next request comes.
class DeviceTrust : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<kestrova::TrustedDevice> trusted READ trusted NOTIFY changed)
    Q_PROPERTY(QList<kestrova::BlockedDevice> blocked READ blocked NOTIFY changed)

public:
    enum class Verdict { Ask, Accept, Decline };
    Q_ENUM(Verdict)

    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;

    static constexpr std::chrono::milliseconds kAddressHoldOff = std::chrono::hours(1);

    explicit DeviceTrust(Clock clock = &QDateTime::currentMSecsSinceEpoch,
                         QObject *parent = nullptr);

    // What to do with a request from the sender, which is noted: a trusted device's address is
    // kept, a declined request counted on the entry that declined it.
    Verdict admit(const Device &sender);

    // Each stores the change and gives false, errorString() saying why, when it could not be
    // stored. Trusting a device unblocks it, and blocking one takes its trust away.
    bool trust(const Device &device);
    bool block(const Device &device);
    Q_INVOKABLE bool remove(const QString &id);
    Q_INVOKABLE bool unblock(const QString &id);

    [[nodiscard]] QList<TrustedDevice> trusted() const { return m_trusted; }
    [[nodiscard]] QList<BlockedDevice> blocked() const { return m_blocked; }
    Q_INVOKABLE [[nodiscard]] QString errorString() const { return m_store.errorString(); }

signals:
    void changed();

private:
    // Reads the stored list into the lists here.
    void reload();
    // Stores the lists as they are now.
    bool store();

    Clock m_clock;
    SettingsStore m_store;
    QList<TrustedDevice> m_trusted;
    QList<BlockedDevice> m_blocked;
};

} // namespace kestrova
