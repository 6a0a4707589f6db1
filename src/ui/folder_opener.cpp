// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_opener.h"

#include "desktop_platform.h"

#include <QFileInfo>

namespace kestrova {

void FolderOpener::openFolder(const QString &path) {
    if (!QFileInfo(path).isDir() || !platform::openFolder(path))
        emit openFailed(path);
}

} // namespace kestrova
