// SPDX-License-Identifier: GPL-3.0-or-later
#include "format.h"
#include "language_choice.h"
#include "translations.h"

#include <QCoreApplication>
#include <QTest>

using namespace kestrova;

namespace {

const QStringList kShipped{QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("fr"),
                           QStringLiteral("ja"), QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};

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
    void catalogueLoaded_data();
    void catalogueLoaded();
};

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
    QTest::newRow("LANGUAGE list, first shipped")
        << QStringList{"LANGUAGE=ko:ja:de", "LANG=de_DE"} << "ja"
        << "ja_JP";
    QTest::newRow("KESTROVA_LANGUAGE first")
        << QStringList{"KESTROVA_LANGUAGE=pt_BR", "LANGUAGE=de", "LC_ALL=fr_FR"} << "pt_BR"
        << "pt_BR";
    QTest::newRow("KESTROVA_LANGUAGE=en forces English")
        << QStringList{"KESTROVA_LANGUAGE=en", "LANG=de_DE.UTF-8"} << ""
        << "en_US";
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
        QCOMPARE(formatBytes(2411725, QLocale()), size);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        // What goes on the wire keeps its form whatever the language.
        QCOMPARE(formatBytes(2411725), QStringLiteral("2.3 MB"));
    }
    QCOMPARE(fileCountText(3), QStringLiteral("3 files"));
}

QTEST_GUILESS_MAIN(TstLanguageChoice)
#include "tst_language_choice.moc"
