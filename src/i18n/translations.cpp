// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace kestrova {

namespace {

// Where the build puts the compiled catalogues, kestrova_<language>.qm.
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("kestrova_");

} // namespace

QStringList Translations::catalogues() {
    QStringList names;
    for (const QString &file : QDir(kCatalogueFolder).entryList({kPrefix + QStringLiteral("*.qm")}))
        names.append(file.mid(kPrefix.size()).chopped(3));
    return names;
}

Translations::Translations(const QProcessEnvironment &environment)
    : m_choice(chooseLanguage(languagePreferences(environment), catalogues())) {
    QLocale locale = m_choice.locale;
    // Sizes such as "3072.0 GB" are read as one number; a thousands separator would split it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
    if (m_choice.catalogue.isEmpty())
        return;
    if (m_own.load(kPrefix + m_choice.catalogue, kCatalogueFolder))
        QCoreApplication::installTranslator(&m_own);
    if (m_qt.load(QStringLiteral("qtbase_") + m_choice.catalogue,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
    QLocale::setDefault(m_previousLocale);
}

} // namespace kestrova
