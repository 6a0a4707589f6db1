// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_files.h"
#include "sample_peers.h"
#include "text_balance.h"
#include "translations.h"
#include "window_fixture.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The texts of a language, as the program shows them once it chose that language.
std::unique_ptr<Translations> speak(const QString &language) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTROVA_LANGUAGE"), language);
    return std::make_unique<Translations>(environment);
}

bool resize(WindowFixture &w, QSize size) {
    w.window->resize(size);
    return QTest::qWaitFor([&] { return w.window->contentItem()->size() == QSizeF(size); }) &&
           w.settle();
}

QRectF sceneRect(const QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString describe(const QRectF &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A title whose last line holds one character would take a line less without it.
bool leavesALoneCharacter(const QQuickItem *label) {
    const QString text = label->property("text").toString();
    const auto font = label->property("font").value<QFont>();
    return TextBalance::lineCount(text.chopped(1), font, label->width()) <
           TextBalance::lineCount(text, font, label->width());
}

QStringList someFiles(const QString &folder) {
    QStringList paths;
    for (const auto &[name, size] : {std::pair{"IMG_2041.JPG", 2400000},
                                     {"notes.txt", 83000},
                                     {"voice note.m4a", 5100000},
                                     {"project.zip", 12000}})
        paths.append(writeFileOfSize(folder, QString::fromLatin1(name), size));
    return paths;
}

} // namespace

class TstLayout : public QObject {
    Q_OBJECT

private slots:
    void balancedTitlesKeepTheirLines_data();
    void balancedTitlesKeepTheirLines();
    void textsFitTheSmallestWindow_data();
    void textsFitTheSmallestWindow();
    void theFirstWindowShowsEverySetting_data();
    void theFirstWindowShowsEverySetting();
};

void TstLayout::balancedTitlesKeepTheirLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("lines");

    QTest::newRow("one line") << "Ask before receiving" << 400.0 << 1;
    QTest::newRow("words on two lines") << "Keep receiving when the window is closed" << 220.0 << 2;
    QTest::newRow("kana on two lines")
        << QStringLiteral("ウィンドウを閉じても受信を続ける") << 218.0 << 2;
    QTest::newRow("kana and a name on two lines")
        << QStringLiteral("ログイン時にKestrovaを起動する") << 218.0 << 2;
}

// At the width it gives, a title takes as many lines as at its full width, and any narrower
// would take more: the last line holds as much as the others can spare.
void TstLayout::balancedTitlesKeepTheirLines() {
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(int, lines);
    QFont font;
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    QCOMPARE(TextBalance::lineCount(text, font, width), lines);

    const qreal balanced = TextBalance::balancedWidth(text, font, width);
    QVERIFY(balanced <= width);
    QCOMPARE(TextBalance::lineCount(text, font, balanced), lines);
    if (lines > 1)
        QVERIFY(TextBalance::lineCount(text, font, balanced - 2) > lines);
    else
        QCOMPARE(balanced, width);
}

void TstLayout::textsFitTheSmallestWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

// At 800x560 every fixed rule for text holds in every language: the files' summary whole
// while its row has room; a peer's name and status one line each; the sidebar's names inside
// their tiles; no title of a switch that leaves one character on a line; the save path with the
// width of its card; dates with the whole year.
void TstLayout::textsFitTheSmallestWindow() {
    QFETCH(QString, language);
    const auto translations = speak(language);
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(resize(w, {800, 560}));

    w.filePicker.nextPick = someFiles(w.homePath());
    w.click("addFilesButton");
    w.scope.devicesProvider()->update(samplePeers());
    QVERIFY(w.settle());
    QTRY_VERIFY(w.text("peerStatus2").contains(QStringLiteral("42")));
    QVERIFY2(!w.item("filesSummary")->property("truncated").toBool(),
             qPrintable(w.text("filesSummary")));
    for (int i = 0; i < 3; ++i) {
        const QString row = QString::number(i);
        const QQuickItem *status = w.item("peerStatus" + row);
        QCOMPARE(w.item("peerName" + row)->property("lineCount").toInt(), 1);
        QCOMPARE(status->property("lineCount").toInt(), 1);
        const qreal dot = sceneRect(w.item("peerDot" + row)).center().y();
        QVERIFY2(qAbs(dot - sceneRect(status).center().y()) <= 1.5, qPrintable(row));
    }
    QVERIFY(w.item("peerName1")->property("truncated").toBool());

    for (const char *tile : {"navSend", "navReceive", "navHistory", "navSettings"}) {
        const QQuickItem *item = w.item(tile);
        const auto *content = item->property("contentItem").value<QQuickItem *>();
        for (const QQuickItem *part : content->childItems())
            QVERIFY2(sceneRect(item).contains(sceneRect(part)),
                     qPrintable(QStringLiteral("%1: %2 in %3")
                                    .arg(QLatin1String(tile), describe(sceneRect(part)),
                                         describe(sceneRect(item)))));
    }

    w.click("navSettings");
    for (const char *name : {"askSwitch", "backgroundSwitch", "loginSwitch"}) {
        const auto *words = w.item(name)->property("contentItem").value<QQuickItem *>();
        const QQuickItem *title = words->childItems().first();
        QVERIFY2(!leavesALoneCharacter(title), qPrintable(title->property("text").toString()));
    }

    w.click("navReceive");
    const QQuickItem *path = w.item("receiveSaveLocation");
    QVERIFY2(path->width() >= 0.75 * w.item("receiveSaveCard")->width(),
             qPrintable(describe(sceneRect(path))));

    TransferRecord record;
    record.peerName = QStringLiteral("nas");
    record.finishedAt = QDateTime::currentMSecsSinceEpoch();
    w.scope.transferProvider()->history()->append(record);
    w.click("navHistory");
    const QString year = QString::number(QDate::currentDate().year());
    QVERIFY2(w.text("historySummary").contains(year), qPrintable(w.text("historySummary")));
}

void TstLayout::theFirstWindowShowsEverySetting_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

// At the window's first size every setting is in view without scrolling, and a name of 25
// characters reads whole in its field.
void TstLayout::theFirstWindowShowsEverySetting() {
    QFETCH(QString, language);
    const auto translations = speak(language);
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(resize(w, {980, 680}));
    w.click("navSettings");

    const qreal fold = sceneRect(w.item("settingsScroll")).bottom();
    for (const char *name : {"deviceNameField", "loginSwitch", "maxSendRate", "deviceIdValue"})
        QVERIFY2(sceneRect(w.item(name)).bottom() <= fold,
                 qPrintable(QStringLiteral("%1 at %2, the fold at %3")
                                .arg(QLatin1String(name), describe(sceneRect(w.item(name))))
                                .arg(fold)));

    const QQuickItem *field = w.item("deviceNameField");
    const QFontMetricsF metrics(field->property("font").value<QFont>());
    const qreal room = field->width() - field->property("leftPadding").toReal() -
                       field->property("rightPadding").toReal();
    QVERIFY2(room >= metrics.horizontalAdvance(QStringLiteral("Maya's MacBook Pro (work)")),
             qPrintable(QString::number(room)));
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
