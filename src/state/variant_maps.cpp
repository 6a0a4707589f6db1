#include "variant_maps.h"

#include <QVariantList>

namespace kestrova {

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
    return {{QStringLiteral("senderDevice"), toVariantMap(request.senderDevice)},
            {QStringLiteral("files"), files},
            {QStringLiteral("totalBytes"), request.totalBytes}};
}

QVariantMap toVariantMap(const TransferProgress &progress) {
    return {{QStringLiteral("fileIndex"), progress.fileIndex},
            {QStringLiteral("fileCount"), progress.fileCount},
            {QStringLiteral("fileName"), progress.fileName},
            {QStringLiteral("fileBytesDone"), progress.fileBytesDone},
            {QStringLiteral("fileSize"), progress.fileSize},
            {QStringLiteral("bytesDone"), progress.bytesDone},
            {QStringLiteral("totalBytes"), progress.totalBytes},
            {QStringLiteral("bytesPerSecond"), progress.bytesPerSecond},
            {QStringLiteral("fraction"), progress.fraction()},
            {QStringLiteral("speedFormatted"), progress.speedFormatted()},
            {QStringLiteral("etaFormatted"), progress.etaFormatted()}};
}

QVariantMap toVariantMap(const TransferComplete &complete) {
    QVariantMap map{{QStringLiteral("result"), transferResultName(complete.result)}};
    if (complete.reason)
        map.insert(QStringLiteral("reason"), *complete.reason);
    if (complete.savedPath)
        map.insert(QStringLiteral("savedPath"), *complete.savedPath);
    return map;
}

} // namespace kestrova
