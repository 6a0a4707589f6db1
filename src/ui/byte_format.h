#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// "1 file", "2 files".
QString fileCountText(qint64 count);

// The number formats of the transfer views, for QML.
class ByteFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString formatBytes(qint64 bytes);
    // A fraction as a percentage with one decimal, "42.5%".
    Q_INVOKABLE static QString percent(double fraction);
    Q_INVOKABLE static QString fileCount(qint64 count) { return fileCountText(count); }
};

} // namespace kestrova
