// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language_choice.h"

#include <QTranslator>

namespace kestrova {

// The texts of the user's language for as long as it lives: Kestrova's own catalogue and Qt's
// for its dialogs, and the language's number formats as the default locale. Anything a
// catalogue lacks reads in English. Made after the application object.
class Translations {
public:
    explicit Translations(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Where the build puts the compiled catalogues, kestrova_<language>.qm.
    static inline const QString kCatalogueFolder = QStringLiteral(":/i18n");

    // The catalogues of a folder, as named in a language choice.
    static QStringList catalogues(const QString &folder = kCatalogueFolder);
    // Kestrova's catalogue of one language, from that folder.
    static bool load(QTranslator &translator, const QString &catalogue,
                     const QString &folder = kCatalogueFolder);

    // "" for English.
    QString language() const { return m_choice.catalogue; }

private:
    QLocale m_previousLocale;
    LanguageChoice m_choice;
    QTranslator m_own;
    QTranslator m_qt;
};

} // namespace kestrova
