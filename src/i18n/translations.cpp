// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace kestrova {

namespace {

// Lists and loads catalogues by file name, and applies the chosen language to the whole
// application from construction to destruction of a Translations object.
const QString kPrefix = QStringLiteral("kestrova_");

} // namespace

QStringList Translations::catalogues(const QString &folder) {
    QStringList names;
    // Strips the prefix and the three characters of ".qm": "kestrova_pt_BR.qm" gives "pt_BR".
    for (const QString &file : QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}))
        names.append(file.mid(kPrefix.size()).chopped(3));
    return names;
}

bool Translations::load(QTranslator &translator, const QString &catalogue, const QString &folder) {
    return translator.load(kPrefix + catalogue, folder);
}

Translations::Translations(const QProcessEnvironment &environment)
    : m_choice(chooseLanguage(languagePreferences(environment), catalogues())) {
    QLocale locale = m_choice.locale;
    // Sizes such as "3072.0 GB" are read as one number; a thousands separator would split it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // m_previousLocale was default-constructed before this and so holds the former default, which
    // the destructor restores.
    QLocale::setDefault(locale);
    if (m_choice.catalogue.isEmpty())
        return;
    if (load(m_own, m_choice.catalogue))
        QCoreApplication::installTranslator(&m_own);
    // Loaded independently of the program's own catalogue, so either may be missing without
    // stopping the other.
    if (m_qt.load(QStringLiteral("qtbase_") + m_choice.catalogue,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations() {
    // The application only keeps pointers to the translators, so they are withdrawn before the
    // members die. Removing one that was not installed does nothing.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
    QLocale::setDefault(m_previousLocale);
}

} // namespace kestrova
