#include "folder_opener.h"

#include "desktop_platform.h"

namespace kestrova {

void FolderOpener::openFolder(const QString &path) {
    platform::openFolder(path);
}

} // namespace kestrova
