#include "desktop_platform.h"

#include <QWindow>

#ifdef Q_OS_WIN
#include <QDir>
#include <QProcess>
#else
#include "dbus_notifier.h"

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

void openFolder(const QString &path) {
    QProcess::startDetached(QStringLiteral("explorer.exe"), {QDir::toNativeSeparators(path)});
}

// Qt 6 has no taskbar progress on Windows, and its tray messages would need a tray icon of
// their own; neither is there yet.
std::unique_ptr<Notifier> desktopNotifier() {
    return std::make_unique<Notifier>();
}

#else

void openFolder(const QString &path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::unique_ptr<Notifier> desktopNotifier() {
    return std::make_unique<DbusNotifier>(QDBusConnection::sessionBus());
}

#endif

} // namespace kestrova::platform
