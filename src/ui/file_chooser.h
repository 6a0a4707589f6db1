// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

namespace kestrova {

// The desktop's own dialog for picking files, or one folder, where it offers one. Each open()
// ends in exactly one of the three signals.
class FileChooser : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // parentWindow names the window the dialog belongs to, as the desktop knows it ("x11:1a2b");
    // folder is where the dialog should start, when the desktop lets the program choose. With
    // aFolder, one folder is picked instead of files.
    virtual void open(const QString &parentWindow, const QString &title, const QString &folder,
                      bool aFolder) = 0;

signals:
    // Full paths, in the order the dialog gives them.
    void picked(const QStringList &paths);
    void cancelled();
    // There is no such dialog here, or it failed: the window shows its own instead.
    void unavailable();
};

} // namespace kestrova
