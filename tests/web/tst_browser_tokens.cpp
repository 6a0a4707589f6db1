// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_tokens.h"

#include <QTest>

using namespace kestrova;
using namespace std::chrono_literals;

namespace {

// Checks when BrowserTokens forgets a browser, on a clock set by hand instead of by waiting.
// TokensFixture hands the tokens a function that reads its own time, so a test moves time by
// assigning it between calls. One test covers age, the other the room made when the number of
// browsers is at its limit.
constexpr qint64 kMinute = 60 * 1000;
const QString kAddress = QStringLiteral("192.168.1.20");

// Tokens on a clock the test moves.
class TokensFixture {
public:
    // The function below captures this, so a fixture must stay where it was built.
    qint64 now = 0;
    BrowserTokens tokens{[this] {
        return now;
    }};
};

} // namespace

class BrowserTokensTest : public QObject {
    Q_OBJECT

private slots:
    void unusedTokensAreForgotten_data();
    void unusedTokensAreForgotten();
    void theLeastUsedMakesRoom();
};

void BrowserTokensTest::unusedTokensAreForgotten_data() {
    QTest::addColumn<QList<qint64>>("usesAtMinute");
    QTest::addColumn<qint64>("checkedAtMinute");
    QTest::addColumn<bool>("admitted");

    // A use renews the hour: 118 - 59 is 59 minutes, though the token is 118 old. In the last row
    // 91 - 30 is 61, too long.
    QTest::newRow("used within the hour") << QList<qint64>{59} << 118ll << true;
    QTest::newRow("unused for an hour") << QList<qint64>{} << 61ll << false;
    QTest::newRow("unused for an hour since") << QList<qint64>{30} << 91ll << false;
}

void BrowserTokensTest::unusedTokensAreForgotten() {
    QFETCH(QList<qint64>, usesAtMinute);
    QFETCH(qint64, checkedAtMinute);
    QFETCH(bool, admitted);
    // Runs each row with and without a sweep, since admits() must refuse and drop an old token by
    // itself.
    for (const bool swept : {false, true}) {
        TokensFixture fixture;
        const QByteArray token = fixture.tokens.letIn(kAddress);
        for (const qint64 minute : usesAtMinute) {
            fixture.now = minute * kMinute;
            QVERIFY(fixture.tokens.admits(token, kAddress));
        }
        fixture.now = checkedAtMinute * kMinute;
        if (swept)
            QCOMPARE(fixture.tokens.forgetUnused(), !admitted);
        QCOMPARE(fixture.tokens.admits(token, kAddress), admitted);
        QCOMPARE(fixture.tokens.size(), admitted ? 1 : 0);
        // Forgotten, the address is let in with a token of its own again.
        QCOMPARE(fixture.tokens.letIn(kAddress) == token, admitted);
    }
}

void BrowserTokensTest::theLeastUsedMakesRoom() {
    TokensFixture fixture;
    QList<QByteArray> tokens;
    for (int i = 0; i < BrowserTokens::kMaxBrowsers; ++i) {
        // A different time for each makes the order of last use certain.
        fixture.now = i;
        tokens.append(fixture.tokens.letIn(QStringLiteral("10.0.%1.%2").arg(i / 200).arg(i % 200)));
    }
    fixture.now = BrowserTokens::kMaxBrowsers;
    // This use makes tokens[1] the oldest, so the newcomer below takes its place.
    QVERIFY(fixture.tokens.admits(tokens[0], QStringLiteral("10.0.0.0")));
    fixture.tokens.letIn(kAddress);
    QCOMPARE(fixture.tokens.size(), BrowserTokens::kMaxBrowsers);
    QVERIFY(fixture.tokens.admits(tokens[0], QStringLiteral("10.0.0.0")));
    QVERIFY(!fixture.tokens.admits(tokens[1], QStringLiteral("10.0.0.1")));
    QVERIFY(fixture.tokens.admits(tokens[2], QStringLiteral("10.0.0.2")));
}

QTEST_GUILESS_MAIN(BrowserTokensTest)
#include "tst_browser_tokens.moc"
