// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_client.h"
#include "qr_matrix.h"
#include "renderer_choice.h"
#include "window_fixture.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Services on loopback only, the browser share among them on a port the system picks.
NetworkServicesOptions sharingOnLoopback() {
    NetworkServicesOptions options = isolatedServices();
    options.browserShare.port = 0;
    options.browserShare.addresses = [] {
        return QList<QHostAddress>{QHostAddress::LocalHost};
    };
    return options;
}

} // namespace

class TstShareView : public QObject {
    Q_OBJECT

private slots:
    // Drawn as the program draws it on this machine: a code that one renderer can't draw shows
    // up as a blank square.
    void initTestCase() { chooseRenderer(); }
    void eitherPageStartsTheShareAndItsViewShowsTheLink_data();
    void eitherPageStartsTheShareAndItsViewShowsTheLink();
    void theQrCodeDrawsEveryModule_data();
    void theQrCodeDrawsEveryModule();
    void aKnockingBrowserIsAskedAbout();
    void theCardStepsAsideForTheShare();
    void withoutAnAddressTheViewSaysWhy();
};

void TstShareView::eitherPageStartsTheShareAndItsViewShowsTheLink_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("send") << "navSend"
                          << "sendShareButton";
    QTest::newRow("receive") << "navReceive"
                             << "receiveShareButton";
}

void TstShareView::eitherPageStartsTheShareAndItsViewShowsTheLink() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    WindowFixture w(sharingOnLoopback());
    QVERIFY(w.load());
    BrowserShare *share = w.scope.browserShareProvider();
    w.click(page);
    QCOMPARE(w.text(button), QStringLiteral("Share via browser"));
    w.click(button);
    QTRY_VERIFY(w.isShown("browserShareView"));
    QVERIFY(share->isRunning());
    QCOMPARE(w.text("shareLink"), share->link());
    QVERIFY(share->link().startsWith(QStringLiteral("http://127.0.0.1:")));

    w.click("copyShareLinkButton");
    QCOMPARE(w.clipboard.copied, QStringList{share->link()});
    w.click("closeShareButton");
    // Gone once its exit has run, with its modal backdrop.
    QTRY_VERIFY(!w.object("browserShareView")->property("visible").toBool());
    QVERIFY(share->isRunning());
    QCOMPARE(w.text(button), QStringLiteral("Browser share on"));

    w.click(button);
    QTRY_VERIFY(w.isShown("browserShareView"));
    w.click("stopShareButton");
    QTRY_VERIFY(!w.isShown("browserShareView"));
    QVERIFY(!share->isRunning());
}

void TstShareView::theQrCodeDrawsEveryModule_data() {
    QTest::addColumn<qreal>("shift");
    QTest::newRow("on whole pixels") << 0.0;
    QTest::newRow("half a pixel off") << 0.5;
    QTest::newRow("a quarter off") << 0.25;
}

// Each module's centre, read back from the window, has the colour its matrix says; and wherever
// the code lies, every pixel inside it has one of its two colours, with no seam between rows.
void TstShareView::theQrCodeDrawsEveryModule() {
    QFETCH(qreal, shift);
    WindowFixture w(sharingOnLoopback());
    QVERIFY(w.load());
    QSignalSpy opened(w.object("browserShareView"), SIGNAL(opened()));
    w.scope.browserShareProvider()->openView();
    QVERIFY(opened.wait()); // once it has grown and faded in
    QQuickItem *code = w.item("shareQrCode");
    code->setPosition(code->position() + QPointF(shift, shift));
    QVERIFY(w.settle());
    QTest::qWait(300); // the last frames of the view's fade have been drawn
    const QrMatrix matrix = QrMatrix::encode(w.scope.browserShareProvider()->link());
    QCOMPARE(code->property("modules").toInt(), matrix.size());

    const QImage image = w.window->grabWindow();
    const qreal scale = image.width() / qreal(w.window->width());
    const QRectF area(code->mapToScene(QPointF(0, 0)), code->size());
    const int span = matrix.size() + 8;
    const qreal module = std::floor(std::min(area.width(), area.height()) / span);
    const QPointF corner =
        area.topLeft() + QPointF(std::round((area.width() - module * span) / 2),
                                 std::round((area.height() - module * span) / 2));
    const QPointF origin = corner + QPointF(4 * module, 4 * module);
    int wrong = 0;
    for (int y = 0; y < matrix.size(); ++y)
        for (int x = 0; x < matrix.size(); ++x) {
            const QPointF centre = origin + QPointF((x + 0.5) * module, (y + 0.5) * module);
            const bool dark = qGray(image.pixel((centre * scale).toPoint())) < 128;
            wrong += dark != matrix.isDark(x, y);
        }
    QCOMPARE(wrong, 0);

    // The code's two colours are what most of its pixels show; a seam or a smoothed edge is
    // any other.
    const QRect inside = QRectF(corner * scale, QSizeF(module, module) * span * scale)
                             .toAlignedRect()
                             .adjusted(1, 1, -1, -1);
    QHash<QRgb, int> shades;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++shades[image.pixel(x, y)];
    QList<int> counts = shades.values();
    std::sort(counts.begin(), counts.end(), std::greater<>());
    const int blended = inside.width() * inside.height() - counts.value(0) - counts.value(1);
    QCOMPARE(blended, 0);
}

void TstShareView::aKnockingBrowserIsAskedAbout() {
    WindowFixture w(sharingOnLoopback());
    QVERIFY(w.load());
    BrowserShare *share = w.scope.browserShareProvider();
    share->openView();
    QTRY_VERIFY(w.isShown("browserShareView"));
    HttpClient browser(QUrl(share->link()).port());
    browser.request("POST", "/api/session");

    QTRY_VERIFY(w.isShown("browserRequestDialog"));
    QTRY_VERIFY(!w.isShown("browserShareView")); // one backdrop at a time
    QCOMPARE(w.text("browserRequestQuestion"),
             QStringLiteral("A browser at 127.0.0.1 wants to connect"));
    w.click("browserAcceptButton");
    const std::optional<HttpReply> reply = browser.reply();
    QVERIFY(reply && reply->body.contains("\"accepted\""));
    QTRY_VERIFY(!w.isShown("browserRequestDialog"));
    QTRY_VERIFY(w.isShown("browserShareView"));
    QCOMPARE(w.text("shareBrowsers"), QStringLiteral("1 browser let in"));
}

// One backdrop at a time: a transfer's card that comes up while the share is shown, or is up
// when a browser knocks, waits behind until the view or the question has gone.
void TstShareView::theCardStepsAsideForTheShare() {
    WindowFixture w(sharingOnLoopback());
    QVERIFY(w.load());
    BrowserShare *share = w.scope.browserShareProvider();
    share->openView();
    QTRY_VERIFY(w.isShown("browserShareView"));
    TransferNotifier &transfers = *w.scope.transferProvider();
    transfers.start(true,
                    {QStringLiteral("p1"), QStringLiteral("Phone"), QStringLiteral("10.0.0.5"),
                     52526, DeviceType::Phone, 1},
                    {FileMeta{QStringLiteral("f"), QStringLiteral("a.txt"), 10, {}}});
    QVERIFY(w.card().isOpen());
    QVERIFY(!w.isShown("transferOverlay"));

    w.click("closeShareButton");
    QTRY_VERIFY(w.isShown("transferOverlay"));

    HttpClient browser(QUrl(share->link()).port());
    browser.request("POST", "/api/session");
    QTRY_VERIFY(w.isShown("browserRequestDialog"));
    QVERIFY(!w.isShown("transferOverlay"));
    w.click("browserDeclineButton");
    QTRY_VERIFY(w.isShown("transferOverlay"));
}

void TstShareView::withoutAnAddressTheViewSaysWhy() {
    NetworkServicesOptions options = isolatedServices();
    options.browserShare.addresses = [] {
        return QList<QHostAddress>();
    };
    WindowFixture w(options);
    QVERIFY(w.load());
    w.click("sendShareButton");
    QTRY_VERIFY(w.isShown("shareError"));
    QVERIFY(w.text("shareError").contains(QStringLiteral("No network to share on")));
    QVERIFY(!w.isShown("shareQrCode"));
}

QTEST_MAIN(TstShareView)
#include "tst_share_view.moc"
