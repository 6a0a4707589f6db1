#pragma once

#include "format.h"

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// The number formats of the transfer views, for QML.
class ByteFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    using QObject::QObject;

    // In the user's locale, as everything below: "2,3 MB" in German.
    Q_INVOKABLE static QString formatBytes(qint64 bytes);
    // A fraction as a percentage with one decimal, "42.5%".
    Q_INVOKABLE static QString percent(double fraction);
    Q_INVOKABLE static QString fileCount(qint64 count) { return fileCountText(count); }
};

} // namespace kestrova
