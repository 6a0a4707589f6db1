// SPDX-License-Identifier: GPL-3.0-or-later
#include "variant_maps.h"

#include <QVariantList>

namespace kestrova {

// Turns a device and an incoming request into QVariantMaps that QML can read by key. The request's
// map nests the device's map and a list with one map per file, so a view reads the sender's name
// as senderDevice.name. Keys are plain strings: renaming one breaks its readers without a compile
// error.
QVariantMap toVariantMap(const Device &device) {
    return {{QStringLiteral("id"), device.id},
            {QStringLiteral("name"), device.name},
            {QStringLiteral("ip"), device.ip},
            {QStringLiteral("port"), device.port},
            {QStringLiteral("deviceType"), static_cast<int>(device.deviceType)},
            {QStringLiteral("lastSeenTimestamp"), device.lastSeenTimestamp}};
}

QVariantMap toVariantMap(const IncomingRequest &request) {
    QVariantList files;
    for (const FileMeta &file : request.files)
        files.append(QVariantMap{{QStringLiteral("id"), file.id},
                                 {QStringLiteral("name"), file.name},
                                 {QStringLiteral("size"), file.size},
                                 {QStringLiteral("mimeType"), file.mimeType}});
    // The total is the request's own field, not a sum over the files listed above.
    return {{QStringLiteral("senderDevice"), toVariantMap(request.senderDevice)},
            {QStringLiteral("files"), files},
            {QStringLiteral("totalBytes"), request.totalBytes}};
}

} // namespace kestrova
