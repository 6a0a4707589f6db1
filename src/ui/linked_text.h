// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// Text a peer wrote, as rich text that shows exactly what it holds, its web links clickable:
// everything is escaped first, then only http and https links become links, so nothing the
// peer wrote is read as markup.
class LinkedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Line breaks and runs of spaces are kept.
    Q_INVOKABLE static QString markup(const QString &text, const QColor &linkColor);
};

} // namespace kestrova
