// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// Even lines for titles that wrap: the narrowest width at which a text takes no more lines than
// at the width it has, so its last line holds more than a lone word or character.
class TextBalance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // As Text.Wrap lays the text out: at word boundaries where it can, anywhere where it must.
    Q_INVOKABLE static int lineCount(const QString &text, const QFont &font, qreal width);
    // The given width where the text takes one line or none.
    Q_INVOKABLE static qreal balancedWidth(const QString &text, const QFont &font, qreal width);
};

} // namespace kestrova
