// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_naming.h"

#include "format.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace kestrova {

namespace {

// Most file systems hold at most 255 bytes in one name; NTFS holds 255 UTF-16 units.
constexpr qsizetype kMaxNameLength = 255;

qsizetype nameLength(const QString &name) {
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

QString lastComponent(const QString &offered) {
    const qsizetype separator =
        std::max(offered.lastIndexOf(QLatin1Char('/')), offered.lastIndexOf(QLatin1Char('\\')));
    QString name = offered.mid(separator + 1);
    // A drive prefix is dropped, except on Windows, where "a:b.txt" names a stream of the file
    // "a" and is refused like every ':'.
#ifndef Q_OS_WIN
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter() &&
        name.at(0).unicode() < 128)
        name.remove(0, 2);
#endif
    return name;
}

bool holdsForbiddenCharacter(const QString &name) {
    if (holdsHiddenCharacter(name))
        return true;
#ifdef Q_OS_WIN
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return QStringView(u"<>:\"|?*").contains(c); });
#else
    return false;
#endif
}

// Device names open the device whatever the case or extension, spaces before the extension
// included, and the superscript digits count as digits; Windows drops trailing dots and spaces,
// so such a name would be stored as another one.
bool isReservedOnWindows(const QString &name) {
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[1-9\u00B9\u00B2\u00B3]|"
                       "LPT[1-9\u00B9\u00B2\u00B3]) *(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return reserved.match(name).hasMatch() || name.endsWith(QLatin1Char('.')) ||
           name.endsWith(QLatin1Char(' '));
}

bool isUsableInAnyName(QStringView character) {
    return !holdsHiddenCharacter(character) && !QStringView(u"<>:\"/\\|?*").contains(character);
}

QString firstLineWithWords(const QString &text) {
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.toString();
    }
    return {};
}

// Whole characters only, so a surrogate pair is never cut in half.
QString usableWords(const QString &line) {
    QString words;
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype width = line.at(at).isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
        const QStringView character = QStringView(line).mid(at, width);
        at += width;
        if (character.size() == 1 && character.front().isSpace()) {
            if (!words.isEmpty() && !words.endsWith(QLatin1Char(' ')))
                words.append(QLatin1Char(' '));
        } else if (isUsableInAnyName(character) &&
                   !(words.isEmpty() && character == QLatin1Char('.'))) {
            words.append(character);
        }
    }
    return words;
}

QString shortenedWords(QString words) {
    if (words.size() > kMaxTextNameLength) {
        qsizetype end = kMaxTextNameLength;
        if (words.at(end - 1).isHighSurrogate())
            --end;
        // A cut inside a word goes back to the space before it unless that drops most of the name.
        const qsizetype space = words.lastIndexOf(QLatin1Char(' '), end);
        if (space >= kMaxTextNameLength / 2 && words.at(end) != QLatin1Char(' '))
            end = space;
        words.truncate(end);
    }
    while (words.endsWith(QLatin1Char(' ')) || words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

} // namespace

std::optional<QString> storableFileName(const QString &offered) {
    const QString name = lastComponent(offered);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        holdsForbiddenCharacter(name) || nameLength(name) > kMaxNameLength)
        return std::nullopt;
    // Leftovers are found by a pattern that ignores case, so any case of the pattern is taken.
    if (name.startsWith(kPartialFilePrefix, Qt::CaseInsensitive) &&
        name.endsWith(kPartialFileSuffix, Qt::CaseInsensitive))
        return std::nullopt;
#ifdef Q_OS_WIN
    if (isReservedOnWindows(name))
        return std::nullopt;
#endif
    return name;
}

QString textFileName(const QString &text) {
    QString stem = shortenedWords(usableWords(firstLineWithWords(text)));
    if (stem.isEmpty() || isReservedOnWindows(stem))
        stem = QStringLiteral("Text");
    return stem + QLatin1String(".txt");
}

QString candidateFileName(const QString &name, qint64 attempt) {
    if (attempt == 0)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0;
    QString stem = hasExtension ? name.left(dot) : name;
    QString extension = hasExtension ? name.mid(dot) : QString();
    const QString number = QStringLiteral(" (%1)").arg(attempt);
    // A name at the length limit still takes a number: the stem gives way first, then the
    // extension, one whole character at a time.
    qsizetype excess = nameLength(stem + number + extension) - kMaxNameLength;
    while (excess > 0 && !(stem.isEmpty() && extension.isEmpty())) {
        QString &part = stem.isEmpty() ? extension : stem;
        const qsizetype width = part.size() >= 2 && part.back().isLowSurrogate() ? 2 : 1;
        excess -= nameLength(part.right(width));
        part.chop(width);
    }
    return stem + number + extension;
}

} // namespace kestrova
