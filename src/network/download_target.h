// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace kestrova {

// Where the files of a transfer go, as the owner of the download folder finds it when the
// transfer is accepted: the folder exists and is writable.
struct DownloadTarget {
    // Empty when there is nowhere to store files.
    QString folder;
    // Why the files don't go to the folder chosen for them (or the default one), for the user;
    // empty when they do.
    QString fallbackReason;
};

using DownloadTargetSource = std::function<DownloadTarget()>;

} // namespace kestrova
