#pragma once

#include "models.h"

#include <QList>

namespace kestrova::test {

// A phone called "Phone of NAME", with the id NAME.
inline Device peerNamed(const QString &name) {
    return Device{name,
                  QStringLiteral("Phone of ") + name,
                  QStringLiteral("10.0.0.2"),
                  52526,
                  DeviceType::Phone,
                  1};
}

// One photo of 2 KiB, and a report that it is half done.
inline const QList<FileMeta> kFiles{
    {QStringLiteral("f-1"), QStringLiteral("photo.jpg"), 2048, QStringLiteral("image/jpeg")}};
inline const TransferProgress kProgress{0,    1,    QStringLiteral("photo.jpg"), 1024, 2048, 1024,
                                        2048, 512.0};

} // namespace kestrova::test
