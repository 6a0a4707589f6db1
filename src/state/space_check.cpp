#include "space_check.h"

#include "download_folder.h"
#include "format.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <limits>

namespace kestrova {

SpaceCheck::SpaceCheck(FreeBytes freeBytes, Folder folder)
    : m_freeBytes(std::move(freeBytes))
    , m_folder(std::move(folder)) {}

QString SpaceCheck::defaultFolder() {
    return downloadFolderPath();
}

QString SpaceCheck::shortage(const IncomingRequest &request) const {
    const QString folder = m_folder();
    const std::optional<qint64> free = m_freeBytes(folder);
    // Sizes past what 64 bits hold fit nowhere.
    const qint64 needed = totalSize(request.files).value_or(std::numeric_limits<qint64>::max());
    if (!free || needed <= *free)
        return QString();
    // Shown here only; the peer is told kDeclineReason, which stays as the wire has it.
    return QCoreApplication::translate("kestrova::SpaceCheck",
                                       "Not enough free space: needs %1, %2 free in %3")
        .arg(formatBytes(needed, QLocale()), formatBytes(*free, QLocale()), folder);
}

std::optional<qint64> SpaceCheck::volumeFreeBytes(const QString &folder) {
    // The download folder is made only when a transfer is accepted.
    const QString existing = nearestExistingPath(folder);
    if (existing.isEmpty())
        return std::nullopt;
    const QStorageInfo volume(existing);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

} // namespace kestrova
