// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_peer.h"
#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

// Sends requests whose sender and file names look like markup, and checks at each stage that the
// window shows them letter for letter. The helpers build on one another: collectItems gathers the
// item tree, textItemsShowing picks the text items that contain a string and marks those not set
// to plain text, and expectShownAsText turns the result into checks. The stages need their order:
// the first peer withdraws, and its dialog must be gone before a second peer sends the same
// request and is accepted.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

constexpr int kPlainText = 0; // Text.PlainText

// Depth first, the parent before its children. Hidden items are taken as well, as visibility is
// not asked about.
void collectItems(QQuickItem *from, QList<QQuickItem *> &items) {
    items.append(from);
    for (QQuickItem *child : from->childItems())
        collectItems(child, items);
}

// Climbs to the nearest ancestor with an object name, as a text item may have none itself. The
// name at the end is what expectShownAsText looks for; with no name up to the root, the class
// stands alone.
QString describe(const QQuickItem *item) {
    for (const QQuickItem *named = item; named; named = named->parentItem())
        if (!named->objectName().isEmpty())
            return QStringLiteral("%1 in %2")
                .arg(QLatin1String(item->metaObject()->className()), named->objectName());
    return QLatin1String(item->metaObject()->className());
}

// The text items of the whole scene, popups included, that show the given text; and those among
// them that would read it as markup.
struct TextItems {
    // Both lists hold the texts from describe, and what is in readingMarkup is in showing too.
    QStringList showing;
    QStringList readingMarkup;
};

TextItems textItemsShowing(const WindowFixture &w, const QString &text) {
    (void)w.settle();
    QList<QQuickItem *> items;
    collectItems(w.window->contentItem(), items);
    TextItems found;
    for (const QQuickItem *item : std::as_const(items)) {
        // inherits compares class names as text, so no private Qt Quick header is needed, and
        // types derived from these two match as well.
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
            continue;
        // Looks for the text anywhere inside, so a name within a longer sentence, as in the
        // snackbar, counts too.
        if (!item->property("text").toString().contains(text))
            continue;
        found.showing.append(describe(item));
        // Everything but plain text is reported, including the automatic format that a Text item
        // has by default.
        if (item->property("textFormat").toInt() != kPlainText)
            found.readingMarkup.append(describe(item));
    }
    return found;
}

} // namespace

class TstPeerText : public QObject {
    Q_OBJECT

private slots:
    void peerTextShowsLiterally_data();
    void peerTextShowsLiterally();

private:
    // Every label that shows the text shows it as text, and at least the named ones show it.
    static void expectShownAsText(const WindowFixture &w, const QString &text,
                                  const QStringList &named);
};

// A failed QVERIFY2 leaves only this function. The test is marked as failed, but its caller goes
// on with the next stage.
void TstPeerText::expectShownAsText(const WindowFixture &w, const QString &text,
                                    const QStringList &named) {
    const TextItems found = textItemsShowing(w, text);
    QVERIFY2(found.readingMarkup.isEmpty(), qPrintable(found.readingMarkup.join(u", ")));
    // The filter is case-sensitive, so "receivePeerName0" does not pass for "peerName0".
    for (const QString &name : named)
        QVERIFY2(found.showing.filter(name).size() >= 1, qPrintable(name));
}

void TstPeerText::peerTextShowsLiterally_data() {
    QTest::addColumn<QString>("markup");
    QTest::newRow("bold") << "<b>x</b>";
    QTest::newRow("image") << "<img src=x>";
    QTest::newRow("entity") << "&amp;";
    QTest::newRow("link") << "<a href=\"https://example.invalid/\">x</a>";
    QTest::newRow("table") << "<table><tr><td>x</td></tr></table>";
}

// A sender whose name and file name look like markup, through every view that shows them: the
// peer lists of both pages, the request dialog, the notice when it is withdrawn, the progress
// card, and the outcome whose reason names the file.
void TstPeerText::peerTextShowsLiterally() {
    QFETCH(QString, markup);
    const QString fileName = markup + QStringLiteral(".txt");
    // Sent further down as 10 and then 54 bytes. The gap keeps the transfer unfinished while the
    // progress card is looked at.
    const QByteArray content(64, 'm');
    Json request = handshakeFor({{fileName, content}});
    request["senderDevice"]["name"] = markup.toStdString();

    WindowFixture w;
    QVERIFY(w.load());
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    {
        TestPeer withdrawing(port);
        withdrawing.sendFrame(request);
        QTRY_VERIFY(w.isShown("incomingDialog"));
        QTRY_COMPARE(w.text("peerName0"), markup);
        QCOMPARE(w.text("receivePeerName0"), markup);
        QCOMPARE(w.text("incomingSender"), markup);
        QCOMPARE(w.text("incomingFile0"), QStringLiteral("• %1 (64 B)").arg(fileName));
        expectShownAsText(w, markup,
                          {"peerName0", "receivePeerName0", "incomingSender", "incomingFileName0"});
        // Closing the connection while the question is still open is what withdraws the request.
        withdrawing.close();
    }
    QTRY_VERIFY(!w.object("incomingDialog"));
    QTRY_COMPARE(w.text("snackbarText"),
                 markup + QStringLiteral(" withdrew the transfer request."));
    expectShownAsText(w, markup, {"snackbarText"});

    TestPeer peer(port);
    peer.sendFrame(request);
    QTRY_VERIFY(w.isShown("acceptButton"));
    w.click("acceptButton");
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), fileName, content.size()));
    peer.sendRaw(content.left(10));
    QTRY_COMPARE(w.text("progressFileName"), fileName);
    expectShownAsText(w, fileName, {"progressFileName"});

    peer.sendRaw(content.mid(10));
    // The checksum is made up, not worked out from the content, so the transfer ends in the error
    // whose text names the file.
    peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"), QString(64, u'0')));
    QTRY_COMPARE(w.text("outcomeText"),
                 QStringLiteral("State error: Integrity check failed for ") + fileName);
    expectShownAsText(w, fileName, {"outcomeText"});
}

QTEST_MAIN(TstPeerText)
#include "tst_peer_text.moc"
