// SPDX-License-Identifier: GPL-3.0-or-later
#include "format.h"
#include "language_choice.h"
#include "translations.h"

#include <QCoreApplication>
#include <QTest>

using namespace kestrova;

namespace {

// Feeds made-up environment variables and browser language fields through the language choice and
// checks which of these six catalogues comes out. Both routes end in chooseLanguage with this same
// list: the environment goes through languagePreferences, the browser's field through
// acceptedLanguages. Each test slot takes its rows from the _data slot of the same name, which Qt
// Test runs first. An empty catalogue name in a row means English, the language of the source
// texts. The last test leaves this list aside and loads a built catalogue through Translations.
const QStringList kShipped{QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("fr"),
                           QStringLiteral("ja"), QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};

// Starts from an empty environment, so the LANG of the machine running the tests cannot leak into
// a row. The name ends at the first '=' and everything after it is the value, further '='
// included.
QProcessEnvironment environment(const QStringList &assignments) {
    QProcessEnvironment env;
    for (const QString &assignment : assignments)
        env.insert(assignment.section(QLatin1Char('='), 0, 0),
                   assignment.section(QLatin1Char('='), 1));
    return env;
}

} // namespace

class TstLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void browserChoice_data();
    void browserChoice();
    void catalogueLoaded_data();
    void catalogueLoaded();
};

// The two results are checked apart because they can differ: the catalogue picks the texts, the
// locale the way numbers are written. LANG=pt_PT.UTF-8 reads the pt_BR texts but keeps the locale
// pt_PT.
void TstLanguageChoice::choice_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("locale");

    QTest::newRow("nothing set") << QStringList{} << ""
                                 << "en_US";
    QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << ""
                              << "en_US";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                          << "de_DE";
    QTest::newRow("territory kept for numbers") << QStringList{"LANG=de_AT.UTF-8@euro"} << "de"
                                                << "de_AT";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE", "LC_ALL=fr_FR.UTF-8"} << "fr"
                                      << "fr_FR";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE", "LC_MESSAGES=es_ES"} << "es"
                                           << "es_ES";
    // ko has no catalogue, so the next entry wins. It names no territory, and the expected ja_JP
    // is the one QLocale fills in.
    QTest::newRow("LANGUAGE list, first shipped")
        << QStringList{"LANGUAGE=ko:ja:de", "LANG=de_DE"} << "ja"
        << "ja_JP";
    QTest::newRow("KESTROVA_LANGUAGE first")
        << QStringList{"KESTROVA_LANGUAGE=pt_BR", "LANGUAGE=de", "LC_ALL=fr_FR"} << "pt_BR"
        << "pt_BR";
    QTest::newRow("KESTROVA_LANGUAGE=en forces English")
        << QStringList{"KESTROVA_LANGUAGE=en", "LANG=de_DE.UTF-8"} << ""
        << "en_US";
    // English needs no catalogue, yet it ends the search: de further down the list must not be
    // taken.
    QTest::newRow("English earlier in the list") << QStringList{"LANGUAGE=en_GB:de"} << ""
                                                 << "en_US";
    QTest::newRow("unknown KESTROVA_LANGUAGE falls through")
        << QStringList{"KESTROVA_LANGUAGE=xx", "LANG=es_MX.UTF-8"} << "es"
        << "es_MX";
    QTest::newRow("Portuguese of Portugal reads Brazilian")
        << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR"
        << "pt_PT";
    QTest::newRow("Chinese by language alone") << QStringList{"LANG=zh"} << "zh_CN"
                                               << "zh_CN";
    QTest::newRow("traditional Chinese is not simplified") << QStringList{"LANG=zh_TW.UTF-8"} << ""
                                                           << "en_US";
    QTest::newRow("no shipped language") << QStringList{"LANG=ko_KR.UTF-8"} << ""
                                         << "en_US";
}

void TstLanguageChoice::choice() {
    QFETCH(QStringList, variables);
    QFETCH(QString, catalogue);
    QFETCH(QString, locale);
    const LanguageChoice chosen =
        chooseLanguage(languagePreferences(environment(variables)), kShipped);
    QCOMPARE(chosen.catalogue, catalogue);
    QCOMPARE(chosen.locale.name(), locale);
}

// An entry without q counts as q=1, so rows that rank languages depend on it.
void TstLanguageChoice::browserChoice_data() {
    QTest::addColumn<QByteArray>("acceptLanguage");
    QTest::addColumn<QString>("catalogue");

    QTest::newRow("German with its territory") << QByteArray("de-DE,de;q=0.9") << "de";
    QTest::newRow("upper and lower case mixed") << QByteArray("DE-at") << "de";
    QTest::newRow("Brazilian Portuguese") << QByteArray("pt-BR,pt;q=0.8") << "pt_BR";
    QTest::newRow("simplified Chinese by territory") << QByteArray("zh-CN") << "zh_CN";
    QTest::newRow("simplified Chinese by script") << QByteArray("zh-Hans") << "zh_CN";
    QTest::newRow("traditional Chinese is not simplified") << QByteArray("zh-TW, zh-Hant") << "";
    // ko ranks first with its implied q=1 but is not shipped; ja at 0.8 then beats fr at 0.5,
    // although fr is written first.
    QTest::newRow("highest q first") << QByteArray("fr;q=0.5, ja;q=0.8, ko") << "ja";
    QTest::newRow("equal q in the order written") << QByteArray("es;q=0.7,fr;q=0.7") << "es";
    QTest::newRow("q=0 refuses a language") << QByteArray("de;q=0, fr;q=0.1") << "fr";
    QTest::newRow("English wanted before") << QByteArray("en-GB,en;q=0.9,de;q=0.8") << "";
    QTest::newRow("wildcard alone") << QByteArray("*") << "";
    // The wildcard ranks first here but is passed over, where an English entry in that place would
    // end the search.
    QTest::newRow("wildcard names no language") << QByteArray("*, ja;q=0.5") << "ja";
    QTest::newRow("unknown language") << QByteArray("tlh, xx-YY") << "";
    QTest::newRow("no field") << QByteArray() << "";
    QTest::newRow("other parameters kept apart") << QByteArray("de;level=1;q=0.9") << "de";
    // Entries with a q outside 0 to 1 are dropped, not clamped; a clamped q=2 would make de win.
    QTest::newRow("q out of range") << QByteArray("de;q=2, ja;q=-1, fr;q=0.3") << "fr";
    QTest::newRow("q not a number") << QByteArray("de;q=abc,es;q=") << "";
    // The literal is split after \x01 because d and e are hex digits and would otherwise be read
    // as part of the escape.
    QTest::newRow("markup and control characters") << QByteArray("<script>,\x01"
                                                                 "de,de\x7f, ja")
                                                   << "ja";
    QTest::newRow("separators only") << QByteArray(";;,,;q=1,, ,") << "";
    QTest::newRow("over-long tag") << QByteArray("de-averyveryverylongsubtag, fr") << "fr";
    // The repeated ko entries use up the limit, so de comes one entry too late to be read.
    QTest::newRow("only the first entries are read")
        << QByteArray("ko,").repeated(kMaxAcceptedLanguages) + "de"
        << "";
    // The limit is on entries, not bytes: 65536 letters make one unusable entry, and de after it
    // is still found.
    QTest::newRow("a very long field") << QByteArray(64 * 1024, 'a') + ",de"
                                       << "de";
}

// The languages a browser asks for choose among the same catalogues as the window's.
void TstLanguageChoice::browserChoice() {
    QFETCH(QByteArray, acceptLanguage);
    QFETCH(QString, catalogue);
    QCOMPARE(chooseLanguage(acceptedLanguages(acceptLanguage), kShipped).catalogue, catalogue);
}

// The built catalogues as the programs load them, with Qt's own for its dialogs; English
// needs none and writes numbers as before.
void TstLanguageChoice::catalogueLoaded_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("English") << "en"
                             << "3 files"
                             << "2.3 MB"
                             << "Cancel";
    QTest::newRow("German") << "de"
                            << "3 Dateien"
                            << "2,3 MB"
                            << "Abbrechen";
}

// Loads the catalogues in an inner block, so that the last check runs after translations is
// destroyed and shows that the texts are English again.
void TstLanguageChoice::catalogueLoaded() {
    QFETCH(QString, language);
    QFETCH(QString, files);
    QFETCH(QString, size);
    QFETCH(QString, qtCancel);
    QVERIFY(Translations::catalogues().contains(QStringLiteral("de")));
    {
        const Translations translations(
            environment({QStringLiteral("KESTROVA_LANGUAGE=") + language}));
        QCOMPARE(fileCountText(3), files);
        // 2411725 / 1048576 is just over 2.3. QLocale() is the default locale, so the German comma
        // appears only if loading the language also changed that default.
        QCOMPARE(formatBytes(2411725, QLocale()), size);
        // This text and its context belong to Qt's own catalogue, so the check fails if only the
        // program's catalogue was loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        // What goes on the wire keeps its form whatever the language.
        QCOMPARE(formatBytes(2411725), QStringLiteral("2.3 MB"));
    }
    QCOMPARE(fileCountText(3), QStringLiteral("3 files"));
}

QTEST_GUILESS_MAIN(TstLanguageChoice)
#include "tst_language_choice.moc"
