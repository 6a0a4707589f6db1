// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_platform.h"

#include <QWindow>

#ifdef Q_OS_WIN
#include <QDir>
#include <QProcess>
#else
#include "dbus_notifier.h"
#include "portal_file_chooser.h"

#include <QDBusInterface>
#include <QDesktopServices>
#include <QUrl>
#endif

namespace kestrova::platform {

void raiseWindow(QWindow &window) {
    // Back as it was before it was minimised, maximised or not.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.setVisible(true);
    window.raise();
    window.requestActivate();
}

#ifdef Q_OS_WIN

bool openFolder(const QString &path) {
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   {QDir::toNativeSeparators(path)});
}

// Qt 6 has no taskbar progress on Windows, and its tray messages would need a tray icon of
// their own; neither is there yet.
std::unique_ptr<Notifier> desktopNotifier() {
    return std::make_unique<Notifier>();
}

// The system's dialog is reached through Qt's Windows integration, which is not wired in yet.
std::unique_ptr<FileChooser> desktopFileChooser() {
    return nullptr;
}

// Qt's tray on Windows needs Qt Widgets, which the window does without.
bool hasTray() {
    return false;
}

#else

bool openFolder(const QString &path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::unique_ptr<Notifier> desktopNotifier() {
    return std::make_unique<DbusNotifier>(QDBusConnection::sessionBus());
}

std::unique_ptr<FileChooser> desktopFileChooser() {
    return std::make_unique<PortalFileChooser>(QDBusConnection::sessionBus());
}

bool hasTray() {
    const QDBusInterface watcher(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.kde.StatusNotifierWatcher"), QDBusConnection::sessionBus());
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

#endif

} // namespace kestrova::platform
