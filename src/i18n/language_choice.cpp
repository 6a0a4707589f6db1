// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace kestrova {

namespace {

// "de_AT.UTF-8@euro" to "de_AT".
QString localeName(QString value) {
    // Cuts at whichever mark comes first, so "de_DE@euro", which has no encoding, is shortened as
    // well.
    const qsizetype end = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        value.truncate(end);
    return value.trimmed();
}

// Also drops the empty names that unset variables and an empty LANGUAGE list leave behind.
bool namesLanguage(const QString &name) {
    return !name.isEmpty() && name != QLatin1String("C") && name != QLatin1String("POSIX");
}

// A catalogue of the same territory beats one of the same language and script only.
int closeness(const QLocale &wanted, const QLocale &offered) {
    // The script decides as well as the language: QLocale derives it from the territory, so zh_TW
    // and zh_CN differ and score 0.
    if (wanted.language() != offered.language() || wanted.script() != offered.script())
        return 0;
    return wanted.territory() == offered.territory() ? 2 : 1;
}

// "de-DE;q=0.8" to "de_DE" and 800; none for what is no language or not wanted.
std::optional<std::pair<QString, int>> acceptedLanguage(const QByteArray &entry) {
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*$"));
    static const QRegularExpression weight(
        QStringLiteral("^[qQ]=(0(\\.[0-9]{0,3})?|1(\\.0{0,3})?)$"));
    const QList<QByteArray> parts = entry.split(';');
    const QString name = QString::fromLatin1(parts.front().trimmed());
    if (!tag.match(name).hasMatch())
        return std::nullopt;
    // An entry without a weight counts as fully wanted. Weights are kept in thousandths, so they
    // compare exactly as integers.
    int quality = 1000;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = QString::fromLatin1(parts[i].trimmed());
        if (!parameter.startsWith(u'q', Qt::CaseInsensitive))
            continue;
        // A malformed weight such as "q=2" drops the whole entry instead of falling back to full
        // weight.
        if (!weight.match(parameter).hasMatch())
            return std::nullopt;
        quality = qRound(parameter.mid(2).toDouble() * 1000);
    }
    if (quality == 0)
        return std::nullopt;
    return std::pair{QString(name).replace(u'-', u'_'), quality};
}

} // namespace

QStringList acceptedLanguages(QByteArrayView field) {
    QList<std::pair<QString, int>> wanted;
    qsizetype read = 0;
    // After the last entry, start is one past the size, which ends the loop: "de,en" has 5
    // characters, is read at 0 and 3, and stops at 6.
    for (qsizetype start = 0; start <= field.size() && read < kMaxAcceptedLanguages;) {
        qsizetype end = field.indexOf(',', start);
        if (end < 0)
            end = field.size();
        const QByteArray entry = field.sliced(start, end - start).trimmed().toByteArray();
        start = end + 1;
        if (entry.isEmpty())
            continue;
        // Counts before the entry is judged, so malformed entries use up the limit too; empty ones
        // between commas don't.
        ++read;
        if (const auto language = acceptedLanguage(entry))
            wanted.append(*language);
    }
    // The sort must be stable to keep the written order among equal weights:
    // "en;q=0.5,de,fr;q=0.5" gives de, en, fr.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList names;
    for (const auto &[name, quality] : std::as_const(wanted))
        names.append(name);
    return names;
}

QStringList languagePreferences(const QProcessEnvironment &environment) {
    QStringList names{environment.value(QStringLiteral("KESTROVA_LANGUAGE"))};
    names += environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
    // The first variable that is set hides the rest even if it names no language: with LC_ALL=C, a
    // LANG of de_DE is not considered.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty()) {
            names.append(value);
            break;
        }
    }
    QStringList preferences;
    for (const QString &name : std::as_const(names)) {
        const QString cleaned = localeName(name);
        if (namesLanguage(cleaned))
            preferences.append(cleaned);
    }
    return preferences;
}

// The order of preferences outranks closeness: a loose match for the first preference beats an
// exact one for the second.
LanguageChoice chooseLanguage(const QStringList &preferences, const QStringList &catalogues) {
    for (const QString &preference : preferences) {
        const QLocale wanted(preference);
        // QLocale gives the C locale for a name it can't interpret.
        if (wanted.language() == QLocale::C)
            continue;
        // Ends the search instead of skipping: with "en_GB" before "de", a German catalogue must
        // not win.
        if (wanted.language() == QLocale::English)
            break;
        QString best;
        int bestCloseness = 0;
        for (const QString &catalogue : catalogues) {
            const int c = closeness(wanted, QLocale(catalogue));
            // Only a closer catalogue replaces the best one, so among equals the first listed
            // stays.
            if (c > bestCloseness) {
                best = catalogue;
                bestCloseness = c;
            }
        }
        // Numbers follow the preference, not the catalogue: "de_AT" served by "de" keeps Austrian
        // formats.
        if (!best.isEmpty())
            return {best, wanted};
    }
    return {QString(), QLocale(QLocale::English, QLocale::UnitedStates)};
}

} // namespace kestrova
