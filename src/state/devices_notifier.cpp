// SPDX-License-Identifier: GPL-3.0-or-later
#include "devices_notifier.h"

#include <QSet>

namespace kestrova {

namespace {

QSet<QString> idsOf(const QList<Device> &devices) {
    QSet<QString> ids;
    ids.reserve(devices.size());
    for (const Device &device : devices)
        ids.insert(device.id);
    return ids;
}

qsizetype indexOfId(const QList<Device> &devices, const QString &id, qsizetype from) {
    for (qsizetype i = from; i < devices.size(); ++i)
        if (devices[i].id == id)
            return i;
    return -1;
}

// Devices compare equal by identifier alone; a row shows every field.
bool sameFields(const Device &a, const Device &b) {
    return a.id == b.id && a.name == b.name && a.ip == b.ip && a.port == b.port &&
           a.deviceType == b.deviceType && a.lastSeenTimestamp == b.lastSeenTimestamp;
}

} // namespace

DevicesNotifier::DevicesNotifier(QObject *parent)
    : QAbstractListModel(parent) {}

QList<Device> DevicesNotifier::update(const QList<Device> &devices) {
    const QList<Device> previous = m_devices;
    syncRows(devices);
    emit devicesChanged(previous, m_devices);
    return m_devices;
}

// Removes the peers that left, then walks the new list moving, inserting and refreshing rows,
// so the model ends equal to next through the smallest changes a view can follow. Identifiers
// are looked up in sets: a full table of peers replaced during a flood must not cost the square
// of its size.
void DevicesNotifier::syncRows(const QList<Device> &next) {
    const QSet<QString> nextIds = idsOf(next);
    for (qsizetype row = m_devices.size() - 1; row >= 0; --row) {
        if (nextIds.contains(m_devices[row].id))
            continue;
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        m_devices.removeAt(row);
        endRemoveRows();
    }
    const QSet<QString> kept = idsOf(m_devices);
    for (qsizetype row = 0; row < next.size(); ++row) {
        const int target = static_cast<int>(row);
        const qsizetype current =
            kept.contains(next[row].id) ? indexOfId(m_devices, next[row].id, row) : -1;
        if (current < 0) {
            beginInsertRows({}, target, target);
            m_devices.insert(row, next[row]);
            endInsertRows();
            continue;
        }
        if (current != row) {
            beginMoveRows({}, static_cast<int>(current), static_cast<int>(current), {}, target);
            m_devices.move(current, row);
            endMoveRows();
        }
        if (!sameFields(m_devices[row], next[row])) {
            m_devices[row] = next[row];
            emit dataChanged(index(target), index(target));
        }
    }
    // Rows left over are repeats of an identifier already placed.
    if (m_devices.size() > next.size()) {
        beginRemoveRows({}, static_cast<int>(next.size()), count() - 1);
        m_devices.resize(next.size());
        endRemoveRows();
    }
}

int DevicesNotifier::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DevicesNotifier::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Device &device = m_devices[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return device.name;
    case IdRole:
        return device.id;
    case IpRole:
        return device.ip;
    case PortRole:
        return device.port;
    case DeviceTypeRole:
        return static_cast<int>(device.deviceType);
    case LastSeenTimestampRole:
        return device.lastSeenTimestamp;
    default:
        return {};
    }
}

QHash<int, QByteArray> DevicesNotifier::roleNames() const {
    return {{IdRole, "id"},
            {NameRole, "name"},
            {IpRole, "ip"},
            {PortRole, "port"},
            {DeviceTypeRole, "deviceType"},
            {LastSeenTimestampRole, "lastSeenTimestamp"}};
}

} // namespace kestrova
