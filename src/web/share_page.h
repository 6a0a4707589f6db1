// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translations.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kestrova {

// The share's page in the language each browser asks for, among the window's: its HTML with
// every text in place, and the same texts as JSON for its script. Each language is translated
// once, on first asking, and kept; the window's own language is left as it is.
class SharePage {
public:
    struct Rendering {
        // The language tag of the page's texts: "en", "de", "pt-BR".
        QByteArray language;
        QByteArray html;
        QByteArray texts;
    };

    explicit SharePage(QString catalogueFolder = Translations::kCatalogueFolder);

    // For the value of a request's Accept-Language field.
    const Rendering &rendering(QByteArrayView acceptLanguage);

private:
    Rendering render(const QString &catalogue) const;

    QString m_catalogueFolder;
    QStringList m_catalogues;
    QByteArray m_template;
    QHash<QString, Rendering> m_renderings; // by catalogue, "" for English
};

} // namespace kestrova
