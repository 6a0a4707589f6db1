// SPDX-License-Identifier: GPL-3.0-or-later
#include "models.h"
#include "protocol.h"
#include "sha256.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace kestrova;

namespace {

// The worked example of docs/protocol.md: one file from a laptop to a desktop, with fixed
// identifiers so the bytes never change from one run to the next.
const QString kSessionId = QStringLiteral("3f1c9a2e-7b4d-4e8a-9c61-52d0a8e4b7f3");
const QString kFileId = QStringLiteral("6a0b4c1e-2d3f-4a5b-8c7d-9e0f1a2b3c4d");
const QString kFileName = QStringLiteral("hello.txt");
// Six bytes. The same size goes into the handshake's file entry, its total and the file header,
// and the checksum is taken over these bytes, so changing the content changes several blocks of
// the document.
const QByteArray kContent = QByteArrayLiteral("hello\n");

Device exampleSender() {
    return Device{QStringLiteral("5e6f7a8b"),
                  QStringLiteral("Zoë's laptop"),
                  QString(),
                  protocol::kTransferPort,
                  DeviceType::Desktop,
                  1700000000000};
}

// Offset, sixteen bytes in two groups of eight, and the printable ASCII of those bytes.
QString hexDump(const QByteArray &bytes) {
    QString dump;
    // Empty input gives an empty string, with no offset line.
    for (qsizetype line = 0; line < bytes.size(); line += 16) {
        const QByteArray row = bytes.mid(line, 16);
        QString hex;
        QString ascii;
        for (qsizetype i = 0; i < 16; ++i) {
            // Tested before the padding branch, so a short row gets the middle gap too and keeps
            // its width.
            if (i == 8)
                hex += QLatin1Char(' ');
            // Three spaces stand in for two hex digits and a space, which keeps the ASCII column
            // aligned. For "hello\n" the six bytes are followed by ten such fillers, and the row
            // ends in |hello.|.
            if (i >= row.size()) {
                hex += QStringLiteral("   ");
                continue;
            }
            // Plain char may be signed. Without the cast a byte such as 0xc3 could turn negative
            // and be printed as a sign-extended number.
            const auto byte = static_cast<uchar>(row.at(i));
            hex += QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0'));
            ascii += byte >= 0x20 && byte < 0x7f ? QLatin1Char(static_cast<char>(byte))
                                                 : QLatin1Char('.');
        }
        // Hex and ASCII go in through one arg() call, which replaces both at once. Chained calls
        // could mistake a percent sign and digit in the dumped text for a placeholder.
        dump += QStringLiteral("%1  %2 |%3|\n").arg(line, 4, 16, QLatin1Char('0')).arg(hex, ascii);
    }
    return dump;
}

// The added newline matches the line break before the closing fence, which blocksOf() captures as
// part of the block.
QString jsonText(const Json &message) {
    return QString::fromUtf8(protocol::encodeJson(message)) + QLatin1Char('\n');
}

// Every checked block of the document by its marker's name, and what it must hold.
QList<std::pair<QString, QString>> examples() {
    using namespace protocol;
    const Json handshake = handshakeRequestToJson(
        kSessionId, exampleSender(),
        {FileMeta{kFileId, kFileName, kContent.size(), mimeFromExtension(kFileName)}},
        kContent.size());
    const Json announcement =
        announcementToJson(QStringLiteral("a1b2c3d4"), QStringLiteral("Studio"));
    const Json header = fileHeaderToJson(kFileId, kFileName, kContent.size());
    const Json checksum = checksumToJson(kFileId, QString::fromLatin1(Sha256::hexOf(kContent)));
    // Names ending in .json hold the readable text, and the bare names hold the dump of the bytes.
    // The announcement is dumped from encodeJson(), while the other messages go through
    // encodeFrame().
    return {
        {QStringLiteral("announcement.json"), jsonText(announcement)},
        {QStringLiteral("announcement"), hexDump(encodeJson(announcement))},
        {QStringLiteral("handshake.json"), jsonText(handshake)},
        {QStringLiteral("handshake"), hexDump(encodeFrame(handshake))},
        {QStringLiteral("answer.json"), jsonText(answerToJson(true))},
        {QStringLiteral("answer"), hexDump(encodeFrame(answerToJson(true)))},
        {QStringLiteral("header.json"), jsonText(header)},
        {QStringLiteral("header"), hexDump(encodeFrame(header))},
        {QStringLiteral("content"), hexDump(kContent)},
        {QStringLiteral("checksum.json"), jsonText(checksum)},
        {QStringLiteral("checksum"), hexDump(encodeFrame(checksum))},
        {QStringLiteral("verdict.json"), jsonText(verdictToJson(true))},
        {QStringLiteral("verdict"), hexDump(encodeFrame(verdictToJson(true)))},
        {QStringLiteral("closing.json"), jsonText(closingToJson(kSessionId))},
        {QStringLiteral("closing"), hexDump(encodeFrame(closingToJson(kSessionId)))},
        {QStringLiteral("declined.json"), jsonText(answerToJson(false))},
        {QStringLiteral("unanswered.json"), jsonText(answerToJson(false, kUnansweredReason))},
        {QStringLiteral("mismatch.json"), jsonText(verdictToJson(false))},
    };
}

// The fenced block right after each "<!-- example: NAME -->" line, by name.
QMap<QString, QString> blocksOf(const QString &markdown) {
    // The fence must open on the line directly after the marker, as a blank line between them
    // prevents a match. The lazy group stops at the first three backticks, so a block can't
    // contain them itself.
    static const QRegularExpression block(
        QStringLiteral("<!-- example: ([\\w.-]+) -->\\n```[^\\n]*\\n(.*?)```"),
        QRegularExpression::DotMatchesEverythingOption);
    // If a name occurs twice, the later block replaces the earlier one.
    QMap<QString, QString> blocks;
    for (const QRegularExpressionMatch &match : block.globalMatch(markdown))
        blocks.insert(match.captured(1), match.captured(2));
    return blocks;
}

} // namespace

// The two tests cover both directions: each expected example must be in the document, and each
// marked block in the document must have an expected example.
class TstProtocolDoc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exampleMatchesEncoder_data();
    void exampleMatchesEncoder();
    void everyExampleIsChecked();

private:
    // Filled once by initTestCase(), which Qt Test runs before the tests, and only read after
    // that.
    QMap<QString, QString> m_blocks;
};

// Text mode turns CRLF into \n, which the pattern and the comparison rely on. If the file can't be
// opened, the failure here keeps the tests from running.
void TstProtocolDoc::initTestCase() {
    QFile doc(QStringLiteral(KESTROVA_SOURCE_DIR "/docs/protocol.md"));
    QVERIFY2(doc.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(doc.errorString()));
    m_blocks = blocksOf(QString::fromUtf8(doc.readAll()));
}

void TstProtocolDoc::exampleMatchesEncoder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    for (const auto &[name, expected] : examples())
        QTest::newRow(qPrintable(name)) << name << expected;
}

void TstProtocolDoc::exampleMatchesEncoder() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // A missing block yields an empty string, which never equals the expected text, so it fails
    // like a differing one.
    const bool matches = m_blocks.value(name) == expected;
    // Printed whole, ready to paste: a failure message would be cut short.
    if (!matches)
        qWarning().noquote() << QStringLiteral("the block after \"<!-- example: %1 -->\" should "
                                               "read:\n```\n%2```")
                                    .arg(name, expected);
    QVERIFY2(matches, "docs/protocol.md differs from what the encoders give; see the warning");
}

void TstProtocolDoc::everyExampleIsChecked() {
    QStringList checked;
    for (const auto &example : examples())
        checked.append(example.first);
    // A document without any blocks passes this loop; exampleMatchesEncoder() is what fails then.
    for (const QString &name : m_blocks.keys())
        QVERIFY2(
            checked.contains(name),
            qPrintable(
                QStringLiteral("docs/protocol.md: no check for the example \"%1\"").arg(name)));
}

QTEST_APPLESS_MAIN(TstProtocolDoc)
#include "tst_protocol_doc.moc"
