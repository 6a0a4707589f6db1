// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_notifier.h"

#include <QFile>
#include <QList>

namespace kestrova::test {

// The peer of the sample transfers and requests: a desktop on loopback.
inline Device laptopNamed(const QString &name) {
    return {QStringLiteral("laptop-1"), name, QStringLiteral("127.0.0.1"), 52526,
            DeviceType::Desktop,        1};
}

// A request from a peer named so, for these files.
inline IncomingRequest requestFrom(const QString &sender, const QList<FileMeta> &files) {
    IncomingRequest request;
    request.senderDevice = laptopNamed(sender);
    request.files = files;
    for (const FileMeta &file : files)
        request.totalBytes += file.size;
    return request;
}

// A transfer with a peer named "Laptop", just begun.
inline Transfer *started(TransferNotifier &transfers, bool incoming) {
    return transfers.start(incoming, laptopNamed(QStringLiteral("Laptop")),
                           {{QStringLiteral("1"), QStringLiteral("a.txt"), 1000, {}}});
}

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

// A receive of one file offered with this type and size, stored in the folder with these bytes,
// that has just succeeded; none when the file could not be written.
inline Transfer *receivedFile(TransferNotifier &notifier, const QString &folder,
                              const QByteArray &content, const QString &mimeType, qint64 offered) {
    const QString path = folder + QStringLiteral("/note.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return nullptr;
    file.close();
    Transfer *transfer =
        notifier.start(true, laptopNamed(QStringLiteral("Laptop")),
                       {{QStringLiteral("1"), QStringLiteral("note.txt"), offered, mimeType}});
    transfer->setStoredPath(0, path);
    transfer->setComplete({TransferResult::Success, std::nullopt, folder});
    return transfer;
}

} // namespace kestrova::test
