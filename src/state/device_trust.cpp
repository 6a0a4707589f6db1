// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_trust.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace kestrova {

namespace {

// These two words are the "trust" field of a stored line. store() writes them and reload()
// compares against them, so changing either makes reload() pass over the entries stored before,
// and the next store() then leaves them out.
const QString kTrusted = QStringLiteral("trusted");
const QString kBlocked = QStringLiteral("blocked");

// An empty id finds nothing, so a sender that announces none can't match an entry by it. The
// iterator points into the caller's list, which lets admit() change the entry in place.
template<typename Entry> auto findId(QList<Entry> &entries, const QString &id) {
    return std::find_if(entries.begin(), entries.end(),
                        [&id](const Entry &entry) { return !id.isEmpty() && entry.id == id; });
}

// Takes out every entry with the id, repeats included, and tells whether there was one.
template<typename Entry> bool removeId(QList<Entry> &entries, const QString &id) {
    return entries.removeIf([&id](const Entry &entry) { return entry.id == id; }) > 0;
}

// Compact output has no line breaks, and JSON escapes one inside a name, so an entry stays a
// single line whatever a device calls itself.
QString line(const QJsonObject &object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

DeviceTrust::DeviceTrust(Clock clock, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock)) {
    reload();
}

// The order decides: a blocked id first, then a trusted id with its name, then the address of a
// blocked device. A trusted device is therefore still accepted from an address that is held off.
DeviceTrust::Verdict DeviceTrust::admit(const Device &sender) {
    reload();
    const qint64 now = m_clock();
    if (const auto blocked = findId(m_blocked, sender.id); blocked != m_blocked.end()) {
        ++blocked->declinedCount;
        // The hold-off moves along with the device, and its hour starts again.
        blocked->address = sender.ip;
        blocked->seenAt = now;
        store();
        return Verdict::Decline;
    }
    if (const auto trusted = findId(m_trusted, sender.id);
        trusted != m_trusted.end() && trusted->name == sender.name) {
        // Repeated requests from the same address cost no write.
        if (trusted->address != sender.ip) {
            trusted->address = sender.ip;
            store();
        }
        return Verdict::Accept;
    }
    // With seenAt at 1,000,000 the address is declined up to 4,599,999 and asked about again from
    // 4,600,000, 3,600,000 ms later. If the clock is set back the difference is negative, which
    // still counts as held off.
    const auto heldOff =
        std::find_if(m_blocked.begin(), m_blocked.end(), [&sender, now](const BlockedDevice &b) {
            return !b.address.isEmpty() && b.address == sender.ip &&
                   now - b.seenAt < kAddressHoldOff.count();
        });
    if (heldOff == m_blocked.end())
        return Verdict::Ask;
    // seenAt stays as it is: only requests under the blocked id itself prolong the hour.
    ++heldOff->declinedCount;
    store();
    return Verdict::Decline;
}

bool DeviceTrust::trust(const Device &device) {
    reload();
    // Clearing both lists first keeps the id in one list at most, with a single entry.
    removeId(m_trusted, device.id);
    removeId(m_blocked, device.id);
    m_trusted.append({device.id, device.name, device.ip, m_clock()});
    return store();
}

bool DeviceTrust::block(const Device &device) {
    reload();
    removeId(m_trusted, device.id);
    removeId(m_blocked, device.id);
    const qint64 now = m_clock();
    // The hold-off of the address begins with the block itself. Blocking a device again starts its
    // count from 0.
    m_blocked.append({device.id, device.name, device.ip, now, now, 0});
    return store();
}

bool DeviceTrust::remove(const QString &id) {
    reload();
    // An id that isn't listed counts as success and writes nothing.
    return !removeId(m_trusted, id) || store();
}

bool DeviceTrust::unblock(const QString &id) {
    reload();
    return !removeId(m_blocked, id) || store();
}

// Each entry is a line of its own, so a line damaged by hand costs only itself.
void DeviceTrust::reload() {
    QList<TrustedDevice> trusted;
    QList<BlockedDevice> blocked;
    for (const QString &entry : m_store.deviceEntries()) {
        // Text that isn't a JSON object gives an empty object here, so its id is empty and the
        // entry is passed over below.
        const QJsonObject object = QJsonDocument::fromJson(entry.toUtf8()).object();
        const QString kind = object.value(QLatin1String("trust")).toString();
        const QString id = object.value(QLatin1String("id")).toString();
        const QString name = object.value(QLatin1String("name")).toString();
        const QString address = object.value(QLatin1String("address")).toString();
        const auto since = object.value(QLatin1String("since")).toInteger();
        if (id.isEmpty())
            continue;
        if (kind == kTrusted)
            trusted.append({id, name, address, since});
        else if (kind == kBlocked)
            blocked.append({id, name, address, since,
                            object.value(QLatin1String("seenAt")).toInteger(since),
                            object.value(QLatin1String("declined")).toInt()});
    }
    // Every field is compared. Without this, each request would announce a change even when the
    // stored list is the same.
    if (trusted == m_trusted && blocked == m_blocked)
        return;
    m_trusted = std::move(trusted);
    m_blocked = std::move(blocked);
    emit changed();
}

bool DeviceTrust::store() {
    QStringList entries;
    for (const TrustedDevice &device : std::as_const(m_trusted))
        entries.append(line({{QLatin1String("trust"), kTrusted},
                             {QLatin1String("id"), device.id},
                             {QLatin1String("name"), device.name},
                             {QLatin1String("address"), device.address},
                             {QLatin1String("since"), device.addedAt}}));
    for (const BlockedDevice &device : std::as_const(m_blocked))
        entries.append(line({{QLatin1String("trust"), kBlocked},
                             {QLatin1String("id"), device.id},
                             {QLatin1String("name"), device.name},
                             {QLatin1String("address"), device.address},
                             {QLatin1String("since"), device.blockedAt},
                             {QLatin1String("seenAt"), device.seenAt},
                             {QLatin1String("declined"), device.declinedCount}}));
    // Sent before saving, so listeners see the new lists even if the save fails; the next reload()
    // goes back to what is stored.
    emit changed();
    return m_store.saveDeviceEntries(entries);
}

} // namespace kestrova
