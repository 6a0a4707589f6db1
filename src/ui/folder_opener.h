// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

namespace kestrova {

// Shows a folder in the desktop's file manager, and a web link in its browser. The launch is not
// waited for; a folder that is gone, or a file manager that can't be started, is reported so the
// window can say where the files are instead.
class FolderOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void openFolder(const QString &path);
    // Only http and https links: anything else a peer wrote stays unopened.
    Q_INVOKABLE virtual void openLink(const QUrl &url);

signals:
    void openFailed(const QString &path);
};

} // namespace kestrova
