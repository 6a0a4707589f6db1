// SPDX-License-Identifier: GPL-3.0-or-later
#include "format.h"
#include "models.h"
#include "protocol.h"
#include "transfer_error.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <limits>

using namespace kestrova;

namespace {

// Checks the value types and the text they turn into: devices, settings, file metadata, transfer
// progress and sizes. The table tests come in pairs: a slot ending in _data fills the table, and
// QtTest then runs the slot of the same name once per row, which fetches its columns by name.
// Devices start from desk() and progress values from progressAt(), so a test spells out just what
// it varies. The tests share no changing state and can run in any order.
constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();

// Gives a fresh, equal device on each call, so a test can also use it to show that an earlier one
// was left unchanged.
Device desk() {
    return Device{QStringLiteral("dev-1"),
                  QStringLiteral("Desk"),
                  QStringLiteral("192.168.1.20"),
                  52526,
                  DeviceType::Desktop,
                  1000};
}

// Device compares by id only, so field-by-field checks go through this text.
QString describe(const Device &d) {
    // The arg call with three strings fills %1 to %3 in one go; the later calls each fill the
    // lowest marker left, %4, %5 and %6 in turn.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(d.id, d.name, d.ip)
        .arg(d.port)
        .arg(static_cast<int>(d.deviceType))
        .arg(d.lastSeenTimestamp);
}

// Describes a transfer of one file, so the counts for the file and for the whole transfer are
// equal and a result can't depend on which pair is read.
TransferProgress progressAt(qint64 bytesDone, qint64 totalBytes, double bytesPerSecond) {
    TransferProgress p;
    p.fileCount = 1;
    p.fileName = QStringLiteral("a.bin");
    p.fileBytesDone = bytesDone;
    p.fileSize = totalBytes;
    p.bytesDone = bytesDone;
    p.totalBytes = totalBytes;
    p.bytesPerSecond = bytesPerSecond;
    return p;
}

} // namespace

class TstModels : public QObject {
    Q_OBJECT

private slots:
    void deviceIdentityIsTheId();
    void deviceCopyWith();
    void appSettingsCopyWith();

    void fileMetaToJson();
    void fileMetaFromJson_data();
    void fileMetaFromJson();
    void fileMetaFromJsonRejects_data();
    void fileMetaFromJsonRejects();

    void fraction_data();
    void fraction();
    void speedFormatted_data();
    void speedFormatted();
    void etaFormatted_data();
    void etaFormatted();
    void etaFormattedStaysReadableAtCrawlingSpeed_data();
    void etaFormattedStaysReadableAtCrawlingSpeed();
    void formatBytes_data();
    void formatBytes();
    void formatFileSize_data();
    void formatFileSize();
    void visibleText_data();
    void visibleText();
};

void TstModels::deviceIdentityIsTheId() {
    const Device original = desk();
    Device elsewhere = original;
    elsewhere.name = QStringLiteral("Renamed");
    elsewhere.ip = QStringLiteral("10.0.0.9");
    elsewhere.port = 1;
    elsewhere.deviceType = DeviceType::Phone;
    elsewhere.lastSeenTimestamp = 99;
    QVERIFY(original == elsewhere);
    QCOMPARE(qHash(original), qHash(elsewhere));
    // Equal devices must hash alike under any seed, since a hash container passes one of its own;
    // otherwise the set below could keep both.
    QCOMPARE(qHash(original, 42), qHash(elsewhere, 42));

    Device other = original;
    other.id = QStringLiteral("dev-2");
    QVERIFY(original != other);

    const QSet<Device> peers{original, elsewhere, other};
    QCOMPARE(peers.size(), 2);
}

void TstModels::deviceCopyWith() {
    const Device original = desk();

    // The expected device is built by hand from the original, so the comparison also covers the
    // fields copyWith was not asked to change.
    Device expected = original;
    expected.ip = QStringLiteral("10.0.0.5");
    expected.lastSeenTimestamp = 2000;
    QCOMPARE(describe(original.copyWith(QStringLiteral("10.0.0.5"), 2000)), describe(expected));

    expected = original;
    expected.lastSeenTimestamp = 3000;
    // No address is given, so the original one stays and just the time moves to 3000.
    QCOMPARE(describe(original.copyWith(std::nullopt, 3000)), describe(expected));

    // An empty address is a given value, unlike none.
    expected.ip.clear();
    QCOMPARE(describe(original.copyWith(QString(), 3000)), describe(expected));

    // copyWith returns a new device; the one it was called on still equals a fresh desk().
    QCOMPARE(describe(original), describe(desk()));
}

void TstModels::appSettingsCopyWith() {
    const QString folder = QStringLiteral("/data/in");
    const AppSettings settings{
        QStringLiteral("id-1"), QStringLiteral("Desk"), true, 1000, false, folder};
    QCOMPARE(settings.copyWith(), settings);
    QCOMPARE(
        settings.copyWith(QStringLiteral("Laptop")),
        (AppSettings{QStringLiteral("id-1"), QStringLiteral("Laptop"), true, 1000, false, folder}));
    // std::nullopt skips the name to reach the next argument. A false there counts as a given
    // value and replaces the true.
    QCOMPARE(
        settings.copyWith(std::nullopt, false),
        (AppSettings{QStringLiteral("id-1"), QStringLiteral("Desk"), false, 1000, false, folder}));
    QCOMPARE(settings.copyWith(QString(), false),
             (AppSettings{QStringLiteral("id-1"), QString(), false, 1000, false, folder}));
}

void TstModels::fileMetaToJson() {
    // The name has a letter outside ASCII and quotes, and the size is the largest qint64, a value
    // that a double can't hold exactly.
    const FileMeta meta{QStringLiteral("f-1"), QStringLiteral("Résumé \"final\".pdf"), kInt64Max,
                        QStringLiteral("application/pdf")};
    // The keys keep this order, é is written as raw UTF-8 and the quotes are escaped. The two
    // literals join into one text.
    const QByteArray expected =
        R"({"id":"f-1","name":"Résumé \"final\".pdf","size":9223372036854775807,)"
        R"("mimeType":"application/pdf"})";
    QCOMPARE(protocol::encodeJson(meta.toJson()), expected);
    QCOMPARE(FileMeta::fromJson(meta.toJson()), meta);
}

void TstModels::fileMetaFromJson_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("size");

    QTest::newRow("integer") << QByteArray(R"({"id":"f","name":"n","size":1000,"mimeType":"m"})")
                             << qint64(1000);
    // A fractional size loses its fraction instead of being refused: 1000.9 gives 1000.
    QTest::newRow("real truncated")
        << QByteArray(R"({"id":"f","name":"n","size":1000.9,"mimeType":"m"})") << qint64(1000);
    QTest::newRow("exponent") << QByteArray(R"({"id":"f","name":"n","size":1e3,"mimeType":"m"})")
                              << qint64(1000);
    // Has to be read as an integer: by way of a double it would become 2^63, which is refused
    // below.
    QTest::newRow("largest")
        << QByteArray(R"({"id":"f","name":"n","size":9223372036854775807,"mimeType":"m"})")
        << kInt64Max;
    QTest::newRow("other order, extra keys")
        << QByteArray(R"({"mimeType":"m","extra":[1],"size":0,"name":"n","id":"f"})") << qint64(0);
}

void TstModels::fileMetaFromJson() {
    QFETCH(QByteArray, json);
    QFETCH(qint64, size);
    const FileMeta meta = FileMeta::fromJson(Json::parse(json.toStdString()));
    QCOMPARE(meta, (FileMeta{QStringLiteral("f"), QStringLiteral("n"), size, QStringLiteral("m")}));
}

void TstModels::fileMetaFromJsonRejects_data() {
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("no id") << QByteArray(R"({"name":"n","size":1,"mimeType":"m"})");
    QTest::newRow("no name") << QByteArray(R"({"id":"f","size":1,"mimeType":"m"})");
    QTest::newRow("no size") << QByteArray(R"({"id":"f","name":"n","mimeType":"m"})");
    QTest::newRow("no mimeType") << QByteArray(R"({"id":"f","name":"n","size":1})");
    QTest::newRow("null mimeType")
        << QByteArray(R"({"id":"f","name":"n","size":1,"mimeType":null})");
    QTest::newRow("id number") << QByteArray(R"({"id":7,"name":"n","size":1,"mimeType":"m"})");
    QTest::newRow("name array") << QByteArray(R"({"id":"f","name":[],"size":1,"mimeType":"m"})");
    QTest::newRow("mimeType bool")
        << QByteArray(R"({"id":"f","name":"n","size":1,"mimeType":false})");
    // JSON types are not converted into each other: a number in quotes is refused, as is true,
    // which could pass for 1.
    QTest::newRow("size text") << QByteArray(R"({"id":"f","name":"n","size":"1","mimeType":"m"})");
    QTest::newRow("size bool") << QByteArray(R"({"id":"f","name":"n","size":true,"mimeType":"m"})");
    QTest::newRow("size null") << QByteArray(R"({"id":"f","name":"n","size":null,"mimeType":"m"})");
    // One past the largest qint64. It still fits an unsigned 64-bit integer, so the parser accepts
    // it, and an unchecked cast would turn it negative.
    QTest::newRow("size 2^63") << QByteArray(
        R"({"id":"f","name":"n","size":9223372036854775808,"mimeType":"m"})");
    // Parsed as a double beyond the range of qint64, where the conversion is undefined in C++, so
    // the range must be checked first.
    QTest::newRow("size 1e19") << QByteArray(R"({"id":"f","name":"n","size":1e19,"mimeType":"m"})");
    QTest::newRow("size -1e19") << QByteArray(
        R"({"id":"f","name":"n","size":-1e19,"mimeType":"m"})");
    QTest::newRow("array") << QByteArray("[]");
}

void TstModels::fileMetaFromJsonRejects() {
    QFETCH(QByteArray, json);
    const Json object = Json::parse(json.toStdString());
    // A return without an exception reaches QFAIL, which reports the size that came out. The catch
    // takes TransferError alone, so another exception, say from the JSON library, does not count
    // as a proper refusal.
    try {
        const FileMeta meta = FileMeta::fromJson(object);
        QFAIL(qPrintable(QStringLiteral("accepted as size %1").arg(meta.size)));
    } catch (const TransferError &error) {
        QVERIFY(error.kind() == TransferError::Kind::Format);
    }
}

void TstModels::fraction_data() {
    QTest::addColumn<qint64>("bytesDone");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<double>("fraction");

    // A total of 0 would mean dividing by zero; the answer is fixed at 0, even with bytes done.
    QTest::newRow("empty transfer") << qint64(0) << qint64(0) << 0.0;
    QTest::newRow("empty transfer, bytes done") << qint64(5) << qint64(0) << 0.0;
    QTest::newRow("negative total") << qint64(5) << qint64(-1) << 0.0;
    QTest::newRow("start") << qint64(0) << qint64(10) << 0.0;
    QTest::newRow("half") << qint64(5) << qint64(10) << 0.5;
    QTest::newRow("done") << qint64(10) << qint64(10) << 1.0;
    // 15 of 10 would be 1.5, and -5 of 10 in the next row -0.5; results are held between 0 and 1.
    QTest::newRow("overshoot") << qint64(15) << qint64(10) << 1.0;
    QTest::newRow("negative done") << qint64(-5) << qint64(10) << 0.0;
    // 2^61 - 1 of 2^62 - 1: the quotient has to be taken without first scaling the count up in 64
    // bits, which would overflow.
    QTest::newRow("huge") << kInt64Max / 4 << kInt64Max / 2 << 0.5;
}

void TstModels::fraction() {
    QFETCH(qint64, bytesDone);
    QFETCH(qint64, totalBytes);
    QFETCH(double, fraction);
    QCOMPARE(progressAt(bytesDone, totalBytes, 0.0).fraction(), fraction);
}

void TstModels::speedFormatted_data() {
    QTest::addColumn<double>("bytesPerSecond");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << QStringLiteral("Calculating...");
    QTest::newRow("negative") << -1.0 << QStringLiteral("Calculating...");
    // NaN fails every ordered comparison, so a test for speed <= 0 alone would let it through.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN()
                         << QStringLiteral("Calculating...");
    QTest::newRow("tiny") << 0.4 << QStringLiteral("0 B/s");
    // An exact half goes up; rounding half to even would give 2.
    QTest::newRow("half up") << 2.5 << QStringLiteral("3 B/s");
    QTest::newRow("512") << 512.0 << QStringLiteral("512 B/s");
    QTest::newRow("1023.4") << 1023.4 << QStringLiteral("1023 B/s");
    // The unit is chosen before rounding.
    QTest::newRow("1023.6") << 1023.6 << QStringLiteral("1024 B/s");
    QTest::newRow("1024") << 1024.0 << QStringLiteral("1.0 KB/s");
    // 1280 / 1024 is exactly 1.25, a tie that goes up to 1.3.
    QTest::newRow("1280, half up") << 1280.0 << QStringLiteral("1.3 KB/s");
    QTest::newRow("12.5 KiB") << 12800.0 << QStringLiteral("12.5 KB/s");
    QTest::newRow("just below MiB") << 1048575.0 << QStringLiteral("1024.0 KB/s");
    QTest::newRow("1 MiB") << 1048576.0 << QStringLiteral("1.0 MB/s");
    QTest::newRow("3 MiB") << 3145728.0 << QStringLiteral("3.0 MB/s");
    // 2^40 / 2^20 is 1048576: past MB the number grows rather than the unit.
    QTest::newRow("no unit above MB") << 1099511627776.0 << QStringLiteral("1048576.0 MB/s");
}

void TstModels::speedFormatted() {
    QFETCH(double, bytesPerSecond);
    QFETCH(QString, text);
    QCOMPARE(progressAt(0, 100, bytesPerSecond).speedFormatted(), text);
}

void TstModels::etaFormatted_data() {
    QTest::addColumn<qint64>("bytesDone");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<double>("bytesPerSecond");
    QTest::addColumn<QString>("text");

    // The dashes stand for no estimate: either nothing is left to send or the speed is of no use.
    QTest::newRow("nothing left") << qint64(100) << qint64(100) << 10.0 << QStringLiteral("--");
    QTest::newRow("overshoot") << qint64(150) << qint64(100) << 10.0 << QStringLiteral("--");
    QTest::newRow("empty transfer") << qint64(0) << qint64(0) << 10.0 << QStringLiteral("--");
    QTest::newRow("speed 0") << qint64(0) << qint64(100) << 0.0 << QStringLiteral("--");
    QTest::newRow("speed negative") << qint64(0) << qint64(100) << -5.0 << QStringLiteral("--");
    QTest::newRow("speed nan") << qint64(0) << qint64(100)
                               << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("--");
    // The time is bytes left over speed, rounded to whole seconds with halves going up: 4 / 10
    // gives 0s and 5 / 10 gives 1s.
    QTest::newRow("0.4 s") << qint64(0) << qint64(4) << 10.0 << QStringLiteral("0s");
    QTest::newRow("0.5 s") << qint64(0) << qint64(5) << 10.0 << QStringLiteral("1s");
    QTest::newRow("42 s") << qint64(58) << qint64(100) << 1.0 << QStringLiteral("42s");
    QTest::newRow("59.4 s") << qint64(0) << qint64(594) << 10.0 << QStringLiteral("59s");
    // Rounding comes before the split into minutes: 59.5 becomes 60, hence 1m 0s and not 60s.
    QTest::newRow("59.5 s") << qint64(0) << qint64(595) << 10.0 << QStringLiteral("1m 0s");
    QTest::newRow("125 s") << qint64(0) << qint64(125) << 1.0 << QStringLiteral("2m 5s");
    QTest::newRow("119.6 s") << qint64(0) << qint64(1196) << 10.0 << QStringLiteral("2m 0s");
    QTest::newRow("no hours") << qint64(0) << qint64(4500) << 1.0 << QStringLiteral("75m 0s");
    // 6000000000 seconds is more than a 32-bit int holds; divided by 60 it gives 100000000
    // minutes.
    QTest::newRow("beyond int range")
        << qint64(0) << qint64(6000000000) << 1.0 << QStringLiteral("100000000m 0s");
}

void TstModels::etaFormatted() {
    QFETCH(qint64, bytesDone);
    QFETCH(qint64, totalBytes);
    QFETCH(double, bytesPerSecond);
    QFETCH(QString, text);
    QCOMPARE(progressAt(bytesDone, totalBytes, bytesPerSecond).etaFormatted(), text);
}

void TstModels::etaFormattedStaysReadableAtCrawlingSpeed_data() {
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<double>("bytesPerSecond");

    // 1 / 1e-300 is 1e300 seconds, finite but far beyond 64 bits.
    QTest::newRow("1 byte at 1e-300 B/s") << qint64(1) << 1e-300;
    QTest::newRow("largest total at 1e-10 B/s") << kInt64Max << 1e-10;
    // Dividing by the smallest double gives infinity, as does the last row, whose 9.2e18 / 1e-300
    // passes the largest double.
    QTest::newRow("1 byte at the smallest speed")
        << qint64(1) << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest total at 1e-300 B/s") << kInt64Max << 1e-300;
}

void TstModels::etaFormattedStaysReadableAtCrawlingSpeed() {
    QFETCH(qint64, totalBytes);
    QFETCH(double, bytesPerSecond);
    // Accepts 0s to 59s alone, minutes without a leading zero followed by 0s to 59s, or the two
    // dashes. A minus sign, inf or an exponent fails. The exact figure is left open.
    static const QRegularExpression readable(
        QStringLiteral("^([1-5]?\\ds|[1-9]\\d*m [1-5]?\\ds|--)$"));
    const QString text = progressAt(0, totalBytes, bytesPerSecond).etaFormatted();
    QVERIFY2(readable.match(text).hasMatch(), qPrintable(text));
}

void TstModels::formatBytes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qint64(0) << QStringLiteral("0 B");
    QTest::newRow("-5") << qint64(-5) << QStringLiteral("0 B");
    // Its negation doesn't fit a qint64, so the sign can't simply be flipped.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << QStringLiteral("0 B");
    QTest::newRow("1") << qint64(1) << QStringLiteral("1 B");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 B");
    QTest::newRow("1024") << qint64(1024) << QStringLiteral("1.0 KB");
    QTest::newRow("1280, half up") << qint64(1280) << QStringLiteral("1.3 KB");
    QTest::newRow("1536") << qint64(1536) << QStringLiteral("1.5 KB");
    // The unit is chosen before rounding.
    QTest::newRow("1048575") << qint64(1048575) << QStringLiteral("1024.0 KB");
    QTest::newRow("1 MiB") << qint64(1048576) << QStringLiteral("1.0 MB");
    QTest::newRow("1 GiB") << qint64(1073741824) << QStringLiteral("1.0 GB");
    QTest::newRow("1 TiB") << qint64(1099511627776) << QStringLiteral("1.0 TB");
    QTest::newRow("1024 TiB") << qint64(1125899906842624) << QStringLiteral("1024.0 TB");
    // (2^63 - 1) / 2^40 is a hair under 8388608 and rounds up to it.
    QTest::newRow("largest") << kInt64Max << QStringLiteral("8388608.0 TB");
}

void TstModels::formatBytes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // The namespace is spelled out because the slot of the same name would hide the function.
    QCOMPARE(kestrova::formatBytes(bytes), text);
}

// File lists stop at GB; below that they read as formatBytes does.
void TstModels::formatFileSize_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qint64(0) << QStringLiteral("0 B");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 B");
    QTest::newRow("1280, half up") << qint64(1280) << QStringLiteral("1.3 KB");
    QTest::newRow("1048575") << qint64(1048575) << QStringLiteral("1024.0 KB");
    QTest::newRow("1 GiB") << qint64(1073741824) << QStringLiteral("1.0 GB");
    // 2^40 / 2^30 is 1024, so this reads 1024.0 GB where formatBytes says 1.0 TB.
    QTest::newRow("1 TiB") << qint64(1099511627776) << QStringLiteral("1024.0 GB");
    QTest::newRow("3 TiB") << qint64(3 * 1099511627776) << QStringLiteral("3072.0 GB");
}

void TstModels::formatFileSize() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(kestrova::formatFileSize(bytes), text);
}

void TstModels::visibleText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QString replaced(QChar::ReplacementCharacter);
    const auto row = [](const char *name, const QString &text, const QString &shown) {
        QTest::newRow(name) << text << shown;
    };
    // Text that comes back as it went in, surrogate pairs and the skin tone modifier included.
    row("letters of any script and emoji", QStringLiteral("Ünï 日本 فاتورة 😀👍🏽"),
        QStringLiteral("Ünï 日本 فاتورة 😀👍🏽"));
    row("terminal escape", QStringLiteral("\x1b[2J"), replaced + QStringLiteral("[2J"));
    row("right-to-left override", QStringLiteral("a\u202Eb"), QStringLiteral("a\uFFFDb"));
    // Characters that usually show nothing of their own, each expected to become one U+FFFD
    // between a and b.
    for (const char32_t hidden : {0x00AD, 0x061C, 0x2060, 0x3164, 0xFE0F, 0xFEFF}) {
        QTest::addRow("U+%04X", uint(hidden))
            << QStringLiteral("a") + QStringView(QChar::fromUcs4(hidden)).toString() +
                   QStringLiteral("b")
            << QStringLiteral("a\uFFFDb");
    }
    // Beyond the first plane a code point takes two units and is replaced by one character.
    row("tag characters", QStringLiteral("Ann\U000E0041\U000E007F"),
        QStringLiteral("Ann") + replaced + replaced);
    row("lone high surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
        QStringLiteral("a\uFFFDb"));
    row("lone low surrogate", QStringLiteral("a") + QChar(0xDE00), QStringLiteral("a\uFFFD"));
    // Low before high does not form a pair, so each half is replaced on its own.
    row("surrogates in the wrong order", QString(QChar(0xDE00)) + QChar(0xD83D),
        replaced + replaced);
}

void TstModels::visibleText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(kestrova::visibleText(text), shown);
}

QTEST_APPLESS_MAIN(TstModels)
#include "tst_models.moc"
