// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_assembler.h"
#include "json_values.h"
#include "models.h"
#include "protocol.h"
#include "transfer_error.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>
#include <limits>
#include <vector>

using namespace kestrova;

namespace {

// Checks the wire format in both directions. Messages are JSON objects, sent as a frame of four
// big-endian length bytes and a compact payload. Encoder tests compare exact bytes; most handshake
// tests change one place in a valid handshake by JSON pointer and expect a known result or a
// refusal. Assembler tests build frames with framed() and mostly feed them in pieces through
// assemble(), which takes each frame as soon as it is complete. The handshake and announcement
// decoders refuse by returning nothing, while the assembler throws TransferError.
constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();

// The port, type and time differ from what the decoder fills in for missing keys (52526, Other,
// 0), so a default can't pass for a decoded value.
Device sender() {
    return Device{QStringLiteral("dev-1"),    QStringLiteral("Desk é"),
                  QStringLiteral("10.0.0.7"), 40000,
                  DeviceType::Phone,          1700000000000};
}

// The sizes add up to 7, the total that validHandshake() states; the decoder refuses a handshake
// in which they differ.
QList<FileMeta> twoFiles() {
    return {
        FileMeta{QStringLiteral("f1"), QStringLiteral("a.txt"), 3,
                 QStringLiteral("application/octet-stream")},
        FileMeta{QStringLiteral("f2"), QStringLiteral("b.jpg"), 4, QStringLiteral("image/jpeg")}};
}

Json validHandshake() {
    return protocol::handshakeRequestToJson(QStringLiteral("s-1"), sender(), twoFiles(), 7);
}

Json parse(const QByteArray &text) {
    return Json::parse(text.toStdString());
}

// Sets the value at a JSON pointer, or removes the key when no value is given.
Json patched(Json object, const QByteArray &pointer, const QByteArray &value) {
    const Json::json_pointer at(pointer.toStdString());
    // /senderDevice/ip splits into the parent /senderDevice and the key ip. The parent must exist,
    // as at() throws otherwise, while the assignment below adds a missing key such as /extra. An
    // empty pointer stands for the whole object, which is how a row can replace it with [].
    if (value.isEmpty())
        object.at(at.parent_pointer()).erase(at.back());
    else
        object[at] = parse(value);
    return object;
}

// Turns a request into text by field name, since == on devices looks at the id alone. The tests
// can then compare one field at a time and name the one they expect to change. The session id is
// not part of the map.
QMap<QString, QString> fieldsOf(const IncomingRequest &request) {
    const Device &d = request.senderDevice;
    QStringList files;
    for (const FileMeta &f : request.files)
        files << QStringLiteral("%1:%2:%3:%4").arg(f.id, f.name).arg(f.size).arg(f.mimeType);
    return {{QStringLiteral("id"), d.id},
            {QStringLiteral("name"), d.name},
            {QStringLiteral("ip"), d.ip},
            {QStringLiteral("port"), QString::number(d.port)},
            {QStringLiteral("deviceType"), QString::number(static_cast<int>(d.deviceType))},
            {QStringLiteral("lastSeenTimestamp"), QString::number(d.lastSeenTimestamp)},
            {QStringLiteral("files"), files.join(u',')},
            {QStringLiteral("totalBytes"), QString::number(request.totalBytes)}};
}

// Highest byte first: 300 is 0x12C and gives 00 00 01 2C.
QByteArray lengthBytes(quint32 n) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((n >> shift) & 0xFF));
    return bytes;
}

// Builds the frame without encodeFrame, so the assembler is tested apart from the encoder and can
// be given payloads that are not JSON.
QByteArray framed(const QByteArray &payload) {
    return lengthBytes(static_cast<quint32>(payload.size())) + payload;
}

QByteArray stringPayload(qsizetype totalSize) {
    // Head and tail take 6 and 2 bytes, so 300 gives 292 letters x. totalSize must be at least 8.
    const QByteArray head = R"({"p":")";
    const QByteArray tail = R"("})";
    return head + QByteArray(totalSize - head.size() - tail.size(), 'x') + tail;
}

// Hands the stream over in pieces of at most pieceSize bytes and never more than the assembler
// asks for, as a connection does.
std::vector<Json> assemble(FrameAssembler &assembler, QByteArrayView stream, qsizetype pieceSize) {
    std::vector<Json> frames;
    qsizetype at = 0;
    // Appends and takes in turn. Taking has to follow each append: bytesWanted() is 0 while a
    // complete frame waits, and the loop would then hand over nothing and never end. A stream that
    // stops inside a frame just leaves the assembler mid-frame. A TransferError from the assembler
    // passes through to the caller.
    while (at < stream.size()) {
        const qsizetype n = std::min(
            {pieceSize, static_cast<qsizetype>(assembler.bytesWanted()), stream.size() - at});
        assembler.append(stream.sliced(at, n));
        at += n;
        if (auto frame = assembler.takeFrame())
            frames.push_back(std::move(*frame));
    }
    return frames;
}

} // namespace

class TstProtocol : public QObject {
    Q_OBJECT

private slots:
    void encodeFrame_data();
    void encodeFrame();
    void handshakeRequestToJson();
    void messageEncoders_data();
    void messageEncoders();
    void roundTrip_data();
    void roundTrip();

    void handshakeFromJsonDecodesEverything();
    void handshakeFromJsonVariations_data();
    void handshakeFromJsonVariations();
    void handshakeFromJsonWithoutOptionalSenderKeys();
    void handshakeFromJsonRejects_data();
    void handshakeFromJsonRejects();

    void deviceFromAnnouncement_data();
    void deviceFromAnnouncement();
    void deviceTypeOnTheWire_data();
    void deviceTypeOnTheWire();
    void deviceTypeFromJson_data();
    void deviceTypeFromJson();
    void mimeFromExtension_data();
    void mimeFromExtension();

    void assemblerIndependentOfPieceSize_data();
    void assemblerIndependentOfPieceSize();
    void assemblerAsksForWhatIsMissing();
    void assemblerChecksLengthBeforePayload_data();
    void assemblerChecksLengthBeforePayload();
    void assemblerTakesLargestFrame();
    void assemblerRejectsPayload_data();
    void assemblerRejectsPayload();
    void assemblerSurvivesDeepNesting_data();
    void assemblerSurvivesDeepNesting();
    void assemblerDecodesWideFrames_data();
    void assemblerDecodesWideFrames();
    void assemblerLimitsNesting_data();
    void assemblerLimitsNesting();
};

void TstProtocol::encodeFrame_data() {
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("lengthHex");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("small") << QByteArray(R"({"a":1})") << QByteArray("00000007")
                           << QByteArray(R"({"a":1})");
    // The encoder drops the spaces and keeps b before a. The 20 bytes of the result are 0x14.
    QTest::newRow("compact, insertion order")
        << QByteArray(R"({ "b" : [1, 2], "a" : null })") << QByteArray("00000014")
        << QByteArray(R"({"b":[1,2],"a":null})");
    // The length counts bytes, not characters: é takes 2 and the emoji 4, which with the 8 bytes
    // around them makes 14, or 0x0e.
    QTest::newRow("raw UTF-8, length in bytes")
        << QByteArray(R"({"n":"\u00e9\ud83d\ude00"})") << QByteArray("0000000e")
        << QByteArray(R"({"n":"é😀"})");
    // Quote, backslash and control characters stay escaped, but \/ becomes a plain slash. The
    // payload is 24 bytes, or 0x18.
    QTest::newRow("escapes") << QByteArray(R"({"q":"a\"b\\c\n\u0001\/"})") << QByteArray("00000018")
                             << QByteArray(R"({"q":"a\"b\\c\n\u0001/"})");
    // Both ends of qint64 must come through digit for digit; a double would round the upper one.
    QTest::newRow("64-bit extremes")
        << QByteArray(R"({"max":9223372036854775807,"min":-9223372036854775808})")
        << QByteArray("00000036")
        << QByteArray(R"({"max":9223372036854775807,"min":-9223372036854775808})");
    // 300 needs two length bytes and 70000 three, so a wrong byte order or a dropped byte shows.
    QTest::newRow("300 bytes") << stringPayload(300) << QByteArray("0000012c")
                               << stringPayload(300);
    QTest::newRow("70000 bytes") << stringPayload(70000) << QByteArray("00011170")
                                 << stringPayload(70000);
}

void TstProtocol::encodeFrame() {
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, lengthHex);
    QFETCH(QByteArray, payload);
    QCOMPARE(protocol::encodeFrame(parse(object)), QByteArray::fromHex(lengthHex) + payload);
}

void TstProtocol::handshakeRequestToJson() {
    // Compares the full text, so key order counts as well. isTrusted is written as false, although
    // sender() sets nothing of the kind.
    QCOMPARE(protocol::encodeJson(validHandshake()),
             QByteArray(R"({"sessionId":"s-1","senderDevice":{"id":"dev-1","name":"Desk é",)"
                        R"("ip":"10.0.0.7","port":40000,"deviceType":"PHONE","isTrusted":false,)"
                        R"("lastSeenTimestamp":1700000000000},"files":[{"id":"f1","name":"a.txt",)"
                        R"("size":3,"mimeType":"application/octet-stream"},{"id":"f2",)"
                        R"("name":"b.jpg","size":4,"mimeType":"image/jpeg"}],"totalBytes":7})"));

    // An empty address is written as an empty string and no files as []. The total is written as
    // given: the encoder does not check it against the files, which are none here.
    const Device self{
        QStringLiteral("me"), QStringLiteral("PC"), QString(), 52526, DeviceType::Desktop, 0};
    QCOMPARE(protocol::encodeJson(
                 protocol::handshakeRequestToJson(QStringLiteral("s-2"), self, {}, kInt64Max)),
             QByteArray(R"({"sessionId":"s-2","senderDevice":{"id":"me","name":"PC","ip":"",)"
                        R"("port":52526,"deviceType":"DESKTOP","isTrusted":false,)"
                        R"("lastSeenTimestamp":0},"files":[],"totalBytes":9223372036854775807})"));
}

// The rows hold finished text, because the encoders differ in their arguments and one test
// function could not call them in the same way.
void TstProtocol::messageEncoders_data() {
    using namespace protocol;
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("expected");

    // The reason key is present even on a yes, as null. A refusal says Declined unless the caller
    // passes a reason, as the unanswered row does.
    QTest::newRow("accepted") << encodeJson(answerToJson(true))
                              << QByteArray(R"({"accepted":true,"reason":null})");
    QTest::newRow("declined") << encodeJson(answerToJson(false))
                              << QByteArray(R"({"accepted":false,"reason":"Declined"})");
    QTest::newRow("unanswered") << encodeJson(answerToJson(false, kUnansweredReason))
                                << QByteArray(R"({"accepted":false,"reason":"No answer in time"})");
    // The caller gives three values; the offset of 0 is added by the encoder.
    QTest::newRow("file header")
        << encodeJson(fileHeaderToJson(QStringLiteral("f1"), QStringLiteral("ü.txt"), kInt64Max))
        << QByteArray(R"({"fileId":"f1","name":"ü.txt","size":9223372036854775807,"offset":0})");
    QTest::newRow("checksum") << encodeJson(
                                     checksumToJson(QStringLiteral("f1"), QStringLiteral("ab01")))
                              << QByteArray(R"({"fileId":"f1","sha256":"ab01"})");
    QTest::newRow("matched") << encodeJson(verdictToJson(true))
                             << QByteArray(R"({"matched":true,"reason":null})");
    QTest::newRow("mismatch") << encodeJson(verdictToJson(false))
                              << QByteArray(R"({"matched":false,"reason":"SHA-256 mismatch"})");
    QTest::newRow("closing") << encodeJson(closingToJson(QStringLiteral("s-1")))
                             << QByteArray(R"({"sessionId":"s-1","success":true})");
    // Port, device type and version come from the encoder; the caller gives just id and name.
    QTest::newRow("announcement")
        << encodeJson(announcementToJson(QStringLiteral("dev-9"), QStringLiteral("Büro PC")))
        << QByteArray(R"({"deviceId":"dev-9","deviceName":"Büro PC","port":52526,)"
                      R"("deviceType":"DESKTOP","version":1})");
}

void TstProtocol::messageEncoders() {
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, expected);
    QCOMPARE(encoded, expected);
}

void TstProtocol::roundTrip_data() {
    using namespace protocol;
    QTest::addColumn<QByteArray>("frame");

    // protocol:: is needed despite the using directive, because the slot encodeFrame hides the
    // function of that name.
    QTest::newRow("handshake") << protocol::encodeFrame(validHandshake());
    QTest::newRow("declined") << protocol::encodeFrame(answerToJson(false));
    QTest::newRow("largest size") << protocol::encodeFrame(
        fileHeaderToJson(QStringLiteral("f"), QStringLiteral("日本語 \"x\".txt"), kInt64Max));
    QTest::newRow("mismatch") << protocol::encodeFrame(verdictToJson(false));
    QTest::newRow("announcement") << protocol::encodeFrame(
        announcementToJson(QStringLiteral("dev"), QStringLiteral("Tab\tName \\ 😀")));
}

void TstProtocol::roundTrip() {
    QFETCH(QByteArray, frame);
    // Skips the four length bytes, as decodeFramePayload takes the payload alone. The view points
    // into frame and copies nothing.
    const Json decoded = protocol::decodeFramePayload(QByteArrayView(frame).sliced(4));
    QCOMPARE(protocol::encodeFrame(decoded), frame);
}

void TstProtocol::handshakeFromJsonDecodesEverything() {
    const auto request = protocol::handshakeFromJson(validHandshake());
    QVERIFY(request);
    QCOMPARE(fieldsOf(*request),
             (QMap<QString, QString>{
                 {QStringLiteral("id"), QStringLiteral("dev-1")},
                 {QStringLiteral("name"), QStringLiteral("Desk é")},
                 {QStringLiteral("ip"), QStringLiteral("10.0.0.7")},
                 {QStringLiteral("port"), QStringLiteral("40000")},
                 {QStringLiteral("deviceType"), QString::number(int(DeviceType::Phone))},
                 {QStringLiteral("lastSeenTimestamp"), QStringLiteral("1700000000000")},
                 {QStringLiteral("files"),
                  QStringLiteral("f1:a.txt:3:application/octet-stream,f2:b.jpg:4:image/jpeg")},
                 {QStringLiteral("totalBytes"), QStringLiteral("7")}}));
}

// Changes the decoder tolerates: optional sender keys that are missing or null get a default, and
// fractions are cut off. Keys whose loss is refused are in the table of rejects.
void TstProtocol::handshakeFromJsonVariations_data() {
    QTest::addColumn<QByteArray>("pointer");
    QTest::addColumn<QByteArray>("value"); // empty: the key is removed
    QTest::addColumn<QString>("field");    // the one decoded field that changes, if any
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *pointer, const char *value, const char *field,
                        const QString &expected) {
        QTest::newRow(name) << QByteArray(pointer) << QByteArray(value) << QString::fromUtf8(field)
                            << expected;
    };
    const QString other = QString::number(int(DeviceType::Other));
    row("ip missing", "/senderDevice/ip", "", "ip", QString());
    row("ip null", "/senderDevice/ip", "null", "ip", QString());
    // 52526 is the default; sender() uses 40000, so the row can't pass by leaving the old port.
    row("port missing", "/senderDevice/port", "", "port", QStringLiteral("52526"));
    row("port null", "/senderDevice/port", "null", "port", QStringLiteral("52526"));
    row("port real", "/senderDevice/port", "8080.9", "port", QStringLiteral("8080"));
    row("deviceType missing", "/senderDevice/deviceType", "", "deviceType", other);
    row("deviceType null", "/senderDevice/deviceType", "null", "deviceType", other);
    row("deviceType unknown", "/senderDevice/deviceType", R"("WATCH")", "deviceType", other);
    row("deviceType mixed case", "/senderDevice/deviceType", R"("Tablet")", "deviceType",
        QString::number(int(DeviceType::Tablet)));
    row("lastSeenTimestamp missing", "/senderDevice/lastSeenTimestamp", "", "lastSeenTimestamp",
        QStringLiteral("0"));
    row("lastSeenTimestamp null", "/senderDevice/lastSeenTimestamp", "null", "lastSeenTimestamp",
        QStringLiteral("0"));
    row("lastSeenTimestamp real", "/senderDevice/lastSeenTimestamp", "12.7", "lastSeenTimestamp",
        QStringLiteral("12"));
    row("isTrusted missing", "/senderDevice/isTrusted", "", "", QString());
    row("unknown keys", "/extra", R"({"x":[1]})", "", QString());
    row("sender name with a bidirectional isolate", "/senderDevice/name", R"("a\u2066b")", "name",
        QStringLiteral("a\uFFFDb"));
    // 4.9 is cut to 4, the size the file already has, so no field changes and the sum still
    // matches the total of 7.
    row("file size real", "/files/1/size", "4.9", "", QString());
    row("totalBytes real", "/totalBytes", "7.9", "", QString());
}

void TstProtocol::handshakeFromJsonVariations() {
    QFETCH(QByteArray, pointer);
    QFETCH(QByteArray, value);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // The expectation starts from the untouched handshake and takes over the one changed field.
    auto want = fieldsOf(*protocol::handshakeFromJson(validHandshake()));
    if (!field.isEmpty())
        want[field] = expected;
    const auto request = protocol::handshakeFromJson(patched(validHandshake(), pointer, value));
    QVERIFY(request);
    const auto got = fieldsOf(*request);
    // Compares the unchanged fields too, so a patch that spills over into another field fails.
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QCOMPARE(got.value(it.key()), it.value());
}

// Removes the optional keys together, to show that no default depends on another of them being
// present. id and name stay, as they are required.
void TstProtocol::handshakeFromJsonWithoutOptionalSenderKeys() {
    Json handshake = validHandshake();
    for (const char *key : {"ip", "port", "deviceType", "lastSeenTimestamp", "isTrusted"})
        handshake["senderDevice"].erase(key);
    const auto request = protocol::handshakeFromJson(handshake);
    QVERIFY(request);
    const Device &d = request->senderDevice;
    QCOMPARE(d.id, QStringLiteral("dev-1"));
    QCOMPARE(d.ip, QString());
    QCOMPARE(d.port, qint64(52526));
    QVERIFY(d.deviceType == DeviceType::Other);
    QCOMPARE(d.lastSeenTimestamp, qint64(0));
}

// Each row changes one place in an otherwise valid handshake, so a refusal can be traced to that
// place. Missing, null and wrong type are separate rows because a decoder can go wrong on them
// separately.
void TstProtocol::handshakeFromJsonRejects_data() {
    QTest::addColumn<QByteArray>("pointer");
    QTest::addColumn<QByteArray>("value"); // empty: the key is removed

    const auto row = [](const char *name, const char *pointer, const char *value) {
        QTest::newRow(name) << QByteArray(pointer) << QByteArray(value);
    };
    // The empty pointer replaces the whole handshake.
    row("not an object", "", "[]");
    row("sessionId missing", "/sessionId", "");
    row("sessionId null", "/sessionId", "null");
    row("sessionId number", "/sessionId", "1");
    row("senderDevice missing", "/senderDevice", "");
    row("senderDevice null", "/senderDevice", "null");
    row("senderDevice array", "/senderDevice", "[]");
    row("senderDevice text", "/senderDevice", R"("dev-1")");
    row("sender id missing", "/senderDevice/id", "");
    row("sender id null", "/senderDevice/id", "null");
    row("sender id number", "/senderDevice/id", "7");
    row("sender name missing", "/senderDevice/name", "");
    row("sender name bool", "/senderDevice/name", "false");
    row("sender ip number", "/senderDevice/ip", "10");
    row("sender port text", "/senderDevice/port", R"("52526")");
    row("sender port bool", "/senderDevice/port", "true");
    // 1e300 is a valid JSON number that no qint64 can hold.
    row("sender port beyond 64 bits", "/senderDevice/port", "1e300");
    row("sender deviceType number", "/senderDevice/deviceType", "2");
    row("sender deviceType object", "/senderDevice/deviceType", "{}");
    row("sender lastSeenTimestamp text", "/senderDevice/lastSeenTimestamp", R"("0")");
    row("sender lastSeenTimestamp 2^63", "/senderDevice/lastSeenTimestamp", "9223372036854775808");
    row("files missing", "/files", "");
    row("files null", "/files", "null");
    row("files object", "/files", "{}");
    row("files text", "/files", R"("a.txt")");
    row("file entry text", "/files/0", R"("a.txt")");
    row("file entry null", "/files/0", "null");
    row("file entry array", "/files/1", "[]");
    row("file id number", "/files/0/id", "1");
    row("file name missing", "/files/0/name", "");
    row("file mimeType missing", "/files/1/mimeType", "");
    row("file mimeType null", "/files/1/mimeType", "null");
    row("file size text", "/files/0/size", R"("3")");
    row("file size 2^63", "/files/0/size", "9223372036854775808");
    // Too large even for an unsigned 64-bit integer, so the parser turns it into a double; the
    // range check has to cover that kind as well.
    row("file size 2^64", "/files/0/size", "18446744073709551616");
    row("totalBytes missing", "/totalBytes", "");
    row("totalBytes null", "/totalBytes", "null");
    row("totalBytes text", "/totalBytes", R"("7")");
    row("totalBytes bool", "/totalBytes", "true");
    row("totalBytes 2^63", "/totalBytes", "9223372036854775808");
    row("totalBytes 1e19", "/totalBytes", "1e19");
    row("totalBytes -1e19", "/totalBytes", "-1e19");
    // The files add up to 7, so a total of 0 or of the largest qint64 is refused, as is 7 with no
    // files.
    row("totalBytes less than the files", "/totalBytes", "0");
    row("totalBytes more than the files", "/totalBytes", "9223372036854775807");
    row("no files, a total of 7", "/files", "[]");
    row("file size negative", "/files/0/size", "-3");
}

void TstProtocol::handshakeFromJsonRejects() {
    QFETCH(QByteArray, pointer);
    QFETCH(QByteArray, value);
    const Json handshake = patched(validHandshake(), pointer, value);
    const auto request = protocol::handshakeFromJson(handshake);
    QVERIFY2(!request, protocol::encodeJson(handshake).constData());
}

void TstProtocol::deviceFromAnnouncement_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<int>("deviceType");

    // Fills the columns for a good row; the id is dev-9 in each of them and is checked in the test
    // itself.
    const auto accepted = [](const char *row, const QByteArray &json, const QString &name,
                             qint64 port, DeviceType type) {
        QTest::newRow(row) << json << true << name << port << int(type);
    };
    // The last three values are fillers: the test returns before it looks at them.
    const auto rejected = [](const char *row, const char *json) {
        QTest::newRow(row) << QByteArray(json) << false << QString() << qint64(0) << 0;
    };
    accepted("own announcement",
             protocol::encodeJson(
                 protocol::announcementToJson(QStringLiteral("dev-9"), QStringLiteral("Büro PC"))),
             QStringLiteral("Büro PC"), 52526, DeviceType::Desktop);
    accepted("deviceType missing", R"({"deviceId":"dev-9","deviceName":"N","port":1})",
             QStringLiteral("N"), 1, DeviceType::Other);
    accepted("deviceType null",
             R"({"deviceId":"dev-9","deviceName":"N","port":1,"deviceType":null})",
             QStringLiteral("N"), 1, DeviceType::Other);
    accepted("deviceType lower case",
             R"({"deviceId":"dev-9","deviceName":"N","port":1,"deviceType":"phone"})",
             QStringLiteral("N"), 1, DeviceType::Phone);
    accepted("port real", R"({"deviceId":"dev-9","deviceName":"N","port":52526.9})",
             QStringLiteral("N"), 52526, DeviceType::Other);
    accepted("version of another type",
             R"({"deviceId":"dev-9","deviceName":"N","port":1,"version":"two"})",
             QStringLiteral("N"), 1, DeviceType::Other);

    // Names are shown as they are: nothing hidden reorders or hides them, none is endless.
    const auto named = [&](const char *row, const QString &name, const QString &shown) {
        // Goes through the encoder, so special characters in the name reach the decoder as proper
        // JSON.
        accepted(row,
                 protocol::encodeJson(
                     Json{{"deviceId", "dev-9"}, {"deviceName", name.toStdString()}, {"port", 1}}),
                 shown, 1, DeviceType::Other);
    };
    named("name with a right-to-left override", "Ann\u202Egnp.exe", "Ann\uFFFDgnp.exe");
    named("name with a zero-width joiner", "a\u200Db", "a\uFFFDb");
    named("name of 64 characters", QString(64, u'n'), QString(64, u'n'));
    // 63 letters and the ellipsis make 64, the longest name shown.
    named("name of 5000000 characters", QString(5000000, u'n'), QString(63, u'n') + u'\u2026');
    // The name has 2 + 40 * 2 = 82 UTF-16 units. Keeping 63 would cut the 31st emoji in half,
    // since 2 + 30 * 2 = 62, so the name ends after 30 of them.
    named("name elided between the halves of a character",
          QString(2, u'n') + QStringLiteral("😀").repeated(40),
          QString(2, u'n') + QStringLiteral("😀").repeated(30) + u'\u2026');

    // Unlike in a handshake, the port has no default here: missing and null are both refused.
    rejected("port missing", R"({"deviceId":"dev-9","deviceName":"N","deviceType":"DESKTOP"})");
    rejected("port null", R"({"deviceId":"dev-9","deviceName":"N","port":null})");
    rejected("port text", R"({"deviceId":"dev-9","deviceName":"N","port":"52526"})");
    rejected("port beyond 64 bits", R"({"deviceId":"dev-9","deviceName":"N","port":1e40})");
    rejected("deviceId missing", R"({"deviceName":"N","port":1})");
    // An empty id is refused like a missing one, since the id is what tells devices apart.
    rejected("deviceId empty", R"({"deviceId":"","deviceName":"N","port":1})");
    rejected("deviceId number", R"({"deviceId":9,"deviceName":"N","port":1})");
    rejected("deviceName null", R"({"deviceId":"dev-9","deviceName":null,"port":1})");
    rejected("deviceName object", R"({"deviceId":"dev-9","deviceName":{},"port":1})");
    rejected("deviceType number",
             R"({"deviceId":"dev-9","deviceName":"N","port":1,"deviceType":3})");
    rejected("array", "[]");
    rejected("text", R"("dev-9")");
}

void TstProtocol::deviceFromAnnouncement() {
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(qint64, port);
    QFETCH(int, deviceType);

    // The decoder stamps the device with the current time, so the clock is read on both sides of
    // the call and the stamp must lie between. Both ends are allowed, as the call may take less
    // than a millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto device =
        protocol::deviceFromAnnouncement(parse(json), QStringLiteral("192.168.1.9"));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(device.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(device->id, QStringLiteral("dev-9"));
    QCOMPARE(device->name, name);
    QCOMPARE(device->ip, QStringLiteral("192.168.1.9"));
    QCOMPARE(device->port, port);
    QCOMPARE(int(device->deviceType), deviceType);
    QVERIFY(device->lastSeenTimestamp >= before && device->lastSeenTimestamp <= after);
}

// The numbers are written out and not taken from the enum; otherwise moving an entry would move
// the expectation with it.
void TstProtocol::deviceTypeOnTheWire_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("wire");

    // Views pick icons by position, so the order is checked along with the names.
    QTest::newRow("phone") << 0 << QStringLiteral("PHONE");
    QTest::newRow("tablet") << 1 << QStringLiteral("TABLET");
    QTest::newRow("desktop") << 2 << QStringLiteral("DESKTOP");
    QTest::newRow("server") << 3 << QStringLiteral("SERVER");
    QTest::newRow("other") << 4 << QStringLiteral("OTHER");
}

void TstProtocol::deviceTypeOnTheWire() {
    QFETCH(int, position);
    QFETCH(QString, wire);
    const auto type = static_cast<DeviceType>(position);
    QCOMPARE(protocol::deviceTypeToJson(type), wire);
    QVERIFY(protocol::deviceTypeFromJson(wire) == type);
}

void TstProtocol::deviceTypeFromJson_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("deviceType");

    QTest::newRow("Tablet") << QStringLiteral("Tablet") << int(DeviceType::Tablet);
    QTest::newRow("phone") << QStringLiteral("phone") << int(DeviceType::Phone);
    QTest::newRow("dEsKtOp") << QStringLiteral("dEsKtOp") << int(DeviceType::Desktop);
    QTest::newRow("server") << QStringLiteral("server") << int(DeviceType::Server);
    QTest::newRow("watch") << QStringLiteral("watch") << int(DeviceType::Other);
    QTest::newRow("other") << QStringLiteral("other") << int(DeviceType::Other);
    QTest::newRow("empty") << QString() << int(DeviceType::Other);
    // Case is ignored but blanks are not trimmed, so this is an unknown word.
    QTest::newRow("padded") << QStringLiteral(" PHONE") << int(DeviceType::Other);
}

void TstProtocol::deviceTypeFromJson() {
    QFETCH(QString, text);
    QFETCH(int, deviceType);
    QCOMPARE(int(protocol::deviceTypeFromJson(text)), deviceType);
}

void TstProtocol::mimeFromExtension_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mimeType");

    const QString octets = QStringLiteral("application/octet-stream");
    // Uses the file name as the row's name too, which is why the empty name has its own row at the
    // end.
    const auto row = [](const char *fileName, const QString &mimeType) {
        QTest::newRow(fileName) << QString::fromUtf8(fileName) << mimeType;
    };
    row("PHOTO.JPG", QStringLiteral("image/jpeg"));
    row("a.jpeg", QStringLiteral("image/jpeg"));
    row("a.png", QStringLiteral("image/png"));
    row("a.webp", QStringLiteral("image/webp"));
    row("a.gif", QStringLiteral("image/gif"));
    row("a.mp4", QStringLiteral("video/mp4"));
    row("a.mkv", QStringLiteral("video/x-matroska"));
    row("a.mp3", QStringLiteral("audio/mpeg"));
    row("a.pdf", QStringLiteral("application/pdf"));
    row("a.zip", QStringLiteral("application/zip"));
    row("a.apk", QStringLiteral("application/vnd.android.package-archive"));
    // The part after the last dot decides, in upper or lower case; backslashes in the path do no
    // harm.
    row("C:\\Users\\me\\Song.Mp3", QStringLiteral("audio/mpeg"));
    // Without a dot the whole name is taken as the extension, so pdf has a type while README,
    // further down, gets the fallback.
    row("pdf", QStringLiteral("application/pdf"));
    row(".png", QStringLiteral("image/png"));
    row("archive.tar.gz", octets);
    row("README", octets);
    row("notes.txt", octets);
    // Nothing follows the last dot, here and in photo.jpg., so the earlier jpg doesn't count.
    row("photo.", octets);
    row("photo.jpg.", octets);
    // The dot is in the folder's name, so it must not make notes a picture.
    row("dir.jpg/notes", octets);
    QTest::newRow("empty") << QString() << octets;
}

void TstProtocol::mimeFromExtension() {
    QFETCH(QString, fileName);
    QFETCH(QString, mimeType);
    QCOMPARE(protocol::mimeFromExtension(fileName), mimeType);
}

void TstProtocol::assemblerIndependentOfPieceSize_data() {
    QTest::addColumn<qsizetype>("pieceSize");

    // Pieces of 1 to 3 bytes split the length itself, 4 fits it exactly, and larger ones are cut
    // off at its end by assemble() and then split the longer payloads.
    for (const qsizetype size : {1, 2, 3, 4, 5, 7, 64, 4096})
        QTest::addRow("%lld bytes", static_cast<long long>(size)) << size;
    // No limit of its own, so bytesWanted() sets the pieces: the length in one, the payload in the
    // next.
    QTest::newRow("all at once") << std::numeric_limits<qsizetype>::max();
}

void TstProtocol::assemblerIndependentOfPieceSize() {
    QFETCH(qsizetype, pieceSize);
    // Written the way the encoder writes them, since they are compared with re-encoded frames.
    // Small and large ones follow each other, so bytes left over from one frame would spoil the
    // next.
    const QList<QByteArray> payloads{R"({"a":1})",
                                     "{}",
                                     R"({"n":"é😀","list":[1,{"b":null}]})",
                                     stringPayload(300),
                                     stringPayload(70000),
                                     R"({"z":true})"};
    QByteArray stream;
    for (const QByteArray &payload : payloads)
        stream += framed(payload);

    FrameAssembler assembler;
    const std::vector<Json> frames = assemble(assembler, stream, pieceSize);
    QCOMPARE(frames.size(), size_t(payloads.size()));
    for (size_t i = 0; i < frames.size(); ++i)
        QCOMPARE(protocol::encodeJson(frames[i]), payloads[qsizetype(i)]);
    QVERIFY(!assembler.isMidFrame());
}

void TstProtocol::assemblerAsksForWhatIsMissing() {
    const QByteArray frame = framed(R"({"a":1})");
    FrameAssembler assembler;
    QCOMPARE(assembler.bytesWanted(), 4);
    QVERIFY(!assembler.isMidFrame());

    // Half of the length: two more bytes are wanted and no frame can be taken.
    assembler.append(QByteArrayView(frame).first(2));
    QCOMPARE(assembler.bytesWanted(), 2);
    QVERIFY(assembler.isMidFrame());
    QVERIFY(!assembler.takeFrame());

    // With the length complete, the assembler can ask for the payload, 7 bytes.
    assembler.append(QByteArrayView(frame).sliced(2, 2));
    QCOMPARE(assembler.bytesWanted(), 7);
    assembler.append(QByteArrayView(frame).sliced(4, 6));
    QCOMPARE(assembler.bytesWanted(), 1);
    QVERIFY(!assembler.takeFrame());

    // The payload is complete: nothing more is wanted until the frame is taken.
    assembler.append(QByteArrayView(frame).sliced(10));
    QCOMPARE(assembler.bytesWanted(), 0);
    const auto object = assembler.takeFrame();
    QVERIFY(object);
    QCOMPARE(protocol::encodeJson(*object), QByteArray(R"({"a":1})"));
    // Taking the frame starts the assembler over: it wants a new length and doesn't give the same
    // frame out a second time.
    QCOMPARE(assembler.bytesWanted(), 4);
    QVERIFY(!assembler.isMidFrame());
    QVERIFY(!assembler.takeFrame());
}

void TstProtocol::assemblerChecksLengthBeforePayload_data() {
    QTest::addColumn<QByteArray>("lengthHex");
    QTest::addColumn<qint64>("accepted"); // payload length, or -1 when rejected

    QTest::newRow("1") << QByteArray("00000001") << qint64(1);
    // 0x00a00000 is 10 * 1024 * 1024, the largest length taken; one more is refused.
    QTest::newRow("10 MiB") << QByteArray("00a00000") << qint64(10485760);
    QTest::newRow("10 MiB + 1") << QByteArray("00a00001") << qint64(-1);
    QTest::newRow("0") << QByteArray("00000000") << qint64(-1);
    // Has the top bit set: negative as a signed number and over 2^31 as an unsigned one. It is
    // refused either way.
    QTest::newRow("negative") << QByteArray("80000001") << qint64(-1);
    QTest::newRow("-1") << QByteArray("ffffffff") << qint64(-1);
    QTest::newRow("2^31 - 1") << QByteArray("7fffffff") << qint64(-1);
}

void TstProtocol::assemblerChecksLengthBeforePayload() {
    QFETCH(QByteArray, lengthHex);
    QFETCH(qint64, accepted);
    const QByteArray bytes = QByteArray::fromHex(lengthHex);

    FrameAssembler assembler;
    // Three of four bytes decide nothing yet. They are fed outside the try, so an early exception
    // isn't taken for the expected one.
    for (qsizetype i = 0; i < 3; ++i)
        assembler.append(QByteArrayView(bytes).sliced(i, 1));
    if (accepted > 0) {
        assembler.append(QByteArrayView(bytes).sliced(3, 1));
        QCOMPARE(assembler.bytesWanted(), accepted);
        return;
    }
    try {
        // The fourth byte itself has to throw. No payload byte has been handed over, so a bad
        // length is caught before memory or time goes into its payload.
        assembler.append(QByteArrayView(bytes).sliced(3, 1));
        QFAIL(qPrintable(QStringLiteral("accepted, now wants %1").arg(assembler.bytesWanted())));
    } catch (const TransferError &error) {
        QCOMPARE(error.text(), QStringLiteral("Format error: Invalid frame length"));
    }
}

void TstProtocol::assemblerTakesLargestFrame() {
    const QByteArray payload = stringPayload(protocol::kMaxFrameLength);
    FrameAssembler assembler;
    const std::vector<Json> frames = assemble(assembler, framed(payload), 1 << 16);
    QCOMPARE(frames.size(), size_t(1));
    // get_ref looks at the string in place, without copying some 10 MiB. The 8 bytes subtracted
    // are the ones stringPayload() puts around the letters.
    QCOMPARE(frames[0]["p"].get_ref<const std::string &>().size(),
             size_t(protocol::kMaxFrameLength - 8));
}

void TstProtocol::assemblerRejectsPayload_data() {
    QTest::addColumn<QByteArray>("payload");

    // Valid JSON, but a frame has to hold an object; the same goes for the next three rows.
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("string") << QByteArray(R"("text")");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("truncated") << QByteArray(R"({"a":)");
    // The length covers the extra byte, so the payload must be one object and nothing more.
    QTest::newRow("trailing bytes") << QByteArray(R"({"a":1}x)");
    QTest::newRow("two objects") << QByteArray(R"({"a":1}{"b":2})");
    QTest::newRow("single quotes") << QByteArray("{'a':1}");
    QTest::newRow("byte FF") << QByteArray("{\"a\":\"\xff\"}");
    // C0 AF encodes a slash in two bytes where UTF-8 allows just the one-byte form.
    QTest::newRow("overlong slash") << QByteArray("{\"a\":\"\xc0\xaf\"}");
    // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 doesn't allow.
    QTest::newRow("encoded surrogate") << QByteArray("{\"a\":\"\xed\xa0\x80\"}");
    // E2 starts a sequence of three bytes, but a quote follows the second.
    QTest::newRow("cut sequence") << QByteArray("{\"a\":\"\xe2\x82\"}");
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("{\"a\":\"\xf4\x90\x80\x80\"}");
    QTest::newRow("escaped lone surrogate") << QByteArray(R"({"a":"\ud800"})");
    QTest::newRow("non-UTF-8 key") << QByteArray("{\"\xe9\":1}");
}

void TstProtocol::assemblerRejectsPayload() {
    QFETCH(QByteArray, payload);
    FrameAssembler assembler;
    try {
        const std::vector<Json> frames = assemble(assembler, framed(payload), 4096);
        QFAIL(qPrintable(QStringLiteral("accepted %1 frame(s)").arg(frames.size())));
    } catch (const TransferError &error) {
        QVERIFY(error.kind() == TransferError::Kind::Format);
        QVERIFY2(error.text().startsWith(QStringLiteral("Format error: ")),
                 qPrintable(error.text()));
    }
}

void TstProtocol::assemblerSurvivesDeepNesting_data() {
    QTest::addColumn<QByteArray>("payload");

    // Puts depth arrays inside one object. Without closed the brackets stay open, so the text
    // turns invalid at its deepest point.
    const auto nested = [](qsizetype depth, bool closed) {
        return "{\"a\":" + QByteArray(depth, '[') + QByteArray(closed ? depth : 0, ']') + '}';
    };
    QTest::newRow("5000 arrays") << nested(5000, true);
    QTest::newRow("100000 arrays") << nested(100000, true);
    QTest::newRow("100000 arrays, unclosed") << nested(100000, false);
    QByteArray objects;
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    objects += "1" + QByteArray(100000, '}');
    QTest::newRow("100000 objects") << objects;
    // The deepest a peer can send within one frame.
    const qsizetype deepest = (protocol::kMaxFrameLength - 6) / 2;
    // The object around the arrays takes 6 bytes and each level 2, one bracket on either side,
    // which is where the 6 and the division by 2 come from.
    QTest::newRow("largest frame of arrays") << nested(deepest, true);
}

// Wide frames decode whole: many small values, however many, are no reason to refuse a frame.
void TstProtocol::assemblerDecodesWideFrames_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<qsizetype>("elements");

    // Starts from one element and adds count - 1 more after commas, so count has to be at least 1.
    const auto listOf = [](const QByteArray &element, qsizetype count) {
        QByteArray list = element;
        for (qsizetype i = 1; i < count; ++i)
            list += ',' + element;
        return "{\"a\":[" + list + "]}";
    };
    // Depth stays small here: the limit on nesting must count open levels, not the arrays and
    // objects met so far.
    QTest::newRow("200000 empty objects") << listOf("{}", 200000) << qsizetype(200000);
    QTest::newRow("200000 empty arrays") << listOf("[]", 200000) << qsizetype(200000);
    QTest::newRow("100000 objects holding one array")
        << listOf(R"({"x":[1]})", 100000) << qsizetype(100000);
}

void TstProtocol::assemblerDecodesWideFrames() {
    QFETCH(QByteArray, payload);
    QFETCH(qsizetype, elements);
    FrameAssembler assembler;
    const std::vector<Json> frames = assemble(assembler, framed(payload), 1 << 20);
    QCOMPARE(frames.size(), size_t(1));
    QCOMPARE(frames.front()["a"].size(), size_t(elements));
    QCOMPARE(protocol::encodeJson(frames.front()), payload);
}

void TstProtocol::assemblerSurvivesDeepNesting() {
    QFETCH(QByteArray, payload);
    FrameAssembler assembler;
    // Either outcome is fine; the process must survive the parse and the clean-up.
    try {
        // The frames live just for this expression, so the parse and the destruction both happen
        // inside the try.
        QCOMPARE(assemble(assembler, framed(payload), 1 << 20).size(), size_t(1));
    } catch (const TransferError &error) {
        QVERIFY(error.kind() == TransferError::Kind::Format);
    }
}

void TstProtocol::assemblerLimitsNesting_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");

    // levels counts the frame's own object.
    const auto arrays = [](int levels, const QByteArray &inner) {
        // The object is one level, so levels - 1 arrays go inside it: 3 levels around a 1 give
        // {"a":[[1]]}.
        return "{\"a\":" + QByteArray(levels - 1, '[') + inner + QByteArray(levels - 1, ']') + '}';
    };
    const auto objects = [](int levels) {
        // Here each object is a level: 2 give {"a":{"a":1}}.
        QByteArray payload;
        for (int i = 0; i < levels; ++i)
            payload += "{\"a\":";
        return payload + "1" + QByteArray(levels, '}');
    };
    // The rows are built from the constant, so they keep testing the edge, limit and limit + 1,
    // when it changes.
    const int limit = protocol::kMaxNesting;
    QTest::newRow("handshake") << protocol::encodeJson(validHandshake()) << true;
    QTest::newRow("arrays at the limit") << arrays(limit, "1") << true;
    // An empty array uses up a level like a full one, and the limit itself is still allowed.
    QTest::newRow("empty array at the limit") << arrays(limit, "") << true;
    QTest::newRow("arrays beyond the limit") << arrays(limit + 1, "") << false;
    QTest::newRow("objects at the limit") << objects(limit) << true;
    QTest::newRow("objects beyond the limit") << objects(limit + 1) << false;
    // A receiver's verdict whose reason the sender would write out level by level.
    QTest::newRow("verdict reason 100000 deep")
        << "{\"matched\":false,\"reason\":" + QByteArray(100000, '[') + QByteArray(100000, ']') +
               '}'
        << false;
}

void TstProtocol::assemblerLimitsNesting() {
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    FrameAssembler assembler;
    try {
        QCOMPARE(assemble(assembler, framed(payload), 4096).size(), size_t(1));
        QVERIFY(accepted);
    } catch (const TransferError &error) {
        QVERIFY2(!accepted, qPrintable(error.text()));
        // The exact text tells this refusal from one over bad JSON, which would also be a
        // TransferError.
        QCOMPARE(error.text(), QStringLiteral("Format error: Frame is nested too deeply"));
    }
}

QTEST_APPLESS_MAIN(TstProtocol)
#include "tst_protocol.moc"
