// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// Puts text on the system clipboard.
class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void copy(const QString &text);
};

} // namespace kestrova
