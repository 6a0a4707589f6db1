// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_chooser.h"
#include "notifier.h"

#include <QString>
#include <memory>

class QWindow;

// The operating-system rules that need the window system, with one branch for Windows and one
// for everything else; the rest are in src/core's platform.h.
namespace kestrova::platform {

// Shows a folder in the file manager without waiting for it; false when the file manager
// could not be started.
bool openFolder(const QString &path);

// Brings the window back from the taskbar, to the front and into focus. The window system may
// only flash its taskbar entry instead when another program has the focus.
void raiseWindow(QWindow &window);

// The desktop's notification service and taskbar entry; one that shows nothing where the
// platform offers neither.
std::unique_ptr<Notifier> desktopNotifier();

// The desktop's own file dialog; none where the window's own is used.
std::unique_ptr<FileChooser> desktopFileChooser();

// Whether the desktop shows tray icons of programs: on Linux a status notifier host is
// registered on the session bus.
bool hasTray();

} // namespace kestrova::platform
