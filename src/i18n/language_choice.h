// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>

namespace kestrova {

// The language the user asked for, in the order of asking: KESTROVA_LANGUAGE, then the
// LANGUAGE list, then the first of LC_ALL, LC_MESSAGES and LANG that is set ("de_AT.UTF-8"
// arrives as "de_AT"; "C" and "POSIX" name no language and are left out).
QStringList languagePreferences(const QProcessEnvironment &environment);

// The languages a browser's Accept-Language field asks for, most wanted first (by q-value, then
// in the order written), as locale names ("de-DE" arrives as "de_DE"). Entries refused with
// q=0, wildcards and anything that is not a language tag are left out; only the first
// kMaxAcceptedLanguages entries are read, so a hostile field costs no more than a long one.
inline constexpr qsizetype kMaxAcceptedLanguages = 32;
QStringList acceptedLanguages(QByteArrayView field);

// What the program speaks and how it writes numbers.
struct LanguageChoice {
    // The catalogue to load, as it is named ("de", "pt_BR"); empty for English, which needs none.
    QString catalogue;
    QLocale locale;
};

// The first preference that is English or that a shipped catalogue serves wins. A catalogue
// serves its own language in the same script: "de_AT" reads "de", "pt_PT" reads "pt_BR",
// "zh_TW" (traditional characters) does not read "zh_CN". Without a match, English with United
// States number formats.
LanguageChoice chooseLanguage(const QStringList &preferences, const QStringList &catalogues);

} // namespace kestrova
