/*
 * Picks the folder for received files, with the temporary folder as fallback.
 * resolveDownloadFolder() takes the path from downloadFolderPath() and tries to create it; only on
 * failure does whyNotCreated() look for a reason, using nearestExistingPath() to find what blocks
 * the way. No state is kept, so each call looks at the disk again.
 */
#include "download_folder.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kestrova {

using platform::homeFolder;

namespace {

// What stands in the way of making the folder or writing in it, as far as the file system tells.
QString whyNotCreated(const QString &folder) {
    // An empty home folder makes the default path relative, so that case ends up here too.
    if (QDir::isRelativePath(folder))
        return homeFolder().isEmpty() ? QCoreApplication::translate("kestrova::DownloadFolder",
                                                                    "no home folder is set")
                                      : QCoreApplication::translate("kestrova::DownloadFolder",
                                                                    "%1 is not a full path")
                                            .arg(folder);
    const QString existing = nearestExistingPath(folder);
    const QFileInfo blocker(existing);
    // For /a/f/x where /a/f is a plain file, the climb stops at /a/f, and the message names that
    // instead of the whole path.
    if (!existing.isEmpty() && !blocker.isDir())
        return QCoreApplication::translate("kestrova::DownloadFolder", "%1 is not a folder")
            .arg(QDir::toNativeSeparators(existing));
    if (!existing.isEmpty() && !blocker.isWritable())
        return QCoreApplication::translate("kestrova::DownloadFolder", "%1 is not writable")
            .arg(QDir::toNativeSeparators(existing));
    return QCoreApplication::translate("kestrova::DownloadFolder", "%1 could not be created")
        .arg(folder);
}

} // namespace

QString downloadFolderPath(const QString &chosen) {
    // /a/b/../c/ becomes /a/c; a relative choice stays relative and is turned down by
    // resolveDownloadFolder().
    if (!chosen.isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(chosen));
    return QDir::toNativeSeparators(
        QDir(homeFolder()).filePath(QStringLiteral("Downloads/Kestrova")));
}

DownloadTarget resolveDownloadFolder(const QString &chosen) {
    // mkpath() also succeeds for a folder that already exists, so write access is checked
    // separately.
    const QString folder = downloadFolderPath(chosen);
    // A relative folder would land wherever the program happened to start.
    if (QDir::isAbsolutePath(folder) && QDir().mkpath(folder) && QFileInfo(folder).isWritable())
        return {folder, {}};
    return {QDir::toNativeSeparators(QDir::tempPath()), whyNotCreated(folder)};
}

QString getDownloadsDir(const QString &chosen) {
    return resolveDownloadFolder(chosen).folder;
}

QString nearestExistingPath(const QString &path) {
    QString existing = QDir::cleanPath(QDir::fromNativeSeparators(path));
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        // A root is its own parent, so a missing drive such as Z:/ ends the climb here instead of
        // looping forever.
        if (parent == existing)
            return {};
        existing = parent;
    }
    return existing;
}

} // namespace kestrova
