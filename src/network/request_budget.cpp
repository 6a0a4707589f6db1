// SPDX-License-Identifier: GPL-3.0-or-later
#include "request_budget.h"

namespace kestrova {

// Counts announced frame bytes against two pools, and within each against a share per address.
// reserve() charges both counters and hands out a move-only handle; the handle's release(),
// destructor or move assignment leads to giveBack(), which undoes the charge and emits released().
RequestBudget::Reservation::Reservation(RequestBudget *budget, QString address, qint64 bytes)
    : m_budget(budget)
    , m_address(std::move(address))
    , m_bytes(bytes) {}

RequestBudget::Reservation::Reservation(Reservation &&other) noexcept
    : m_budget(std::exchange(other.m_budget, nullptr))
    , m_address(std::move(other.m_address))
    , m_bytes(std::exchange(other.m_bytes, 0)) {}

RequestBudget::Reservation &RequestBudget::Reservation::operator=(Reservation &&other) noexcept {
    if (this != &other) {
        // Whatever this handle held goes back first; overwritten, those bytes would stay counted
        // for good.
        release();
        m_budget = std::exchange(other.m_budget, nullptr);
        m_address = std::move(other.m_address);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

RequestBudget::Reservation::~Reservation() {
    release();
}

void RequestBudget::Reservation::release() {
    // False once moved from, released or outlived by the budget, so bytes are given back at most
    // once.
    if (isHeld())
        m_budget->giveBack(m_address, m_bytes);
    m_budget = nullptr;
    m_bytes = 0;
}

RequestBudget::RequestBudget(QObject *parent)
    : QObject(parent) {}

bool RequestBudget::isSmall(qint64 frameBytes) const {
    return frameBytes <= m_limits.smallFrameBytes;
}

RequestBudget::Reservation RequestBudget::reserve(const QString &address, qint64 frameBytes) {
    const Pool &pool = isSmall(frameBytes) ? m_limits.small : m_limits.large;
    Usage &usage = isSmall(frameBytes) ? m_small : m_large;
    qint64 &byAddress = usage.byAddress[address];
    // With the default large pool, an address holding 10 MiB is refused 12 more: 22 exceeds its
    // 20, though the total of 32 has room.
    if (usage.total + frameBytes > pool.total || byAddress + frameBytes > pool.perAddress) {
        // The lookup above inserted a zero entry; refused addresses must not pile up.
        if (byAddress == 0)
            usage.byAddress.remove(address);
        return {};
    }
    usage.total += frameBytes;
    byAddress += frameBytes;
    return Reservation(this, address, frameBytes);
}

void RequestBudget::giveBack(const QString &address, qint64 frameBytes) {
    // Chosen again from the length, so it matches the pool charged only while smallFrameBytes is
    // unchanged.
    Usage &usage = isSmall(frameBytes) ? m_small : m_large;
    usage.total -= frameBytes;
    const auto it = usage.byAddress.find(address);
    if (it != usage.byAddress.end() && (*it -= frameBytes) <= 0)
        usage.byAddress.erase(it);
    // Last, so that a directly connected slot calling reserve() sees the freed room.
    emit released();
}

} // namespace kestrova
