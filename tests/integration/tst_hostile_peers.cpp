// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_peer.h"
#include "transfer_server.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Seven bytes long. The tables below spell that number out, in sizes such as 7 and 8 and in "the
// request offered 7", so a body of another length needs them changed too.
const QByteArray kBody = "hostile";
const QString kBadHandshake = QStringLiteral("Format error: Bad handshake");
const QString kLengthError = QStringLiteral("Format error: Invalid frame length");
const QString kNotJson = QStringLiteral("Format error: Frame is not valid UTF-8 JSON");
const QString kTooDeep = QStringLiteral("Format error: Frame is nested too deeply");
const QString kMismatch = QStringLiteral("State error: Integrity check failed for a.txt");

// Takes the name as the reason shows it, not as it was sent: each character that is refused
// appears there as U+FFFD.
QString cannotStore(const QString &shown) {
    return QStringLiteral("Format error: Cannot store a file named \"%1\"").arg(shown);
}

QByteArray frame(const Json &object) {
    return protocol::encodeFrame(object);
}

// A frame around any payload, valid or not.
QByteArray rawFrame(const QByteArray &payload) {
    // May stay uninitialized, since the next line writes all four bytes. A payload of 7 bytes gets
    // the prefix 00 00 00 07.
    QByteArray length(4, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), length.data());
    return length + payload;
}

// The digest is of the content given, so it is right by construction. Rows that need a wrong one
// build their own frame.
QByteArray checksumOf(const QByteArray &content) {
    return frame(protocol::checksumToJson(QStringLiteral("file-0"),
                                          QString::fromLatin1(Sha256::hexOf(content))));
}

// A header with the given "name" value (any JSON, or none at all) and size, the bytes and
// their checksum.
QByteArray fileNamed(const std::optional<Json> &name, const QByteArray &content = kBody) {
    // An absent name leaves the key out altogether, which is a different case from a name of JSON
    // null.
    Json header{{"fileId", "file-0"}};
    if (name)
        header["name"] = *name;
    header["size"] = content.size();
    return frame(header) + content + checksumOf(content);
}

QByteArray closing() {
    return frame(protocol::closingToJson(QStringLiteral("s")));
}

// Returned as JSON and not as a frame, so that a row can spoil a single field of a valid handshake
// before encoding it.
Json handshakeJson() {
    return handshakeFor({{QStringLiteral("a.txt"), kBody}});
}

QByteArray handshake() {
    return frame(handshakeJson());
}

// For example, "[" and "]" with nothing inside and depth 3 give "[[[]]]". Joining text reaches
// depths for which no JSON value has to be built.
QByteArray nested(const QByteArray &open, const QByteArray &inner, const QByteArray &close,
                  int depth) {
    return open.repeated(depth) + inner + close.repeated(depth);
}

// A receive server, accepting every request, whose download folder lies four folders below a
// session root inside the scratch folder: a name that climbs out of the download folder lands
// where the test looks.
class HostileFixture {
public:
    explicit HostileFixture(const QString &scratch)
        : m_root(scratch + QStringLiteral("/session-XXXXXX"))
        , m_server(0) {
        // The folder must exist from the start, because expectedEntries() lists all four levels
        // even when nothing is stored.
        QDir().mkpath(folder());
        qunsetenv("USERPROFILE");
        // The home lies inside the session root too, so a file placed by way of the home folder
        // would also show up in everything(). The variable holds for the whole process until the
        // next fixture sets it.
        qputenv("HOME", QDir(m_root.path()).filePath(QStringLiteral("home/user")).toUtf8());
        m_server.setDownloadTarget([this] { return DownloadTarget{folder(), QString()}; });
        // A session exists only once a peer has connected, so its signals are hooked up here, as
        // it starts. With the server as context, the connections end when the server is destroyed.
        QObject::connect(
            &m_server, &TransferServer::sessionStarted, &m_server, [this](ReceiveSession *session) {
                QObject::connect(session, &ReceiveSession::requested, &m_server,
                                 [this](const IncomingRequest &, const IncomingReply &reply) {
                                     // Counted before the answer, so a request is on record as
                                     // soon as the server asks about it.
                                     ++requests;
                                     reply.answer(true);
                                 });
                QObject::connect(
                    session, &ReceiveSession::completed, &m_server,
                    [this](const TransferComplete &complete) { completes.append(complete); });
            });
    }

    bool start() { return m_server.start(); }
    quint16 port() const { return m_server.serverPort(); }
    // Four levels below the root: "../../../../../x" would pass Kestrova, Downloads, user, home
    // and the root, and land in the scratch folder, where everything() lists it as "../x".
    QString folder() const {
        return QDir(m_root.path()).filePath(QStringLiteral("home/user/Downloads/Kestrova"));
    }

    // Everything in the scratch folder, hidden entries included, relative to the session root:
    // what escaped the root starts with "../".
    QStringList everything(const QString &scratch) const {
        QStringList entries;
        // Hidden entries are included so that an unfinished file, whose name starts with a dot,
        // can't go unnoticed.
        QDirIterator it(scratch,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The session root itself lies in the scratch folder and comes out as ".", which the
            // next line leaves out.
            const QString entry = QDir(m_root.path()).relativeFilePath(it.next());
            if (entry != QLatin1String("."))
                entries.append(entry);
        }
        // The iterator promises no order. expectedEntries() sorts in the same way, so the two
        // lists can be compared directly.
        entries.sort();
        return entries;
    }

    // The session root's folders, and the given files inside the download folder.
    static QStringList expectedEntries(const QStringList &stored) {
        QStringList entries{"home", "home/user", "home/user/Downloads",
                            "home/user/Downloads/Kestrova"};
        for (const QString &name : stored)
            entries.append(QStringLiteral("home/user/Downloads/Kestrova/") + name);
        entries.sort();
        return entries;
    }

    // The marker for a file that can't be opened keeps it apart from an empty one.
    QByteArray content(const QString &name) const {
        QFile file(QDir(folder()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    int requests = 0;
    QList<TransferComplete> completes;

private:
    // Declared before the server, hence destroyed after it: the folder is removed once the server
    // is gone.
    QTemporaryDir m_root;
    TransferServer m_server;
};

// A size of 0 or less sends everything in one go. Otherwise the last piece may be shorter: 8 bytes
// in pieces of 3 go out as 3, 3 and 2.
void sendInPieces(TestPeer &peer, const QByteArray &bytes, int pieceSize) {
    if (pieceSize <= 0)
        return peer.sendRaw(bytes);
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        peer.sendRaw(bytes.mid(at, pieceSize));
        // The server takes each piece off the socket as a read of its own.
        QCoreApplication::processEvents();
    }
}

} // namespace

// A single test plays every row of a large table against a fresh server: it sends the row's bytes,
// then checks the reported reason, the files on disk and that the same server still takes a normal
// delivery. The private helpers only fill the table, by theme, and each row must supply the five
// columns in the order hostileSession_data() declares.
class TstHostilePeers : public QObject {
    Q_OBJECT

private slots:
    void hostileSession_data();
    void hostileSession();

private:
    // Not static like the other helpers, because the row with the absolute name needs the path of
    // the scratch folder.
    void addNameRows() const;
    static void addFrameRows();
    static void addWrongTypeRows();
    static void addSizeAndDigestRows();

    // Shared by all rows. Each fixture makes its own session root inside and removes it
    // afterwards, so that the next row's listing starts clear of it.
    QTemporaryDir m_scratch;
};

// Each row: what the peer sends first, what it sends once accepted (nothing: it waits for no
// answer), in pieces of how many bytes (0: at once); the reason the session must report
// (empty: success), and the files it must leave, by name with their content.
void TstHostilePeers::hostileSession_data() {
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("afterAnswer");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QVariantMap>("stored");
    addNameRows();
    addFrameRows();
    addWrongTypeRows();
    addSizeAndDigestRows();
}

void TstHostilePeers::addNameRows() const {
    const auto stored = [](const QString &name) {
        return QVariantMap{{name, kBody}};
    };
    // The name is offered in the handshake and named again by the file's header; a name that
    // can't be stored as it reads fails the request before anyone is asked about it.
    const auto named = [&](const char *row, const Json &name, const QString &reason,
                           const QString &storedName = {}) {
        Json offer = handshakeJson();
        offer["files"][0]["name"] = name;
        // With a reason expected, nothing is left for after the answer, and the test then doesn't
        // wait for an acceptance that would not come.
        QTest::newRow(row) << frame(offer)
                           << (reason.isEmpty() ? fileNamed(name) + closing() : QByteArray()) << 0
                           << reason << (storedName.isEmpty() ? QVariantMap() : stored(storedName));
    };
    // For names that are accepted, possibly reduced: storedName is what must be on disk, while the
    // handshake and the header both carry the full name.
    const auto kept = [&](const char *row, const Json &name, const QString &storedName) {
        named(row, name, {}, storedName);
    };

    named("name ..", "..", cannotStore(".."));
    named("name .", ".", cannotStore("."));
    named("name empty", "", cannotStore(""));
    // Only the part after the last separator is kept, so the folders before it never come into
    // play.
    kept("name a/../../b", "a/../../b", "b");
    kept("name ../../../../../x", "../../../../../x", "x");
    // Points into the scratch folder on purpose: if the path were followed as it stands, the file
    // would appear in the listing as "../abs.txt".
    kept("absolute name", (m_scratch.path() + "/abs.txt").toStdString(), "abs.txt");
    // Stands outside the platform conditions: a backslash separates folders on every system, so
    // only "x" remains.
    kept("UNC name", "\\\\server\\share\\x", "x");
    // The text is not percent-decoded, so it holds no separator and is stored as it reads.
    kept("percent-encoded climb stays text", "%2e%2e%2fx", "%2e%2e%2fx");
    kept("division slash is not a separator", "..\u2215x", "..\u2215x");
#ifdef Q_OS_WIN
    // A ':' would open a stream of the file "C", and Windows holds no '<' or '>' in a name.
    named("drive-relative name", "C:evil.txt", cannotStore("C:evil.txt"));
    named("markup name", "<img src=x>.txt", cannotStore("<img src=x>.txt"));
    named("device name", "CON.txt", cannotStore("CON.txt"));
#else
    // Here the drive prefix is dropped and the rest kept, while on Windows the same name is
    // refused.
    kept("drive-relative name", "C:evil.txt", "evil.txt");
    kept("markup name", "<img src=x>.txt", "<img src=x>.txt");
#endif
    // The length 7 is needed: without it the string would end at the NUL and the row would send
    // just "a".
    named("name with NUL", std::string("a\0b.txt", 7), cannotStore("a\uFFFDb.txt"));
    named("name with a line feed", "a\nb.txt", cannotStore("a\uFFFDb.txt"));
    named("name with a terminal escape", "\x1b]0;x\x07.txt", cannotStore("\uFFFD]0;x\uFFFD.txt"));
    named("name with DEL", "a\x7f", cannotStore("a\uFFFD"));
    // The override makes what follows it read backwards, so this name would be displayed as
    // "invoiceexe.pdf" although it ends in ".exe".
    named("name reversed by a right-to-left override", "invoice\u202Efdp.exe",
          cannotStore("invoice\uFFFDfdp.exe"));
    named("name with a bidirectional isolate", "a\u2067b.txt", cannotStore("a\uFFFDb.txt"));
    named("name with a zero-width space", "a\u200Bb.txt", cannotStore("a\uFFFDb.txt"));
    named("name with a line separator", "a\u2028b.txt", cannotStore("a\uFFFDb.txt"));
    // Each of these reads "invoice.pdf"; the reason shows where the hidden one is.
    named("invoice.pdf with a word joiner", "invoice\u2060.pdf", cannotStore("invoice\uFFFD.pdf"));
    named("invoice.pdf with a soft hyphen", "invoice.p\u00ADdf", cannotStore("invoice.p\uFFFDdf"));
    named("invoice.pdf with an Arabic letter mark", "\u061Cinvoice.pdf",
          cannotStore("\uFFFDinvoice.pdf"));
    named("invoice.pdf with a Hangul filler", "invoice\u3164.pdf",
          cannotStore("invoice\uFFFD.pdf"));
    // A byte order mark that starts a string is dropped when the frame is read; inside one it
    // stays.
    named("invoice.pdf with a byte order mark", "invoice\uFEFF.pdf",
          cannotStore("invoice\uFFFD.pdf"));
    // Each tag character takes two UTF-16 units but gives one mark, so two marks are expected and
    // not four.
    named("invoice.pdf with tag characters", "invoice.pdf\U000E0020\U000E007F",
          cannotStore("invoice.pdf\uFFFD\uFFFD"));
    named("name of 300 bytes", std::string(300, 'n'), cannotStore(QString(300, u'n')));
    // Windows counts UTF-16 units, which Wine cannot show on a Linux file system that counts bytes.
#ifndef Q_OS_WIN
    named("name of 300 bytes in 100 characters", QString(100, u'\u20AC').toStdString(),
          cannotStore(QString(100, u'\u20AC')));
#endif
    // A name of 255 bytes still gets through unshortened, in contrast to the 300 bytes above, and
    // is stored under its full length.
    kept("name of 255 bytes", std::string(255, 'n'), QString(255, u'n'));
    // This is the form of name that belongs to files not yet complete, so a peer may not claim it
    // for its own file.
    named("name of a file still arriving", ".kestrova-0123456789abcdef.part",
          cannotStore(".kestrova-0123456789abcdef.part"));

    // The handshake is valid and gets accepted; the session fails only when the header disagrees
    // with it.
    QTest::newRow("header names another file than offered")
        << handshake() << fileNamed("b.exe") + closing() << 0
        << QStringLiteral("Format error: File header names \"b.exe\"; the request offered "
                          "\"a.txt\"")
        << QVariantMap();
    Json second =
        handshakeFor({{QStringLiteral("a.txt"), kBody}, {QStringLiteral("b.txt"), kBody}});
    // The first file was complete and verified before the failure, so it stays even though the
    // session ends in an error.
    QTest::newRow("second header names the first file")
        << frame(second) << fileNamed("a.txt") + fileNamed("a.txt") + closing() << 0
        << QStringLiteral("Format error: File header names \"a.txt\"; the request offered "
                          "\"b.txt\"")
        << stored(QStringLiteral("a.txt"));

    // Without a name in the header, the one from the handshake counts, and it is reduced to its
    // last part like any other.
    Json climbing = handshakeJson();
    climbing["files"][0]["name"] = "../../evil.txt";
    QTest::newRow("header without name, handshake name climbs")
        << frame(climbing) << fileNamed(std::nullopt) + closing() << 0 << QString()
        << stored("evil.txt");

    // The second one must be numbered, and a numbered name may not grow past the limit.
    const QString longName(251, u'n');
    const std::string longNameWire = longName.toStdString() + ".txt";
    QTest::newRow("same name of 255 bytes twice")
        << frame(handshakeFor({{longName + ".txt", kBody}, {longName + ".txt", kBody}}))
        << fileNamed(longNameWire) + fileNamed(longNameWire) + closing() << 0 << QString()
        << QVariantMap{{longName + ".txt", kBody}, {QString(247, u'n') + " (1).txt", kBody}};
}

void TstHostilePeers::addFrameRows() {
    // Nothing follows these four bytes, so the length alone must lead to the refusal. The last two
    // would be negative as signed 32-bit numbers. Sent one by one, the bytes also make the server
    // put the length together from several reads.
    for (const char *length : {"00000000", "00a00001", "7fffffff", "80000000", "ffffffff"}) {
        QTest::addRow("handshake length %s in single bytes", length)
            << QByteArray::fromHex(length) << QByteArray() << 1 << kLengthError << QVariantMap();
        QTest::addRow("header length %s in single bytes", length)
            << handshake() << QByteArray::fromHex(length) << 1 << kLengthError << QVariantMap();
    }
    // The brace, the spaces and the closing brace add up to exactly kMaxFrameLength. The frame
    // must pass the length check and fail only because the empty object is no handshake.
    QTest::newRow("largest frame, not a handshake")
        << rawFrame("{" + QByteArray(protocol::kMaxFrameLength - 2, ' ') + "}") << QByteArray() << 0
        << kBadHandshake << QVariantMap();
    QTest::newRow("handshake in single bytes") << handshake() << fileNamed("a.txt") + closing() << 1
                                               << QString() << QVariantMap{{"a.txt", kBody}};
    // Everything is in the opening, so the file's bytes can arrive before the request is answered.
    // The server has to hold on to them and not lose or reject them.
    QTest::newRow("whole session in pieces of 3, not waiting for the answer")
        << handshake() + fileNamed("a.txt") + closing() << QByteArray() << 3 << QString()
        << QVariantMap{{"a.txt", kBody}};
    // As a length, ff ff ff ff would be an error, but the session is over with the closing frame
    // and what follows must not change its outcome.
    QTest::newRow("bytes after the closing frame")
        << handshake() << fileNamed("a.txt") + closing() + "\xff\xff\xff\xffjunk" << 0 << QString()
        << QVariantMap{{"a.txt", kBody}};
    // One connection carries one session: the second handshake must not raise a second request,
    // which hostileSession() checks by its count.
    QTest::newRow("a second handshake after the closing frame")
        << handshake() << fileNamed("a.txt") + closing() + handshake() << 0 << QString()
        << QVariantMap{{"a.txt", kBody}};

    // The length prefix is right in all these rows, so the reason must come from the content.
    const auto badPayload = [](const char *row, const QByteArray &payload, const QString &reason) {
        QTest::newRow(row) << rawFrame(payload) << QByteArray() << 0 << reason << QVariantMap();
    };
    badPayload("invalid UTF-8 byte", "{\"sessionId\":\"\xff\"}", kNotJson);
    // c0 af is a two-byte spelling of "/". A lenient decoder would turn this value into "../..".
    badPayload("overlong UTF-8 slash", "{\"sessionId\":\"..\xc0\xaf..\"}", kNotJson);
    // ed a0 80 spells U+D800, half of a surrogate pair, which UTF-8 does not allow.
    badPayload("UTF-8 encoded surrogate", "{\"sessionId\":\"\xed\xa0\x80\"}", kNotJson);
    // e2 begins a sequence of three bytes, but the quote comes after two.
    badPayload("UTF-8 cut short", "{\"sessionId\":\"\xe2\x82\"}", kNotJson);
    // A raw string, so that the escape itself reaches the JSON parser: these bytes are plain
    // ASCII, and only the decoded character is invalid.
    badPayload("escaped lone high surrogate", R"({"sessionId":"\ud800x"})", kNotJson);
    badPayload("escaped lone low surrogate", R"({"sessionId":"\udc00"})", kNotJson);
    badPayload("arrays nested a million deep",
               "{\"senderDevice\":" + nested("[", {}, "]", 1'000'000) + "}", kTooDeep);
    badPayload("objects nested 200000 deep", nested("{\"a\":", "1", "}", 200'000), kTooDeep);
    // The text is also incomplete JSON. Expecting the nesting error means that the depth has to be
    // noticed while reading, before the missing brackets are.
    badPayload("arrays nested deep, never closed", "{\"a\":" + QByteArray(1'000'000, '['),
               kTooDeep);

    // Keys the receiver does not read may hold anything short of the nesting limit.
    const Json header{{"name", "a.txt"}, {"size", kBody.size()}};
    // Reopens an encoded header: mid(4) drops the length, chopped(1) the last brace, then the key
    // "x" and a new brace follow. A value of null turns {"name":"a.txt","size":7} into
    // {"name":"a.txt","size":7,"x":null}. rawFrame() then computes the new length.
    const auto withIgnoredKey = [&](const QByteArray &value) {
        return rawFrame(frame(header).mid(4).chopped(1) + ",\"x\":" + value + "}") + kBody +
               checksumOf(kBody) + closing();
    };
    QTest::newRow("header with an ignored key nested 100000 deep")
        << handshake() << withIgnoredKey(nested("[", {}, "]", 100'000)) << 0 << kTooDeep
        << QVariantMap();
    // Each round opens an object and an array, so 4 rounds make 8 levels.
    QTest::newRow("header with an ignored key nested 8 deep")
        << handshake() << withIgnoredKey(nested("{\"y\":[", "null", "]}", 4)) << 0 << QString()
        << QVariantMap{{"a.txt", kBody}};
}

void TstHostilePeers::addWrongTypeRows() {
    // Each entry spoils one value of a valid handshake, addressed by JSON pointer. Besides wrong
    // types there are numbers of the right type with unusable values: 1e300 and 2^64 - 1 do not
    // fit a signed 64-bit integer, and the totals 0 and 8 miss the real sum of 7.
    const QList<std::pair<const char *, Json>> handshakeKeys{
        {"/sessionId", 1},
        {"/senderDevice", "x"},
        {"/senderDevice/id", 1},
        {"/senderDevice/name", Json::array()},
        {"/senderDevice/ip", 1},
        {"/senderDevice/port", "52526"},
        {"/senderDevice/port", 1e300},
        {"/senderDevice/deviceType", 2},
        {"/senderDevice/lastSeenTimestamp", "1"},
        {"/files", Json::object()},
        {"/files/0", "a.txt"},
        {"/files/0/id", 1},
        {"/files/0/name", 1},
        {"/files/0/size", "7"},
        {"/files/0/size", 18446744073709551615ULL},
        {"/files/0/mimeType", Json()},
        {"/totalBytes", "7"},
        {"/totalBytes", 1e300},
        {"/totalBytes", 0},
        {"/totalBytes", 8},
        {"/files/0/size", -1},
    };
    for (const auto &[pointer, value] : handshakeKeys) {
        Json wrong = handshakeJson();
        wrong[Json::json_pointer(pointer)] = value;
        // The value is part of the row's name because some keys occur several times,
        // "/files/0/size" among them.
        QTest::addRow("handshake %s as %s", pointer, value.dump().c_str())
            << frame(wrong) << QByteArray() << 0 << kBadHandshake << QVariantMap();
    }

    // Sizes whose sum passes 64 bits, with the total a peer would claim after the overflow.
    Json overflowing =
        handshakeFor({{QStringLiteral("a.txt"), kBody}, {QStringLiteral("b.txt"), kBody}});
    overflowing["files"][0]["size"] = std::numeric_limits<qint64>::max();
    overflowing["files"][1]["size"] = std::numeric_limits<qint64>::max();
    // Twice 2^63 - 1 is 2^64 - 2, which reads as -2 once wrapped to 64 bits. The claimed total
    // thus matches a sum that overflowed, and the handshake must be refused all the same.
    overflowing["totalBytes"] = -2;
    QTest::newRow("handshake sizes past 64 bits")
        << frame(overflowing) << QByteArray() << 0 << kBadHandshake << QVariantMap();

    // Shared by three rows: text, a truth value, and 1e300, which is a number but too large to be
    // a size.
    const QString noSize = QStringLiteral("Format error: File header has no numeric \"size\"");
    const QList<std::tuple<const char *, Json, QString>> headers{
        {"name as a number", {{"name", 7}, {"size", 7}}, "Format error: \"name\" must be text"},
        {"name as an array",
         {{"name", Json::array({"a.txt"})}, {"size", 7}},
         "Format error: \"name\" must be text"},
        {"size as text", {{"name", "a.txt"}, {"size", "7"}}, noSize},
        {"size as a truth value", {{"name", "a.txt"}, {"size", true}}, noSize},
        {"size out of range", {{"name", "a.txt"}, {"size", 1e300}}, noSize},
    };
    // The handshake before these headers is valid, so each session is accepted first. No file
    // bytes follow, as the header alone must end it.
    for (const auto &[row, header, reason] : headers)
        QTest::addRow("header %s", row)
            << handshake() << frame(header) << 0 << reason << QVariantMap();

    // The file's seven bytes have all arrived when the bad frame comes, but without a checksum to
    // verify them nothing may be kept.
    const auto afterFile = [](const char *row, const Json &last, const QString &reason) {
        QTest::newRow(row) << handshake()
                           << frame({{"name", "a.txt"}, {"size", 7}}) + kBody + frame(last) << 0
                           << reason << QVariantMap();
    };
    afterFile("checksum as a number", {{"sha256", 5}}, "Format error: \"sha256\" must be text");
    afterFile("checksum as an array", {{"sha256", Json::array()}},
              "Format error: \"sha256\" must be text");
    // The file was verified before the closing frame, so it stays although the session is reported
    // as failed.
    QTest::newRow("closing success as a number")
        << handshake() << fileNamed("a.txt") + frame({{"success", 1}}) << 0
        << QStringLiteral("Format error: \"success\" must be a truth value")
        << QVariantMap{{"a.txt", kBody}};
}

void TstHostilePeers::addSizeAndDigestRows() {
    // The announced size is independent of the content, while the checksum always fits the
    // content. A refusal therefore comes from the size and not from the digest.
    const auto withHeaderSize = [](qint64 size, const QByteArray &content) {
        return frame(Json{{"name", "a.txt"}, {"size", size}}) + content + checksumOf(content) +
               closing();
    };
    const auto sizeError = [](qint64 size) {
        return QStringLiteral("Format error: File header announces %1 bytes for \"a.txt\"; the "
                              "request offered 7")
            .arg(size);
    };
    // The extra "!" makes the content as long as announced, so the header's only disagreement is
    // with the handshake.
    QTest::newRow("header size above the handshake's")
        << handshake() << withHeaderSize(8, kBody + "!") << 0 << sizeError(8) << QVariantMap();
    // 2^40 bytes are announced and seven sent: the server must refuse at the header and not wait
    // for the rest.
    QTest::newRow("header size far above the handshake's")
        << handshake() << withHeaderSize(qint64(1) << 40, kBody) << 0 << sizeError(qint64(1) << 40)
        << QVariantMap();
    QTest::newRow("header size negative")
        << handshake() << withHeaderSize(-1, {}) << 0 << sizeError(-1) << QVariantMap();
    // Fewer bytes than offered are allowed. The header's size then decides, and the three bytes
    // are stored as the whole file.
    QTest::newRow("header size below the handshake's")
        << handshake() << withHeaderSize(3, "hos") << 0 << QString()
        << QVariantMap{{"a.txt", QByteArray("hos")}};

    const QByteArray digest = Sha256::hexOf(kBody);
    // The reason also decides what must be on disk: a.txt if it is empty, nothing otherwise.
    const auto withDigest = [](const char *row, const QByteArray &sent, const QString &reason) {
        QTest::newRow(row) << handshake()
                           << frame({{"name", "a.txt"}, {"size", 7}}) + kBody +
                                  frame({{"sha256", sent.toStdString()}}) + closing()
                           << 0 << reason
                           << (reason.isEmpty() ? QVariantMap{{"a.txt", kBody}} : QVariantMap());
    };
    withDigest("digest one digit short", digest.chopped(1), kMismatch);
    withDigest("digest one digit long", digest + "0", kMismatch);
    withDigest("digest twice", digest + digest, kMismatch);
    withDigest("digest with a space", " " + digest, kMismatch);
    // The right length of 64 with digits that are not hexadecimal, so a check of the length alone
    // would not catch it.
    withDigest("digest not hexadecimal", QByteArray(64, 'g'), kMismatch);
    withDigest("digest empty", {}, kMismatch);
    // The only digest here that must be accepted: the comparison takes no notice of upper or lower
    // case.
    withDigest("digest in upper case", digest.toUpper(), {});
}

void TstHostilePeers::hostileSession() {
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, afterAnswer);
    QFETCH(int, pieceSize);
    QFETCH(QString, reason);
    QFETCH(QVariantMap, stored);

    HostileFixture fixture(m_scratch.path());
    QVERIFY(fixture.start());
    {
        TestPeer peer(fixture.port());
        QVERIFY(peer.isConnected());
        sendInPieces(peer, opening, pieceSize);
        // An empty second part means that the server may refuse without ever accepting, so reading
        // an answer here would fail such rows.
        if (!afterAnswer.isEmpty()) {
            // The answer has to be read before the rest is sent, which makes sure that these bytes
            // reach a session already accepted.
            QCOMPARE(peer.readFramePayload(), kAccepted);
            sendInPieces(peer, afterAnswer, pieceSize);
        }
        QTRY_COMPARE(fixture.completes.size(), 1);
        // The server ends the session itself, whatever the peer does next.
        QVERIFY(peer.waitForClose());
    }
    const TransferComplete &complete = fixture.completes.first();
    if (reason.isEmpty()) {
        // A success must carry no reason at all. Comparing by value_or(), as in the other branch,
        // would let an empty reason pass.
        QCOMPARE(complete.reason, std::nullopt);
        QCOMPARE(complete.result, TransferResult::Success);
    } else {
        QCOMPARE(complete.reason.value_or(QString()), reason);
        QCOMPARE(complete.result, TransferResult::Error);
    }
    // Not an exact count, since a handshake refused at once asks nobody, while a valid one asks a
    // single time.
    QVERIFY(fixture.requests <= 1);
    // Nothing outside the download folder, and in it only verified files under final names.
    QCOMPARE(fixture.everything(m_scratch.path()), HostileFixture::expectedEntries(stored.keys()));
    // The listing above proves the names, this loop the content under each of them.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(fixture.content(it.key()), it.value().toByteArray());

    // A second peer on the same server: the failed session must leave it able to serve. The
    // outcome is appended to the same list, hence the 2.
    TestPeer next(fixture.port());
    QVERIFY(next.deliver({{QStringLiteral("after.txt"), "still serving"}}));
    QTRY_COMPARE(fixture.completes.size(), 2);
    QCOMPARE(fixture.completes.last().result, TransferResult::Success);
    QCOMPARE(fixture.content(QStringLiteral("after.txt")), QByteArray("still serving"));
}

QTEST_GUILESS_MAIN(TstHostilePeers)
#include "tst_hostile_peers.moc"
