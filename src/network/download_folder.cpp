#include "download_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrova {

namespace {

QString homeFolder() {
    for (const char *variable : {"USERPROFILE", "HOME"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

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
