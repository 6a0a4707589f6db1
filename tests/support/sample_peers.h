// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QDateTime>
#include <QList>

namespace kestrova::test {

// Two peers heard just now, one of them with a long name, and one silent for 42 s.
inline QList<Device> samplePeers() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return {{QStringLiteral("p1"), QStringLiteral("Maya's Phone"), QStringLiteral("192.168.1.23"),
             52526, DeviceType::Phone, now},
            {QStringLiteral("p2"), QStringLiteral("Studio workstation on the second floor"),
             QStringLiteral("192.168.100.204"), 52526, DeviceType::Desktop, now},
            {QStringLiteral("p3"), QStringLiteral("nas"), QStringLiteral("192.168.1.2"), 52526,
             DeviceType::Server, now - 42000}};
}

} // namespace kestrova::test
