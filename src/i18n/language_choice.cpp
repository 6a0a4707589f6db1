// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

// "de_AT.UTF-8@euro" to "de_AT".
QString localeName(QString value) {
    const qsizetype end = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        value.truncate(end);
    return value.trimmed();
}

bool namesLanguage(const QString &name) {
    return !name.isEmpty() && name != QLatin1String("C") && name != QLatin1String("POSIX");
}

// A catalogue of the same territory beats one of the same language and script only.
int closeness(const QLocale &wanted, const QLocale &offered) {
    if (wanted.language() != offered.language() || wanted.script() != offered.script())
        return 0;
    return wanted.territory() == offered.territory() ? 2 : 1;
}

} // namespace

QStringList languagePreferences(const QProcessEnvironment &environment) {
    QStringList names{environment.value(QStringLiteral("KESTROVA_LANGUAGE"))};
    names += environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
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

LanguageChoice chooseLanguage(const QStringList &preferences, const QStringList &catalogues) {
    for (const QString &preference : preferences) {
        const QLocale wanted(preference);
        if (wanted.language() == QLocale::C)
            continue;
        if (wanted.language() == QLocale::English)
            break;
        QString best;
        int bestCloseness = 0;
        for (const QString &catalogue : catalogues) {
            const int c = closeness(wanted, QLocale(catalogue));
            if (c > bestCloseness) {
                best = catalogue;
                bestCloseness = c;
            }
        }
        if (!best.isEmpty())
            return {best, wanted};
    }
    return {QString(), QLocale(QLocale::English, QLocale::UnitedStates)};
}

} // namespace kestrova
