// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_chooser.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;
class QWindow;

namespace kestrova {

// Picking files to send, several at once, of any type, or a folder. The desktop's own dialog
// where it has one; otherwise the window's, which it asks for with ownDialogRequested. Either
// way the window takes no other input meanwhile (open), the keyboard goes back to what had it
// when the dialog is done, and the folder of the last pick of files is where the next one
// starts, in this run and the next.
class FilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    // Without a chooser, or with one that turns out to be unavailable, the window's own dialog
    // is asked for. The window names the parent of the desktop's dialog.
    explicit FilePicker(FileChooser *desktopChooser = nullptr, QObject *parent = nullptr);

    void setWindow(QWindow *window);

    Q_INVOKABLE virtual void pickFiles();
    // One folder, starting at that one (or the home folder): folderPicked.
    Q_INVOKABLE virtual void pickFolder(const QString &startFolder);
    // The window's own dialog closed with these files, or with none.
    Q_INVOKABLE void choose(const QStringList &paths);

    [[nodiscard]] bool isOpen() const { return m_open; }
    // Where the last pick was made, or the home folder.
    [[nodiscard]] static QString startFolder();

signals:
    // Full paths, in the order the dialog gives them; not sent when the user cancelled.
    void filesPicked(const QStringList &paths);
    void folderPicked(const QString &path);
    // aFolder: the dialog picks one folder rather than files.
    void ownDialogRequested(const QString &folder, bool aFolder);
    void openChanged();

private:
    void start(bool aFolder, const QString &folder, const QString &title);
    void setOpen(bool open);
    void finish(const QStringList &paths);

    QPointer<FileChooser> m_desktopChooser;
    QPointer<QWindow> m_window;
    QPointer<QQuickItem> m_focusBefore;
    // Its "focusReason", where it has one.
    QVariant m_focusReason;
    bool m_open = false;
    bool m_pickingFolder = false;
    QString m_startedAt;
};

} // namespace kestrova
