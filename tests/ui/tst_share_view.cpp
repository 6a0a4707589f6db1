#include "http_client.h"
#include "qr_matrix.h"
#include "renderer_choice.h"
#include "window_fixture.h"

#include <QTest>
#include <QUrl>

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
    void theQrCodeDrawsEveryModule();
    void aKnockingBrowserIsAskedAbout();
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

// Each module's centre, read back from the window, has the colour its matrix says.
void TstShareView::theQrCodeDrawsEveryModule() {
    WindowFixture w(sharingOnLoopback());
    QVERIFY(w.load());
    w.scope.browserShareProvider()->openView();
    QTRY_VERIFY(w.isShown("shareQrCode"));
    QTRY_COMPARE(w.object("browserShareView")->property("opacity").toReal(), 1.0);
    QQuickItem *code = w.item("shareQrCode");
    const QrMatrix matrix = QrMatrix::encode(w.scope.browserShareProvider()->link());
    QCOMPARE(code->property("modules").toInt(), matrix.size());

    const QImage image = w.window->grabWindow();
    const qreal scale = image.width() / qreal(w.window->width());
    const QRectF area(code->mapToScene(QPointF(0, 0)), code->size());
    const int span = matrix.size() + 8;
    const qreal module = std::floor(std::min(area.width(), area.height()) / span);
    const QPointF origin =
        area.center() - QPointF(module * span, module * span) / 2 + QPointF(4 * module, 4 * module);
    int wrong = 0;
    for (int y = 0; y < matrix.size(); ++y)
        for (int x = 0; x < matrix.size(); ++x) {
            const QPointF centre = origin + QPointF((x + 0.5) * module, (y + 0.5) * module);
            const bool dark = qGray(image.pixel((centre * scale).toPoint())) < 128;
            wrong += dark != matrix.isDark(x, y);
        }
    QCOMPARE(wrong, 0);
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
