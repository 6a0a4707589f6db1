// SPDX-License-Identifier: GPL-3.0-or-later
#include "format.h"

#include <QCoreApplication>
#include <algorithm>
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

QString fileNamesText(const QStringList &names, qint64 count) {
    QStringList shown;
    for (const QString &name : names.first(std::min(kFileNamesShown, names.size())))
        shown.append(visibleText(name));
    if (count > shown.size())
        shown.append(QCoreApplication::translate("kestrova::Format", "and %n more", nullptr,
                                                 int(count - shown.size())));
    return shown.join(QStringLiteral(", "));
}

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Unicode's Default_Ignorable_Code_Point: what a renderer shows as nothing when it has no
// special use for it. Most are format characters as well; the fillers, variation selectors and
// the ranges kept ignorable for characters still to come are not.
constexpr std::array kDefaultIgnorable{
    CodePointRange{0x00AD, 0x00AD},   CodePointRange{0x034F, 0x034F},
    CodePointRange{0x061C, 0x061C},   CodePointRange{0x115F, 0x1160},
    CodePointRange{0x17B4, 0x17B5},   CodePointRange{0x180B, 0x180F},
    CodePointRange{0x200B, 0x200F},   CodePointRange{0x202A, 0x202E},
    CodePointRange{0x2060, 0x206F},   CodePointRange{0x3164, 0x3164},
    CodePointRange{0xFE00, 0xFE0F},   CodePointRange{0xFEFF, 0xFEFF},
    CodePointRange{0xFFA0, 0xFFA0},   CodePointRange{0xFFF0, 0xFFF8},
    CodePointRange{0x1BCA0, 0x1BCA3}, CodePointRange{0x1D173, 0x1D17A},
    CodePointRange{0xE0000, 0xE0FFF},
};

bool isHiddenCharacter(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return std::any_of(kDefaultIgnorable.begin(), kDefaultIgnorable.end(),
                           [codePoint](CodePointRange range) {
                               return codePoint >= range.first && codePoint <= range.last;
                           });
    }
}

// The code point that starts at text[at], with the units it takes; a lone surrogate is a code
// point of its own, which isHiddenCharacter counts as hidden.
struct CodePoint {
    char32_t value;
    QStringView units;
};

CodePoint codePointAt(QStringView text, qsizetype at) {
    const QChar unit = text[at];
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text[at + 1]), text.mid(at, 2)};
    return {unit.unicode(), text.mid(at, 1)};
}

} // namespace

bool holdsHiddenCharacter(QStringView text) {
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint codePoint = codePointAt(text, at);
        if (isHiddenCharacter(codePoint.value))
            return true;
        at += codePoint.units.size();
    }
    return false;
}

QString visibleText(const QString &text) {
    // Most text has nothing to replace and is handed on as it came.
    if (!holdsHiddenCharacter(text))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint codePoint = codePointAt(text, at);
        if (isHiddenCharacter(codePoint.value))
            shown.append(QChar::ReplacementCharacter);
        else
            shown.append(codePoint.units);
        at += codePoint.units.size();
    }
    return shown;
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
