#pragma once

#include <QString>

namespace kestrova {

// Downloads/Kestrova under USERPROFILE, else HOME, else the documents folder. Not created.
QString downloadFolderPath();

// The download folder, created with its parents when missing; the temporary folder itself
// when it can't be made. Resolved anew for every session.
QString getDownloadsDir();

} // namespace kestrova
