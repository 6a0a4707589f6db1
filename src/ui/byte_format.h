// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format.h"

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// The number and date formats of the transfer views, for QML.
class ByteFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    using QObject::QObject;

    // In the user's locale, as everything below: "2,3 MB" in German.
    Q_INVOKABLE static QString formatBytes(qint64 bytes);
    // A cap on bytes per second: whole megabytes as such, "3 MB/s"; any other as its size,
    // "7.5 MB/s".
    Q_INVOKABLE static QString rate(qint64 bytesPerSecond);
    // A fraction as a percentage with one decimal, "42.5%".
    Q_INVOKABLE static QString percent(double fraction);
    Q_INVOKABLE static QString fileCount(qint64 count) { return fileCountText(count); }
    // The locale's long date, whose year has all its digits, and its short time.
    Q_INVOKABLE static QString dateTime(const QDateTime &at);
};

} // namespace kestrova
