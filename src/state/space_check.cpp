#include "space_check.h"

#include "download_folder.h"
#include "format.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace kestrova {

namespace {

// The sender states the total itself; the listed sizes count too, whichever is larger.
qint64 neededBytes(const IncomingRequest &request) {
    qint64 listed = 0;
    for (const FileMeta &file : request.files)
        listed += std::max<qint64>(file.size, 0);
    return std::max(request.totalBytes, listed);
}

} // namespace

SpaceCheck::SpaceCheck(FreeBytes freeBytes)
    : m_freeBytes(std::move(freeBytes)) {}

QString SpaceCheck::shortage(const IncomingRequest &request) const {
    const QString folder = downloadFolderPath();
    const std::optional<qint64> free = m_freeBytes(folder);
    const qint64 needed = neededBytes(request);
    if (!free || needed <= *free)
        return QString();
    return QStringLiteral("%1: needs %2, %3 free in %4")
        .arg(kDeclineReason, formatBytes(needed), formatBytes(*free), folder);
}

std::optional<qint64> SpaceCheck::volumeFreeBytes(const QString &folder) {
    // The download folder is made only when a transfer is accepted.
    QString existing = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return std::nullopt;
        existing = parent;
    }
    const QStorageInfo volume(existing);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

} // namespace kestrova
