// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_page.h"

#include "json_values.h"
#include "kestrova_web_log.h"
#include "language_choice.h"
#include "protocol.h"

#include <QFile>
#include <QTranslator>

namespace kestrova {

namespace {

constexpr const char *kContext = "SharePage";

struct PageText {
    const char *key;
    const char *source;
};

// Every text of the page, for index.html ({{key}}) and app.js (texts.key) alike. %1 is what the
// page puts in: a device's name, a file's name, a number.
constexpr PageText kTexts[] = {
    {"sharing", QT_TRANSLATE_NOOP("SharePage", "Sharing over your local network")},
    //: Shown after the name of the device that shares: "Shared by Studio workstation".
    {"sharedBy", QT_TRANSLATE_NOOP("SharePage", "Shared by %1")},
    //: Stands for the sharing device while its name is not known yet.
    {"theComputer", QT_TRANSLATE_NOOP("SharePage", "the computer")},
    {"waitingTitle", QT_TRANSLATE_NOOP("SharePage", "Waiting for approval")},
    //: %1 is the name of the device that shares.
    {"waitingLine", QT_TRANSLATE_NOOP("SharePage", "Accept this browser in Kestrova on %1.")},
    {"notLetIn", QT_TRANSLATE_NOOP("SharePage", "Not let in")},
    //: %1 is the name of the device that shares.
    {"declinedLine", QT_TRANSLATE_NOOP("SharePage", "%1 did not let this browser in.")},
    {"unreachableTitle", QT_TRANSLATE_NOOP("SharePage", "The share is not reachable")},
    {"unreachableLine", QT_TRANSLATE_NOOP("SharePage", "Kestrova may have stopped sharing.")},
    {"askAgain", QT_TRANSLATE_NOOP("SharePage", "Ask again")},
    //: %1 is the name of the device that shares.
    {"filesFrom", QT_TRANSLATE_NOOP("SharePage", "Files from %1")},
    {"downloadAll", QT_TRANSLATE_NOOP("SharePage", "Download all")},
    {"noFiles", QT_TRANSLATE_NOOP("SharePage", "No files are offered yet. Pick files on the Send "
                                               "page of Kestrova, then reload this page.")},
    {"download", QT_TRANSLATE_NOOP("SharePage", "Download")},
    //: For screen readers; %1 is a file's name.
    {"downloadNamed", QT_TRANSLATE_NOOP("SharePage", "Download %1")},
    //: Stands for a file's type when it is not known.
    {"file", QT_TRANSLATE_NOOP("SharePage", "file")},
    {"showText", QT_TRANSLATE_NOOP("SharePage", "Show text")},
    {"copy", QT_TRANSLATE_NOOP("SharePage", "Copy")},
    {"copied", QT_TRANSLATE_NOOP("SharePage", "Copied")},
    {"copyByHand",
     QT_TRANSLATE_NOOP("SharePage", "The browser did not copy it: select the text and copy it")},
    {"textUnavailable", QT_TRANSLATE_NOOP("SharePage", "The text could not be loaded")},
    //: %1 is the name of the device that shares.
    {"sendFilesTo", QT_TRANSLATE_NOOP("SharePage", "Send files to %1")},
    {"chooseFiles", QT_TRANSLATE_NOOP("SharePage", "Choose files or drop them here")},
    {"anyFile", QT_TRANSLATE_NOOP("SharePage", "Any file type, any size")},
    {"textLabel", QT_TRANSLATE_NOOP("SharePage", "Text to send")},
    {"textPlaceholder", QT_TRANSLATE_NOOP("SharePage", "Type or paste a note or a link")},
    {"sendText", QT_TRANSLATE_NOOP("SharePage", "Send text")},
    //: Shown for a text being sent until the share names its file.
    {"text", QT_TRANSLATE_NOOP("SharePage", "Text")},
    {"waiting", QT_TRANSLATE_NOOP("SharePage", "Waiting")},
    {"sending", QT_TRANSLATE_NOOP("SharePage", "Sending")},
    //: %1 is the name the file was stored under.
    {"storedAs", QT_TRANSLATE_NOOP("SharePage", "Stored as %1")},
    //: %1 is the HTTP status of the answer, such as 403.
    {"refused", QT_TRANSLATE_NOOP("SharePage", "Refused (%1)")},
    {"cancel", QT_TRANSLATE_NOOP("SharePage", "Cancel")},
    {"cancelled", QT_TRANSLATE_NOOP("SharePage", "Cancelled")},
    {"uploadStopped", QT_TRANSLATE_NOOP("SharePage", "The upload stopped")},
    {"notSent", QT_TRANSLATE_NOOP("SharePage", "Not sent")},
};

QByteArray readTemplate() {
    QFile file(QStringLiteral(":/kestrova/web/index.html"));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    qCWarning(lcWeb, "the page is missing from the program: %ls",
              qUtf16Printable(file.errorString()));
    return QByteArray();
}

} // namespace

SharePage::SharePage(QString catalogueFolder)
    : m_catalogueFolder(std::move(catalogueFolder))
    , m_catalogues(Translations::catalogues(m_catalogueFolder))
    , m_template(readTemplate()) {}

const SharePage::Rendering &SharePage::rendering(QByteArrayView acceptLanguage) {
    const QString catalogue =
        chooseLanguage(acceptedLanguages(acceptLanguage), m_catalogues).catalogue;
    auto rendering = m_renderings.find(catalogue);
    if (rendering == m_renderings.end())
        rendering = m_renderings.insert(catalogue, render(catalogue));
    return *rendering;
}

SharePage::Rendering SharePage::render(const QString &catalogue) const {
    QTranslator translator;
    if (!catalogue.isEmpty() && !Translations::load(translator, catalogue, m_catalogueFolder))
        qCWarning(lcWeb, "the page's %ls texts could not be loaded", qUtf16Printable(catalogue));
    Rendering rendering;
    rendering.language =
        catalogue.isEmpty() ? QByteArray("en") : catalogue.toLatin1().replace('_', '-');
    rendering.html = QByteArray(m_template).replace("{{lang}}", rendering.language);
    Json texts = Json::object();
    for (const PageText &text : kTexts) {
        QString translated = translator.translate(kContext, text.source);
        if (translated.isEmpty())
            translated = QString::fromUtf8(text.source);
        rendering.html.replace("{{" + QByteArray(text.key) + "}}",
                               translated.toHtmlEscaped().toUtf8());
        texts[text.key] = json::fromQString(translated);
    }
    rendering.texts = protocol::encodeJson(
        Json{{"lang", rendering.language.toStdString()}, {"texts", std::move(texts)}});
    return rendering;
}

} // namespace kestrova
