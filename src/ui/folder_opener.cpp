// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_opener.h"

#include "desktop_platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kestrova {

// The folder is checked first, so a path that is gone or names a file never reaches the file
// manager; either failure ends in the same signal.
void FolderOpener::openFolder(const QString &path) {
    if (!QFileInfo(path).isDir() || !platform::openFolder(path))
        emit openFailed(path);
}

void FolderOpener::openLink(const QUrl &url) {
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace kestrova
