#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// Shows a folder in the desktop's file manager. The launch is not waited for and its outcome
// is not looked at: the window has nothing to do if the file manager does not come up.
class FolderOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void openFolder(const QString &path);
};

} // namespace kestrova
