// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_format.h"

#include "format.h"

namespace kestrova {

// Formats sizes, rates, percentages and dates for QML, each in the default QLocale, which is read
// anew on every call.
QString ByteFormat::formatBytes(qint64 bytes) {
    return kestrova::formatBytes(bytes, QLocale());
}

QString ByteFormat::rate(qint64 bytesPerSecond) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    // 3145728 leaves no remainder and gives "3 MB/s"; 7864320 leaves 524288 and goes through
    // formatBytes. Zero also leaves none, so it is excluded here.
    if (bytesPerSecond > 0 && bytesPerSecond % kMegabyte == 0)
        return QLocale().toString(bytesPerSecond / kMegabyte) + QStringLiteral(" MB/s");
    return formatBytes(bytesPerSecond) + QStringLiteral("/s");
}

QString ByteFormat::percent(double fraction) {
    return fixedPoint(fraction * 100, 1, QLocale()) + QLatin1Char('%');
}

QString ByteFormat::dateTime(const QDateTime &at) {
    const QLocale locale;
    return locale.toString(at, locale.dateFormat(QLocale::LongFormat) + QLatin1Char(' ') +
                                   locale.timeFormat(QLocale::ShortFormat));
}

} // namespace kestrova
