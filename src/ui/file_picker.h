#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QFileDialog;

namespace kestrova {

// The system's dialog for picking files to send: several at once, of any type. It opens
// without blocking the window and reports once it is closed, unless the user cancelled.
class FilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")

public:
    using QObject::QObject;
    ~FilePicker() override;

    Q_INVOKABLE virtual void pickFiles();

signals:
    // Full paths, in the order the dialog gives them.
    void filesPicked(const QStringList &paths);

private:
    QPointer<QFileDialog> m_dialog;
};

} // namespace kestrova
