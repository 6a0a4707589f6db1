// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QAbstractListModel>

namespace kestrova {

// The peers that discovery knows, in the order of its table; also a list model with a role per
// Device field, which keeps rows that merely changed in place so views keep their hover and
// focus while peers announce themselves.
class DevicesNotifier : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY devicesChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IpRole,
        PortRole,
        DeviceTypeRole,
        LastSeenTimestampRole,
    };

    explicit DevicesNotifier(QObject *parent = nullptr);

    // Replaces the list as a whole and gives it back.
    QList<Device> update(const QList<Device> &devices);

    [[nodiscard]] QList<Device> devices() const { return m_devices; }
    [[nodiscard]] int count() const { return static_cast<int>(m_devices.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void devicesChanged(const QList<kestrova::Device> &previous,
                        const QList<kestrova::Device> &next);

private:
    void syncRows(const QList<Device> &next);

    QList<Device> m_devices;
};

} // namespace kestrova
