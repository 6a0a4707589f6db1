// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace kestrova {

// The bytes that connections whose request is not answered yet may hold together, so that many
// half-sent or waiting requests can't take the receiver's memory. A request's frame is read
// only once its announced length is reserved, and the reservation lasts until the request is
// answered. Small and large frames draw on pools of their own, each with a share per address:
// a flood of large frames never holds up an ordinary request, and one host can't take a whole
// pool.
class RequestBudget : public QObject {
    Q_OBJECT

public:
    struct Pool {
        qint64 total = 0;
        qint64 perAddress = 0;
    };
    struct Limits {
        // Frames up to this length draw on the small pool; every honest request of a few
        // hundred files fits.
        qint64 smallFrameBytes = 64 * 1024;
        Pool small{16 * 1024 * 1024, 8 * 1024 * 1024};
        // Room for three frames of the largest length at once, two of them from one host.
        Pool large{32 * 1024 * 1024, 20 * 1024 * 1024};
    };

    // Bytes held for one frame until it is destroyed or released.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation &&other) noexcept;
        Reservation &operator=(Reservation &&other) noexcept;
        Reservation(const Reservation &) = delete;
        Reservation &operator=(const Reservation &) = delete;
        ~Reservation();

        [[nodiscard]] bool isHeld() const { return m_budget && m_bytes > 0; }
        void release();

    private:
        friend class RequestBudget;
        Reservation(RequestBudget *budget, QString address, qint64 bytes);

        QPointer<RequestBudget> m_budget;
        QString m_address;
        qint64 m_bytes = 0;
    };

    explicit RequestBudget(QObject *parent = nullptr);

    void setLimits(const Limits &limits) { m_limits = limits; }

    // A reservation of a frame's length for a connection from address; one that is not held
    // when the pool has no room now: try again once released() is emitted.
    [[nodiscard]] Reservation reserve(const QString &address, qint64 frameBytes);

signals:
    // Room was given back; connections that wait for it may try again.
    void released();

private:
    struct Usage {
        qint64 total = 0;
        QHash<QString, qint64> byAddress;
    };

    [[nodiscard]] bool isSmall(qint64 frameBytes) const;
    void giveBack(const QString &address, qint64 frameBytes);

    Limits m_limits;
    Usage m_small;
    Usage m_large;
};

} // namespace kestrova
