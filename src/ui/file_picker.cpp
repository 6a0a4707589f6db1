// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_picker.h"

#include "settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrova {

namespace {

// How the desktop portal names a window of ours; empty where it has no such name.
QString windowHandle(const QWindow *window) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

} // namespace

FilePicker::FilePicker(FileChooser *desktopChooser, QObject *parent)
    : QObject(parent)
    , m_desktopChooser(desktopChooser) {
    if (!desktopChooser)
        return;
    connect(desktopChooser, &FileChooser::picked, this, &FilePicker::finish);
    connect(desktopChooser, &FileChooser::cancelled, this, [this] { setOpen(false); });
    // Asked for only now, so the window stays blocked without a gap between the two dialogs.
    connect(desktopChooser, &FileChooser::unavailable, this,
            [this] { emit ownDialogRequested(m_startedAt, m_pickingFolder); });
}

void FilePicker::setWindow(QWindow *window) {
    m_window = window;
}

void FilePicker::pickFiles() {
    start(false, startFolder(), tr("Select files to send"));
}

void FilePicker::pickFolder(const QString &startFolder) {
    start(true, QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath(),
          tr("Select a folder"));
}

void FilePicker::start(bool aFolder, const QString &folder, const QString &title) {
    if (m_open)
        return;
    m_pickingFolder = aFolder;
    m_startedAt = folder;
    // Taken before the window is held, which takes the keyboard from it.
    const auto *window = qobject_cast<QQuickWindow *>(m_window.data());
    m_focusBefore = window ? window->activeFocusItem() : nullptr;
    m_focusReason = m_focusBefore ? m_focusBefore->property("focusReason") : QVariant();
    setOpen(true);
    if (m_desktopChooser)
        m_desktopChooser->open(windowHandle(m_window), title, folder, aFolder);
    else
        emit ownDialogRequested(folder, aFolder);
}

void FilePicker::choose(const QStringList &paths) {
    finish(paths);
}

QString FilePicker::startFolder() {
    const QString folder = SettingsStore::lastPickFolder();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void FilePicker::finish(const QStringList &paths) {
    setOpen(false);
    if (paths.isEmpty())
        return;
    if (m_pickingFolder)
        return emit folderPicked(paths.first());
    SettingsStore::saveLastPickFolder(QFileInfo(paths.first()).absolutePath());
    emit filesPicked(paths);
}

void FilePicker::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
    // The window takes input again, which may have handed the keyboard back already, as if for
    // no reason: a control that the keyboard had brought it to shows its focus ring again.
    if (!open && m_focusBefore) {
        m_focusBefore->forceActiveFocus();
        if (m_focusReason.isValid())
            m_focusBefore->setProperty("focusReason", m_focusReason);
    }
}

} // namespace kestrova
