// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_check.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using kestrova::CatalogueProblem;
using kestrova::checkCatalogue;

namespace {

// Plural forms as Qt's tools count them; a language added to the build needs its entry here.
const QHash<QString, int> kPluralForms{{QStringLiteral("de"), 2},    {QStringLiteral("es"), 2},
                                       {QStringLiteral("fr"), 2},    {QStringLiteral("ja"), 1},
                                       {QStringLiteral("pt_BR"), 2}, {QStringLiteral("zh_CN"), 1}};

// Gives one line for each problem and an empty string for none, which the callers take as a pass.
// The four values go into a single arg call on purpose: with chained calls, a %1 inside a source
// text would itself be replaced by the next value.
QString describe(const QString &language, const QList<CatalogueProblem> &problems) {
    QStringList lines;
    for (const CatalogueProblem &p : problems)
        lines.append(
            QStringLiteral("%1: context %2: \"%3\" %4").arg(language, p.context, p.source, p.what));
    return lines.join(QLatin1Char('\n'));
}

// lupdate run as the build's update_translations target runs it, into the given catalogues.
QString runLupdate(const QStringList &sources, const QStringList &catalogues) {
    QProcess lupdate;
    // The catalogues come last because lupdate takes the names after -ts as its output files. It
    // rewrites them in place, so callers pass copies or files of their own.
    lupdate.start(QStringLiteral(KESTROVA_LUPDATE),
                  sources +
                      QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("-ts")} +
                      catalogues);
    // waitForFinished also returns false when the program could not be started or is still running
    // after two minutes. errorString adds text even if lupdate wrote nothing, so a failure does
    // not look like the empty string of success.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return QString::fromLocal8Bit(lupdate.readAllStandardError()) + lupdate.errorString();
    return QString();
}

// Wraps messages in a catalogue with one context, Page, the name the expected reports begin with.
// The messages go in as they are, so they must already be valid XML.
QString ts(const QString &language, const QString &messages) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"%1\"><context><name>Page</name>%2"
                          "</context></TS>\n")
        .arg(language, messages);
}

// The buffer only points at bytes, which therefore has to be a named variable that outlives it.
QList<CatalogueProblem> check(const QString &text, int pluralForms) {
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkCatalogue(buffer, pluralForms);
}

} // namespace

// Every shipped catalogue, brought up to the sources in a copy: a text new in the sources shows
// there as untranslated, so the check fails until the catalogues have it.
class TstTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedCatalogue_data();
    void shippedCatalogue();
    void faultsFound_data();
    void faultsFound();
    void newSourceTextFound();

private:
    // Filled once by initTestCase and read by shippedCatalogue. The folder is deleted with the
    // test object, and the catalogues in the source tree stay as they were.
    QTemporaryDir m_copies;
};

// Runs before the other tests, and if it fails Qt Test runs none of them, so shippedCatalogue can
// rely on the updated copies.
void TstTranslations::initTestCase() {
    QVERIFY(m_copies.isValid());
    QStringList copies;
    for (const QString &language : QStringLiteral(KESTROVA_LANGUAGES).split(QLatin1Char(','))) {
        const QString name = QStringLiteral("kestrova_%1.ts").arg(language);
        const QString copy = m_copies.filePath(name);
        // QFile::copy does not overwrite, so a language listed twice in KESTROVA_LANGUAGES fails
        // here.
        QVERIFY2(QFile::copy(QStringLiteral(KESTROVA_TS_DIR "/") + name, copy), qPrintable(name));
        copies.append(copy);
    }
    // The '@' makes lupdate read the names of the sources from that file. One run updates all the
    // copies.
    const QString failure =
        runLupdate({QLatin1Char('@') + QStringLiteral(KESTROVA_SOURCE_LIST)}, copies);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TstTranslations::shippedCatalogue_data() {
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(KESTROVA_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

void TstTranslations::shippedCatalogue() {
    QFETCH(QString, language);
    // Without this check, value() would give 0 forms for a missing language, and the report would
    // blame its plural texts.
    QVERIFY2(kPluralForms.contains(language),
             qPrintable(language + QStringLiteral(": its number of plural forms is not known")));
    QFile file(m_copies.filePath(QStringLiteral("kestrova_%1.ts").arg(language)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<CatalogueProblem> problems = checkCatalogue(file, kPluralForms.value(language));
    // The report is appended after the arg calls, so placeholders quoted in it are left alone.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) to fix in src/translations/kestrova_%2.ts "
                                       "(bring it up to the sources with the update_translations "
                                       "target first):\n")
                            .arg(problems.size())
                            .arg(language) +
                        describe(language, problems)));
}

// The problem column holds a part of the expected report, not all of it. In these rows an empty
// one means that nothing may be reported.
void TstTranslations::faultsFound_data() {
    QTest::addColumn<QString>("messages");
    QTest::addColumn<int>("pluralForms");
    QTest::addColumn<QString>("problem"); // empty: none

    // The translation is passed as a whole element so that a row can set its type attribute.
    const auto one = [](const QString &source, const QString &translation) {
        return QStringLiteral("<message><source>%1</source>%2</message>").arg(source, translation);
    };
    const auto plural = [](const QString &source, const QStringList &forms) {
        QString inner;
        for (const QString &form : forms)
            inner += QStringLiteral("<numerusform>%1</numerusform>").arg(form);
        return QStringLiteral("<message numerus=\"yes\"><source>%1</source>"
                              "<translation>%2</translation></message>")
            .arg(source, inner);
    };

    QTest::newRow("translated") << one("Open %1", "<translation>%1 öffnen</translation>") << 2
                                << "";
    // The L only asks for localized digits, so %L1 counts as %1 and %L2 as %2.
    QTest::newRow("%L1 for %1") << one("%1 of %2", "<translation>%L1 von %L2</translation>") << 2
                                << "";
    QTest::newRow("empty") << one("Open", "<translation></translation>") << 2
                           << "\"Open\" the translation is empty";
    QTest::newRow("unfinished draft")
        << one("Open", "<translation type=\"unfinished\">Öffnen</translation>") << 2
        << "\"Open\" is not translated (unfinished)";
    QTest::newRow("placeholder lost")
        << one("Cannot save %1 as %2",
               "<translation>%1 kann nicht gespeichert werden</translation>")
        << 2 << "placeholders %1 where the source has %1 %2";
    // The expected text ends in a space because the source's list of placeholders is empty. The
    // row for a plural form without %n has two spaces in a row for the same reason.
    QTest::newRow("placeholder added") << one("Open", "<translation>%1 öffnen</translation>") << 2
                                       << "placeholders %1 where the source has ";
    QTest::newRow("placeholder repeated")
        << one("Port %1", "<translation>Port %1 (%1)</translation>") << 2
        << "placeholders %1 %1 where the source has %1";
    // An empty translation would be a fault, but the vanished mark makes the check skip the text.
    QTest::newRow("obsolete text")
        << one("Gone", "<translation type=\"vanished\"></translation>") << 2 << "";
    QTest::newRow("plural complete") << plural("%n files", {"%n Datei", "%n Dateien"}) << 2 << "";
    QTest::newRow("plural form missing")
        << plural("%n files", {"%n Datei"}) << 2 << "has 1 plural forms, the language needs 2";
    // Forms are counted from 1 in reports, so the second entry of the list is form 2.
    QTest::newRow("plural form empty")
        << plural("%n files", {"%n Datei", ""}) << 2 << "plural form 2 is empty";
    QTest::newRow("plural form without %n")
        << plural("%n files", {"eine Datei", "%n Dateien"}) << 2
        << "plural form 1 has placeholders  where the source has %n";
    QTest::newRow("one form language") << plural("%n files", {"%n 個のファイル"}) << 1 << "";
}

// The language "de" only labels the report lines; the number of plural forms comes from the row.
void TstTranslations::faultsFound() {
    QFETCH(QString, messages);
    QFETCH(int, pluralForms);
    QFETCH(QString, problem);
    const QString found = describe(QStringLiteral("de"), check(ts("de", messages), pluralForms));
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem) && found.startsWith(QLatin1String("de: context Page: ")),
                 qPrintable(found));
}

// A text added to the sources and not yet in a catalogue fails the check by its name.
void TstTranslations::newSourceTextFound() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // lupdate names the context of a QML text after its file, so Page.qml matches the context Page
    // that ts() writes. Under another name, "Open" would count as a new text too.
    const QString page = dir.filePath(QStringLiteral("Page.qml"));
    const QString catalogue = dir.filePath(QStringLiteral("kestrova_de.ts"));
    QFile source(page);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("import QtQuick\nItem {\n    property string a: qsTr(\"Open\")\n"
                 "    property string b: qsTr(\"A text the catalogue lacks\")\n}\n");
    source.close();
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ts("de", "<message><source>Open</source><translation>Öffnen</translation>"
                        "</message>")
                   .toUtf8());
    // Closing writes out the buffered text before lupdate reads the file. The same object is
    // opened again later to read what lupdate made of it.
    file.close();

    const QString failure = runLupdate({page}, {catalogue});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString found = describe(QStringLiteral("de"), checkCatalogue(file, 2));
    // The new text is reported twice, since lupdate adds it both marked unfinished and empty. The
    // exact comparison also shows that "Open" kept its translation and is not reported.
    QCOMPARE(found, QStringLiteral("de: context Page: \"A text the catalogue lacks\" is not "
                                   "translated (unfinished)\n"
                                   "de: context Page: \"A text the catalogue lacks\" the "
                                   "translation is empty"));
}

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
