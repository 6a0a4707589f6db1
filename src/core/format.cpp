#include "format.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace kestrova {

QString fixedPoint(double value, int decimals, const QLocale &locale) {
    const double scale = std::pow(10.0, decimals);
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(std::round(value * scale) / scale, 'f', decimals);
}

namespace {

constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB"};

// The unit is chosen on the exact value, before the number is rounded.
QString formatWithUnitsUpTo(qint64 bytes, size_t largestUnit, const QLocale &locale) {
    if (bytes <= 0)
        return QStringLiteral("0 B");
    double value = static_cast<double>(bytes);
    size_t unit = 0;
    while (value >= 1024.0 && unit < largestUnit) {
        value /= 1024.0;
        ++unit;
    }
    return fixedPoint(value, unit == 0 ? 0 : 1, locale) + QLatin1Char(' ') +
           QLatin1String(kUnits[unit]);
}

} // namespace

QString formatBytes(qint64 bytes, const QLocale &locale) {
    return formatWithUnitsUpTo(bytes, kUnits.size() - 1, locale);
}

QString formatFileSize(qint64 bytes, const QLocale &locale) {
    return formatWithUnitsUpTo(bytes, 3, locale);
}

// English reads "1 file" without a catalogue; every other count goes through %n, so each
// language's own plural rules pick the form ("0 fichier" in French).
QString fileCountText(qint64 count) {
    return count == 1
               ? QCoreApplication::translate("kestrova::Format", "1 file")
               : QCoreApplication::translate("kestrova::Format", "%n files", nullptr, int(count));
}

bool isHiddenCharacter(QChar c) {
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

QString visibleText(QString text) {
    for (QChar &c : text) {
        if (isHiddenCharacter(c))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString peerDeviceName(const QString &name) {
    if (name.size() <= kMaxPeerNameLength)
        return visibleText(name);
    QString kept = name.left(kMaxPeerNameLength - 1);
    if (kept.back().isHighSurrogate())
        kept.chop(1);
    return visibleText(kept) + QChar(0x2026);
}

} // namespace kestrova
