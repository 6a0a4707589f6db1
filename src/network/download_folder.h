#pragma once

#include <QString>

namespace kestrova {

// The folder the user chose for received files, or without one Downloads/Kestrova under
// USERPROFILE, else HOME, else the documents folder. Not created.
QString downloadFolderPath(const QString &chosen = QString());

// Where received files go: the download folder, created with its parents when missing, or the
// temporary folder itself when it can't be made or written in, with the reason, for the user.
struct DownloadTarget {
    QString folder;
    // Empty when the folder is the download folder.
    QString fallbackReason;
};
DownloadTarget resolveDownloadFolder(const QString &chosen = QString());

// The folder of resolveDownloadFolder(). Resolved anew for every session.
QString getDownloadsDir(const QString &chosen = QString());

// The path itself when it exists, else its nearest ancestor that does; empty when none does.
QString nearestExistingPath(const QString &path);

} // namespace kestrova
