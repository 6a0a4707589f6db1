// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Every option a program's --help lists is in its manual page, in the section of its command
// or in the one that tells of the options every command takes, so the two can't drift apart.
class ManualPagesTest : public QObject {
    Q_OBJECT

private slots:
    void pageHasEveryOptionOfHelp_data();
    void pageHasEveryOptionOfHelp();
};

namespace {

// The options of a --help text: the names at the start of its option lines.
QStringList optionsOf(const QString &help) {
    static const QRegularExpression line(QStringLiteral("^ +(-[^ ].*?)(?:  |$)"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral("--?[A-Za-z][\\w-]*"));
    QStringList names;
    for (const QRegularExpressionMatch &match : line.globalMatch(help))
        for (const QRegularExpressionMatch &option : name.globalMatch(match.captured(1)))
            names.append(option.captured());
    return names;
}

// The text of a page from a heading's line to the next heading.
QString sectionOf(const QString &page, const QString &heading) {
    const qsizetype start = page.indexOf(u'\n' + heading + u'\n');
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QStringLiteral("\n#"), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

void ManualPagesTest::pageHasEveryOptionOfHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("headings");

    QTest::newRow("kestrova") << KESTROVA_PATH << QStringList{"--help"} << "kestrova.1.scd.in"
                              << QStringList{"# OPTIONS"};
    QTest::newRow("kestrova-cli") << KESTROVA_CLI_PATH << QStringList{"--help"}
                                  << "kestrova-cli.1.scd.in" << QStringList{"# DESCRIPTION"};
    for (const char *command : {"receive", "send", "peers", "share", "history", "completion"})
        QTest::newRow(command) << KESTROVA_CLI_PATH << QStringList{command, "--help"}
                               << "kestrova-cli.1.scd.in"
                               << QStringList{QStringLiteral("## ") + command, "# DESCRIPTION"};
}

void ManualPagesTest::pageHasEveryOptionOfHelp() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    QFETCH(QStringList, headings);

    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList options = optionsOf(QString::fromUtf8(process.readAllStandardOutput()));
    QVERIFY(options.contains(QStringLiteral("--help")));

    QFile file(QStringLiteral(KESTROVA_MANUAL_DIR "/") + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QString sections;
    for (const QString &heading : headings) {
        const QString section = sectionOf(text, heading);
        QVERIFY2(!section.isEmpty(), qPrintable(page + ": no " + heading));
        sections += section;
    }
    for (const QString &option : options) {
        const QRegularExpression mention(QStringLiteral("(?<![\\w-])") +
                                         QRegularExpression::escape(option) +
                                         QStringLiteral("(?![\\w-])"));
        QVERIFY2(sections.contains(mention),
                 qPrintable(page + ", " + headings.join(" or ") + ": no " + option));
    }
}

QTEST_GUILESS_MAIN(ManualPagesTest)
#include "tst_manual_pages.moc"
