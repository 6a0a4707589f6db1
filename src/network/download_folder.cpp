#include "download_folder.h"

#include "platform.h"

#include <QDir>

namespace kestrova {

using platform::homeFolder;

QString downloadFolderPath() {
    return QDir::toNativeSeparators(
        QDir(homeFolder()).filePath(QStringLiteral("Downloads/Kestrova")));
}

QString getDownloadsDir() {
    const QString folder = downloadFolderPath();
    if (!homeFolder().isEmpty() && QDir().mkpath(folder))
        return folder;
    return QDir::toNativeSeparators(QDir::tempPath());
}

} // namespace kestrova
