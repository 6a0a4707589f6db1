// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "format.h"
#include "network_services.h"
#include "receive_disk.h"
#include "temporary_home.h"
#include "test_peer.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

namespace {

using AnsweredBy = IncomingRequestHandler::AnsweredBy;

} // namespace

// Runs the receiving side end to end: a scripted peer connects over loopback, sends a handshake
// and reads the framed reply, and each test checks that reply against the handler's signals, the
// transfer list and the history. init() builds fresh holders and a temporary home. The test then
// sets up what it needs and calls makeServices(), which starts the server, and only after that can
// it attach spies and connect peers. Answers go in through the consent queue, while free space,
// the answer limit and the trust clock are injected, so that boundaries can be hit exactly.
// DiskStep is a metatype to serve as a data column.
Q_DECLARE_METATYPE(kestrova::DiskStep)

class TstIncomingRequests : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decidesByTheSettings_data();
    void decidesByTheSettings();
    void noAnswerWithinTheLimitDeclines();
    void anAnswerGivenInTimeWinsOverTheLimit();
    void laterRequestsWaitTheirTurn();
    void eachRequestsLimitCountsFromItsArrival();
    void aWithdrawnRequestIsDropped_data();
    void aWithdrawnRequestIsDropped();
    void theSwitchAffectsTheNextRequestOnly();
    void aRequestMustFitInTheFreeSpace_data();
    void aRequestMustFitInTheFreeSpace();
    void aCancelAsAFileIsStoredKeepsTheHistoryTrue_data();
    void aCancelAsAFileIsStoredKeepsTheHistoryTrue();
    void runningReceivesHoldTheirSpace();
    void eachSideIsToldWhatTheOtherDid_data();
    void eachSideIsToldWhatTheOtherDid();
    void shutDownStopsDiscoveryBeforeTheServer();
    void theDeviceListAnswersFirst_data();
    void theDeviceListAnswersFirst();

private:
    // The services wired to fresh holders, receiving on a port the system picks.
    void makeServices(std::chrono::milliseconds answerLimit = 5s,
                      SpaceCheck::FreeBytes freeBytes = SpaceCheck::volumeFreeBytes);
    // The first file's name tells requests apart.
    static QString nameOf(const QVariant &request) {
        // first() needs a non-empty list; the handshakes in these tests each offer at least one
        // file.
        return request.value<IncomingRequest>().files.first().name;
    }
    // Gives an empty string when no question is on show, so a comparison with a file name fails
    // with a readable message instead of reading an empty optional.
    QString questionName() const {
        const std::optional<IncomingQuestion> question = m_services->incomingRequests().question();
        return question ? question->request.files.first().name : QString();
    }
    // Plays the user's part: accept() and decline() here answer the question on show, after which
    // the next waiting request gets its turn.
    ConsentQueue &queue() const { return m_services->incomingRequests().queue(); }
    // The newest transfer, if any.
    Transfer *latest() const { return m_transfer->transfers()->transfers().value(0); }

    // Members are destroyed in reverse order, so being first keeps the temporary home in place
    // until the holders below are gone.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SettingsNotifier> m_settings;
    std::unique_ptr<TransferNotifier> m_transfer;
    std::unique_ptr<DevicesNotifier> m_devices;
    // Made in makeServices() and not in init(), because the free-space function is handed over at
    // construction and differs between tests.
    std::unique_ptr<DownloadLocation> m_location;
    // Its clock is m_now, which tests move.
    qint64 m_now = 0;
    std::unique_ptr<DeviceTrust> m_trust;
    // Last of the members because it is built on references to the holders above; it has to go
    // before they do.
    std::unique_ptr<NetworkServices> m_services;
};

// Qt Test calls this before every data row, so no row sees the settings, history or trust list of
// another. The settings are created but not loaded: a test that never calls build() keeps them in
// the loading state, which one row of decidesByTheSettings() depends on.
void TstIncomingRequests::init() {
    m_home = std::make_unique<TemporaryHome>();
    m_settings = std::make_unique<SettingsNotifier>();
    m_transfer = std::make_unique<TransferNotifier>();
    m_devices = std::make_unique<DevicesNotifier>();
    m_now = QDateTime::currentMSecsSinceEpoch();
    // The clock reads m_now through this at each call, so a test can trust or block a device and
    // then move time on by changing the field.
    m_trust = std::make_unique<DeviceTrust>([this] { return m_now; });
}

// The services hold references to the location and the other holders, so they go first. The
// location follows the settings and goes next, while the settings still exist. A test that has
// already reset the services is fine, since resetting an empty pointer does nothing.
void TstIncomingRequests::cleanup() {
    m_services.reset();
    m_location.reset();
}

// Call it after the settings and trust list are in their starting state, and before attaching a
// spy or asking for the port, as neither the handler nor the server exists until then.
void TstIncomingRequests::makeServices(std::chrono::milliseconds answerLimit,
                                       SpaceCheck::FreeBytes freeBytes) {
    NetworkServicesOptions options;
    options.transferPort = 0;
    options.answerLimit = answerLimit;
    m_location = std::make_unique<DownloadLocation>(std::move(freeBytes));
    // The location follows the settings before the services are built on it, so the server never
    // starts with a location that has not been connected to them.
    m_location->follow(*m_settings);
    m_services = std::make_unique<NetworkServices>(*m_settings, *m_transfer, *m_devices,
                                                   *m_location, *m_trust, options);
    QVERIFY(m_services->server().start());
}

// Asking is the fallback: a request gets in without a question only when the settings have loaded
// and say so. Settings that are still loading or could not be read count as "ask".
void TstIncomingRequests::decidesByTheSettings_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("asked");
    QTest::newRow("prompting off") << "off" << false;
    QTest::newRow("prompting on") << "on" << true;
    QTest::newRow("settings still loading") << "loading" << true;
    QTest::newRow("settings failed to load") << "failed" << true;
}

void TstIncomingRequests::decidesByTheSettings() {
    QFETCH(QString, settings);
    QFETCH(bool, asked);
    // A directory where the settings file belongs makes loading fail. It has to be there before
    // build() runs below.
    if (settings == QLatin1String("failed"))
        QVERIFY(QDir().mkpath(m_home->settingsFile()));
    // Skipping build() is what leaves the settings in the loading state for that row.
    if (settings != QLatin1String("loading"))
        m_settings->build();
    if (settings == QLatin1String("off"))
        QVERIFY(m_settings->updateAskBefore(false));
    makeServices();
    QSignalSpy asking(&m_services->incomingRequests(), &IncomingRequestHandler::asking);
    QSignalSpy answered(&m_services->incomingRequests(), &IncomingRequestHandler::answered);
    // What the transfer was as it began.
    std::optional<QString> begun;
    // The state is recorded inside the signal because the transfer will have moved on by the time
    // the test can look: it has progress and an outcome once the files are in.
    connect(m_transfer->transfers(), &TransferList::countChanged, this, [&] {
        begun = QStringLiteral("%1 %2 %3")
                    .arg(latest()->isIncoming() ? "in" : "out")
                    .arg(static_cast<int>(latest()->phase()))
                    .arg(latest()->lastProgress() ? "progress" : "none");
    });

    const QList<OfferedFile> files{{QStringLiteral("notes.txt"), pattern(70000, 'n')}};
    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor(files));
    // With a question pending the peer has no reply yet, so the answer must be given before the
    // read below. Without one the reply comes by itself.
    if (asked) {
        QVERIFY(asking.wait());
        QVERIFY(queue().isAsking());
        QCOMPARE(questionName(), QStringLiteral("notes.txt"));
        QCOMPARE(latest(), nullptr); // nothing is received before the answer
        queue().accept();
    }
    QCOMPARE(peer.readFramePayload(), kAccepted);
    QVERIFY(peer.sendAllFiles(files));
    QTRY_VERIFY(latest() && !latest()->isRunning());

    QCOMPARE(asking.size(), asked ? 1 : 0);
    // The arguments of answered, as read throughout these tests, are the request, whether it was
    // accepted, who answered, and the reason.
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered[0][2].value<AnsweredBy>(),
             asked ? AnsweredBy::User : AnsweredBy::Automatically);
    // Accepted as an incoming transfer before the first report arrived.
    QCOMPARE(begun, QStringLiteral("in 2 none"));
    QCOMPARE(m_transfer->transfers()->rowCount(), 1);
    QCOMPARE(latest()->outcome()->result, TransferResult::Success);
    // The last report covers the whole file, 70000 of 70000 bytes, so progress does not stop short
    // of the end on success.
    QCOMPARE(latest()->lastProgress()->bytesDone, 70000);
    QCOMPARE(latest()->record().files.first().storedPath,
             QDir::toNativeSeparators(
                 QDir(DownloadLocation::defaultFolder()).filePath(QStringLiteral("notes.txt"))));
    // The sender entered the peer table through the receiving side.
    QCOMPARE(m_devices->devices().size(), 1);
    QCOMPARE(m_devices->devices().first().id, QStringLiteral("peer-1"));
}

// Lets a 300 ms limit run out with nobody touching the queue, then checks the four places that
// must agree: the reply to the peer, the answered signal, the history and the cleared question.
void TstIncomingRequests::noAnswerWithinTheLimitDeclines() {
    m_settings->build();
    makeServices(300ms);
    QSignalSpy answered(&m_services->incomingRequests(), &IncomingRequestHandler::answered);

    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.bin"), pattern(10, 'a')}}));

    // Not "Declined": nobody said no.
    QCOMPARE(peer.readFramePayload(), kUnanswered);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered[0][1].toBool(), false);
    QCOMPARE(answered[0][2].value<AnsweredBy>(), AnsweredBy::TimeLimit);
    // The request never became a transfer, yet the history below still has a record of it. Code
    // that lists past requests can't rely on there having been a transfer for each.
    QCOMPARE(latest(), nullptr);
    QCOMPARE(m_transfer->history()->records().size(), 1);
    const TransferRecord record = m_transfer->history()->records().first();
    QVERIFY(record.incoming);
    QCOMPARE(record.result, TransferResult::Declined);
    QCOMPARE(record.reason, QStringLiteral("Nobody answered in time"));
    QCOMPARE(record.files.first().name, QStringLiteral("a.bin"));
    // The question has to leave the screen along with the request; otherwise the user could still
    // answer something already declined.
    QVERIFY(!m_services->incomingRequests().question());
    QVERIFY(!queue().isAsking());
}

// The limit is 300 ms and the stall 500 ms, so the limit is overdue by the time events are handled
// again. The accept() made before the stall must still count, whichever of the two events is
// handled first.
void TstIncomingRequests::anAnswerGivenInTimeWinsOverTheLimit() {
    m_settings->build();
    makeServices(300ms);
    QSignalSpy asking(&m_services->incomingRequests(), &IncomingRequestHandler::asking);

    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.bin"), pattern(10, 'a')}}));
    QVERIFY(asking.wait());
    queue().accept();
    // The loop stalls past the limit, so the limit's timer and the answer are due together.
    QThread::msleep(500);

    QCOMPARE(peer.readFramePayload(), kAccepted);
    // The peer sends no file data, so the accepted transfer is still running here.
    QVERIFY(latest() && latest()->isRunning());
}

// One question is on show at a time. The second peer connects only after the first question is up,
// which fixes their order, and it is asked about once the first has been answered.
void TstIncomingRequests::laterRequestsWaitTheirTurn() {
    m_settings->build();
    makeServices();
    IncomingRequestHandler &requests = m_services->incomingRequests();
    QSignalSpy arrived(&requests, &IncomingRequestHandler::arrived);
    QSignalSpy asking(&requests, &IncomingRequestHandler::asking);

    TestPeer first(m_services->server().serverPort());
    first.sendFrame(handshakeFor({{QStringLiteral("first.bin"), pattern(10, 'a')}}));
    QVERIFY(asking.wait());
    TestPeer second(m_services->server().serverPort());
    second.sendFrame(handshakeFor({{QStringLiteral("second.bin"), pattern(10, 'b')}}));
    // Waiting for the second arrival gives the next check its meaning: a count of one question
    // proves nothing until the second request is known to be in.
    QTRY_COMPARE(arrived.size(), 2);
    QCOMPARE(asking.size(), 1);
    QCOMPARE(questionName(), QStringLiteral("first.bin"));

    queue().accept();
    QCOMPARE(first.readFramePayload(), kAccepted);
    QTRY_COMPARE(asking.size(), 2);
    QCOMPARE(nameOf(asking[1][0]), QStringLiteral("second.bin"));
    QCOMPARE(questionName(), QStringLiteral("second.bin"));
    QVERIFY(queue().isAsking());

    queue().decline();
    QCOMPARE(second.readFramePayload(), kDeclined);
}

// Both requests arrive near time 0 with a limit of 1 s, and the loop then stalls for 1.3 s.
// Counted from arrival, the second is already over its limit when its turn comes, so it is
// declined unasked. Counted from the moment it was shown, it would have been put to the user with
// a full second left.
void TstIncomingRequests::eachRequestsLimitCountsFromItsArrival() {
    m_settings->build();
    makeServices(1s);
    IncomingRequestHandler &requests = m_services->incomingRequests();
    QSignalSpy arrived(&requests, &IncomingRequestHandler::arrived);
    QSignalSpy asking(&requests, &IncomingRequestHandler::asking);
    QSignalSpy answered(&requests, &IncomingRequestHandler::answered);

    TestPeer first(m_services->server().serverPort());
    first.sendFrame(handshakeFor({{QStringLiteral("first.bin"), pattern(10, 'a')}}));
    TestPeer second(m_services->server().serverPort());
    second.sendFrame(handshakeFor({{QStringLiteral("second.bin"), pattern(10, 'b')}}));
    QTRY_COMPARE(arrived.size(), 2);
    // Both limits pass while the first is on show; the first was answered just in time.
    queue().accept();
    QThread::msleep(1300);

    QCOMPARE(first.readFramePayload(), kAccepted);
    QCOMPARE(second.readFramePayload(), kUnanswered);
    QCOMPARE(asking.size(), 1); // the second was never put to the user
    QCOMPARE(answered.size(), 2);
    QCOMPARE(nameOf(answered[1][0]), QStringLiteral("second.bin"));
    QCOMPARE(answered[1][2].value<AnsweredBy>(), AnsweredBy::TimeLimit);
    // Just the first request became a transfer, and it still runs because its peer sends no data.
    QCOMPARE(m_transfer->transfers()->runningCount(), 1);
}

// The two rows take different paths: a peer that leaves while its question is on show must free
// the screen for the next one, and a peer that leaves while waiting must drop out of the line
// without disturbing the question.
void TstIncomingRequests::aWithdrawnRequestIsDropped_data() {
    QTest::addColumn<bool>("onShow");
    QTest::newRow("the request on show") << true;
    QTest::newRow("a request waiting its turn") << false;
}

// Both requests must have arrived before a peer is dropped, or there would be no second one to
// move up or remove. The default limit of 5 s keeps the time limit from ending either request
// first.
void TstIncomingRequests::aWithdrawnRequestIsDropped() {
    QFETCH(bool, onShow);
    m_settings->build();
    makeServices();
    IncomingRequestHandler &requests = m_services->incomingRequests();
    QSignalSpy arrived(&requests, &IncomingRequestHandler::arrived);
    QSignalSpy asking(&requests, &IncomingRequestHandler::asking);
    QSignalSpy withdrawn(&requests, &IncomingRequestHandler::withdrawn);

    TestPeer first(m_services->server().serverPort());
    first.sendFrame(handshakeFor({{QStringLiteral("first.bin"), pattern(10, 'a')}}));
    TestPeer second(m_services->server().serverPort());
    second.sendFrame(handshakeFor({{QStringLiteral("second.bin"), pattern(10, 'b')}}));
    QTRY_COMPARE(arrived.size(), 2);

    (onShow ? first : second).reset();
    QVERIFY(withdrawn.wait());
    QCOMPARE(nameOf(withdrawn[0][0]),
             onShow ? QStringLiteral("first.bin") : QStringLiteral("second.bin"));
    if (onShow) {
        // The question left the screen and the next one took its place.
        QTRY_COMPARE(asking.size(), 2);
        QCOMPARE(questionName(), QStringLiteral("second.bin"));
        queue().accept();
        QCOMPARE(second.readFramePayload(), kAccepted);
    } else {
        queue().accept();
        QCOMPARE(first.readFramePayload(), kAccepted);
        // No signal marks the absence of a question, so the loop runs for a moment to let one for
        // the dropped request show up if it were going to.
        QTest::qWait(50);
        QCOMPARE(asking.size(), 1);
        QVERIFY(!queue().isAsking());
    }
}

// The setting is applied when a request arrives and is not looked at again for one already
// waiting. The later request is therefore accepted at once, ahead of the earlier one, whose
// question stays up until it is answered.
void TstIncomingRequests::theSwitchAffectsTheNextRequestOnly() {
    m_settings->build();
    makeServices();
    QSignalSpy asking(&m_services->incomingRequests(), &IncomingRequestHandler::asking);

    TestPeer waiting(m_services->server().serverPort());
    waiting.sendFrame(handshakeFor({{QStringLiteral("first.bin"), pattern(10, 'a')}}));
    QVERIFY(asking.wait());
    QVERIFY(m_settings->updateAskBefore(false));

    TestPeer next(m_services->server().serverPort());
    next.sendFrame(handshakeFor({{QStringLiteral("second.bin"), pattern(10, 'b')}}));
    QCOMPARE(next.readFramePayload(), kAccepted);
    QVERIFY2(queue().isAsking(), "the request already waiting is still asked");

    queue().decline();
    QCOMPARE(waiting.readFramePayload(), kDeclined);
}

// Space is looked at on arrival, to fill in the shortage shown with the question, and again at the
// answer, which decides. With 4000 bytes free at the question and 10000 at acceptance, the user
// sees a shortage but the 5000 byte request is let in; with 10000 and then 4000 it is refused
// despite the acceptance. The rows that are not asked use just the first number and ignore
// userAccepts.
void TstIncomingRequests::aRequestMustFitInTheFreeSpace_data() {
    QTest::addColumn<bool>("askFirst");
    // -1: the free space can't be told.
    QTest::addColumn<qint64>("freeWhenAsked");
    QTest::addColumn<qint64>("freeWhenAnswered");
    QTest::addColumn<bool>("userAccepts");
    QTest::addColumn<bool>("fits");

    // The request offers 5000 bytes.
    QTest::newRow("at once, exactly fits") << false << 5000LL << 5000LL << false << true;
    QTest::newRow("at once, one byte short") << false << 4999LL << 4999LL << false << false;
    // Free space that can't be determined is no ground for refusing, so the request goes through.
    QTest::newRow("at once, free space unknown") << false << -1LL << -1LL << false << true;
    QTest::newRow("asked, short, user accepts") << true << 100LL << 100LL << true << false;
    // Short space takes precedence in the reply: the peer is told about the space even though the
    // user declined.
    QTest::newRow("asked, short, user declines") << true << 100LL << 100LL << false << false;
    QTest::newRow("asked, space gone before accepting")
        << true << 10000LL << 4000LL << true << false;
    QTest::newRow("asked, space freed before accepting")
        << true << 4000LL << 10000LL << true << true;
}

// Changes the reported free space between question and answer, then checks that the reply, the
// answered signal, the notice, the transfer and the history all tell the same story.
void TstIncomingRequests::aRequestMustFitInTheFreeSpace() {
    QFETCH(bool, askFirst);
    QFETCH(qint64, freeWhenAsked);
    QFETCH(qint64, freeWhenAnswered);
    QFETCH(bool, userAccepts);
    QFETCH(bool, fits);

    m_settings->build();
    QVERIFY(m_settings->updateAskBefore(askFirst));
    // Captured by reference below, so changing it after the services are running changes what the
    // next space check sees.
    qint64 free = freeWhenAsked;
    QString askedFolder;
    makeServices(5s, [&](const QString &folder) -> std::optional<qint64> {
        askedFolder = folder;
        // A negative number in the data becomes an empty optional, the way a free-space function
        // says it doesn't know.
        return free < 0 ? std::nullopt : std::optional<qint64>(free);
    });
    IncomingRequestHandler &requests = m_services->incomingRequests();
    QSignalSpy asking(&requests, &IncomingRequestHandler::asking);
    QSignalSpy answered(&requests, &IncomingRequestHandler::answered);
    QSignalSpy refused(m_services.get(), &NetworkServices::requestRefused);

    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.bin"), pattern(3000, 'a')},
                                 {QStringLiteral("b.bin"), pattern(2000, 'b')}}));
    if (askFirst) {
        QVERIFY(asking.wait());
        const QString shortage = m_services->incomingRequests().question()->shortage;
        // Exactly 5000 bytes is enough, so the shortage text appears from 4999 downwards.
        QCOMPARE(shortage.isEmpty(), freeWhenAsked >= 5000);
        // Must change before the answer is given, because the answer is judged by the space free
        // at that time.
        free = freeWhenAnswered;
        if (userAccepts)
            queue().accept();
        else
            queue().decline();
    }

    // Fitting is required in every case; the user's word counts only where the user was asked.
    const bool accepted = fits && (userAccepts || !askFirst);
    QCOMPARE(peer.readFramePayload(),
             accepted ? kAccepted
             : fits   ? kDeclined
                      : QByteArray(R"({"accepted":false,"reason":"Not enough free space"})"));
    QTRY_COMPARE(answered.size(), 1);
    QCOMPARE(answered[0][1].toBool(), accepted);
    const QString reason = answered[0][3].toString();
    QCOMPARE(askedFolder, DownloadLocation::defaultFolder());
    if (!fits) {
        // The offer of 3000 + 2000 bytes is 5000 / 1024 = 4.88, shown as 4.9 KB. The free figure
        // is the one from the deciding check, so for "space gone before accepting" it is 4000
        // bytes and not 10000.
        QCOMPARE(reason, QStringLiteral("Not enough free space: needs 4.9 KB, %1 free in %2")
                             .arg(formatBytes(free), DownloadLocation::defaultFolder()));
        QVERIFY(!queue().isAsking());
    }
    // Only a decline made without the user becomes a notice; the user saw the dialog.
    QCOMPARE(refused.size(), !fits && !askFirst ? 1 : 0);
    if (!refused.isEmpty())
        QCOMPARE(refused[0][1].toString(), reason);
    // An acceptance the space check overrode ends as a declined transfer, with the reason.
    if (askFirst && userAccepts && !fits) {
        QVERIFY(latest() && !latest()->isRunning());
        QCOMPARE(latest()->outcome()->result, TransferResult::Declined);
        QCOMPARE(latest()->outcome()->reason, reason);
    } else if (!accepted) {
        QCOMPARE(latest(), nullptr);
    }
    // The receiver's history keeps every request it declined, once, with why.
    if (!accepted) {
        // One record even where the request also became a declined transfer: the two ways into the
        // history must not both add an entry.
        QCOMPARE(m_transfer->history()->records().size(), 1);
        const TransferRecord record = m_transfer->history()->records().first();
        QVERIFY(record.incoming);
        QCOMPARE(record.result, TransferResult::Declined);
        QCOMPARE(record.reason, fits ? std::nullopt : std::optional(reason));
        QCOMPARE(record.fileCount, 2);
        QCOMPARE(record.totalBytes, 5000);
    }
}

// Taking the name is the point of no return. A cancel before it leaves no file; a cancel during it
// comes too late to undo the file, so the history has to name it although the transfer counts as
// cancelled.
void TstIncomingRequests::aCancelAsAFileIsStoredKeepsTheHistoryTrue_data() {
    QTest::addColumn<DiskStep>("cancelAt");
    QTest::addColumn<bool>("stored");
    QTest::newRow("while the file is made durable") << DiskStep::Sync << false;
    QTest::newRow("as the file takes its name") << DiskStep::Name << true;
}

// Compares three accounts of the same cancel: the path in the history record, the transfer's count
// of stored files and what is really in the folder.
void TstIncomingRequests::aCancelAsAFileIsStoredKeepsTheHistoryTrue() {
    QFETCH(DiskStep, cancelAt);
    QFETCH(bool, stored);
    m_settings->build();
    QVERIFY(m_settings->updateAskBefore(false));
    makeServices();
    // The user cancels, as the window does, while the disk thread takes that step.
    m_services->server().setWriteThrottle([this, cancelAt](DiskStep step, qint64) {
        // The hook runs on the disk thread, so the cancel is queued to this object's thread, where
        // the transfer is used. The step itself carries on meanwhile, which is the overlap being
        // tested.
        if (step == cancelAt)
            QMetaObject::invokeMethod(
                this, [this] { latest()->cancel(); }, Qt::QueuedConnection);
    });
    const OfferedFile file{QStringLiteral("late.txt"), "late"};
    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor({file}));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, file);

    // The record appears once the transfer has ended, so from here on the stored path and the
    // folder can be compared.
    QTRY_COMPARE(m_transfer->history()->records().size(), 1);
    const TransferRecord record = m_transfer->history()->records().first();
    QCOMPARE(record.result, TransferResult::Cancelled);
    const QString path = QDir(DownloadLocation::defaultFolder()).filePath(file.name);
    QCOMPARE(record.files.first().storedPath, stored ? QDir::toNativeSeparators(path) : QString());
    QCOMPARE(latest()->storedFileCount(), stored ? 1 : 0);
    // Whatever the history says, the folder says too: no file it does not name, no partial one.
    QCOMPARE(QDir(DownloadLocation::defaultFolder())
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             stored ? QStringList{file.name} : QStringList());
}

// The volume's free space is the same for every request at that moment: what a transfer
// accepted earlier is still to write counts as taken until it ends.
void TstIncomingRequests::runningReceivesHoldTheirSpace() {
    constexpr qint64 kMiB = 1024 * 1024;
    m_settings->build();
    QVERIFY(m_settings->updateAskBefore(false));
    // The reported figure stays at 24 MiB throughout, so a refusal can come only from the space
    // held for the running transfer: 24 - 16 leaves 8 MiB, too little for another 16.
    makeServices(5s, [](const QString &) { return std::optional<qint64>(24 * kMiB); });
    const QList<OfferedFile> first{{QStringLiteral("first.bin"), pattern(16 * kMiB, 'f')}};
    const QList<OfferedFile> more{{QStringLiteral("more.bin"), pattern(16 * kMiB, 'm')}};
    const QByteArray noRoom = R"({"accepted":false,"reason":"Not enough free space"})";

    TestPeer running(m_services->server().serverPort());
    running.sendFrame(handshakeFor(first));
    // The first acceptance is read before the second peer connects, so the space is already held
    // when the second request is checked.
    QCOMPARE(running.readFramePayload(), kAccepted);
    TestPeer second(m_services->server().serverPort());
    second.sendFrame(handshakeFor(more));
    QCOMPARE(second.readFramePayload(), noRoom);

    QVERIFY(running.sendAllFiles(first));
    // The hold lasts until the transfer ends, so the third request must wait for the outcome.
    // latest() is still the first transfer here, as the refused request did not create one.
    QTRY_VERIFY(latest()->outcome());
    QCOMPARE(latest()->outcome()->result, TransferResult::Success);
    TestPeer third(m_services->server().serverPort());
    third.sendFrame(handshakeFor(more));
    QCOMPARE(third.readFramePayload(), kAccepted);
}

// This device sends to its own receiving side over loopback, so both ends are the real ones.
void TstIncomingRequests::eachSideIsToldWhatTheOtherDid_data() {
    // Local to this function and repeated in the test below, so it passes through the data table
    // as an int. Both lists must keep the same order.
    enum Ending { SenderCancels, ReceiverCancels, NobodyAnswers, Refused };
    QTest::addColumn<int>("ending");
    QTest::addColumn<TransferResult>("sent");
    // <sender> stands for this device's name.
    QTest::addColumn<QString>("sentReason");
    QTest::addColumn<TransferResult>("received");
    QTest::addColumn<QString>("receivedReason");

    const auto none = QString();
    // A cancel reaches the other end as a closed connection: the side that cancels records
    // Cancelled without a reason, while the other records an error naming its peer. The next row
    // is the mirror image.
    QTest::newRow("the sender cancels")
        << int(SenderCancels) << TransferResult::Cancelled << none << TransferResult::Error
        << "The transfer stopped: <sender> closed the connection";
    QTest::newRow("the receiver cancels") << int(ReceiverCancels) << TransferResult::Error
                                          << "The transfer stopped: Studio closed the connection"
                                          << TransferResult::Cancelled << none;
    QTest::newRow("nobody answers")
        << int(NobodyAnswers) << TransferResult::Declined << "Studio didn't answer in time"
        << TransferResult::Declined << "Nobody answered in time";
    // Nothing is received in this row. Success in the received column is the marker the test uses
    // to skip the checks on the receiving side.
    QTest::newRow("refused") << int(Refused) << TransferResult::Error
                             << "Studio is not answering. Is Kestrova open on it?"
                             << TransferResult::Success << none;
}

// Sends a file from the services to their own server, so one transfer list and one history hold
// both ends. Each end's result and reason are then checked against the row.
void TstIncomingRequests::eachSideIsToldWhatTheOtherDid() {
    enum Ending { SenderCancels, ReceiverCancels, NobodyAnswers, Refused };
    QFETCH(int, ending);
    QFETCH(TransferResult, sent);
    QFETCH(QString, sentReason);
    QFETCH(TransferResult, received);
    QFETCH(QString, receivedReason);
    m_settings->build();
    // Asking is on just for the row where nobody answers, which is then ended by the 300 ms limit.
    // The other rows need no answer.
    QVERIFY(m_settings->updateAskBefore(ending == NobodyAnswers));
    makeServices(300ms);
    const QString senderName = m_settings->settings()->deviceName;
    quint16 port = m_services->server().serverPort();
    // Listening briefly claims a free port; the listener closes at the end of this block, leaving
    // a port where a connection is refused.
    if (ending == Refused) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    QFile file(QDir(m_home->path()).filePath(QStringLiteral("big.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(pattern(1024 * 1024, 'b')) == 1024 * 1024);
    file.close();

    // Slow enough that a cancel comes in the middle of the file.
    Transfer *sending = m_services->send(
        {FileEntry{QStringLiteral("f1"), QStringLiteral("big.bin"), file.fileName(), file.size(),
                   QStringLiteral("application/octet-stream")}},
        Device{QStringLiteral("studio-1"), QStringLiteral("Studio"), QStringLiteral("127.0.0.1"),
               port, DeviceType::Desktop, 1},
        256 * 1024);
    // Both ends sit in the same list, so the receive is the transfer that isn't the one returned
    // by send(). It is null until the request has been accepted.
    const auto receiving = [this, sending]() -> Transfer * {
        for (Transfer *transfer : m_transfer->transfers()->transfers())
            if (transfer != sending)
                return transfer;
        return nullptr;
    };
    // Waits until the receiver has counted some bytes, so that the cancel interrupts a transfer
    // under way and not one that is just being set up.
    if (ending == SenderCancels || ending == ReceiverCancels) {
        QTRY_VERIFY(receiving() && receiving()->lastProgress() &&
                    receiving()->lastProgress()->bytesDone > 0);
        (ending == SenderCancels ? sending : receiving())->cancel();
    }

    // Longer than the default wait of these macros, to leave room for the slowed-down sending.
    QTRY_VERIFY_WITH_TIMEOUT(!sending->isRunning(), 10000);
    QCOMPARE(sending->outcome()->result, sent);
    QCOMPARE(sending->outcome()->reason.value_or(QString()), sentReason);
    const QList<TransferRecord> &history = m_transfer->history()->records();
    if (received == TransferResult::Success) { // nothing arrived to be told
        QCOMPARE(receiving(), nullptr);
        QCOMPARE(history.size(), 1);
        return;
    }
    // The two ends finish separately and either may be recorded first, so the receiver's record is
    // found by its direction and not by position.
    QTRY_COMPARE(history.size(), 2);
    const auto recorded = std::find_if(history.cbegin(), history.cend(),
                                       [](const TransferRecord &r) { return r.incoming; });
    QVERIFY(recorded != history.cend());
    QCOMPARE(recorded->result, received);
    QCOMPARE(recorded->reason.value_or(QString()),
             QString(receivedReason).replace(QStringLiteral("<sender>"), senderName));
    QCOMPARE(recorded->peerName, senderName);
    QCOMPARE(recorded->files.first().name, QStringLiteral("big.bin"));
}

// Relies on devicesChanged being emitted as discovery stops, and looks at the server at that very
// moment. Swapping the two shutdown steps would make the recorded value false.
void TstIncomingRequests::shutDownStopsDiscoveryBeforeTheServer() {
    m_settings->build();
    makeServices();
    const TransferServer *server = &m_services->server();
    // Stays empty if the signal never comes, so the final comparison tells "not announced" apart
    // from "announced after the server had stopped".
    std::optional<bool> serverRunningWhenDiscoveryStopped;
    connect(m_devices.get(), &DevicesNotifier::devicesChanged, this,
            [&] { serverRunningWhenDiscoveryStopped = server->isRunning(); });

    // The server pointer is dangling after this; it may be read only inside the handler, during
    // the shutdown.
    m_services.reset();

    QCOMPARE(serverRunningWhenDiscoveryStopped, std::optional<bool>(true));
}

// Trust needs both the id and the name to match, whatever the address, and doesn't run out. A
// block holds by id alone, even under another name and a day later; it also covers another id at
// the blocked address, but just for an hour.
void TstIncomingRequests::theDeviceListAnswersFirst_data() {
    QTest::addColumn<bool>("trusted"); // else blocked
    QTest::addColumn<QString>("entryId");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("entryAddress");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<QString>("outcome");
    // The test peer is "peer-1", "Test Peer", on 127.0.0.1.
    QTest::newRow("trusted") << true << "peer-1"
                             << "Test Peer"
                             << "10.0.0.9" << 0 << "accepted";
    QTest::newRow("trusted, a day on") << true << "peer-1"
                                       << "Test Peer"
                                       << "" << 1440 << "accepted";
    QTest::newRow("trusted id, another name") << true << "peer-1"
                                              << "Laptop"
                                              << "127.0.0.1" << 0 << "asked";
    QTest::newRow("trusted name, another id") << true << "peer-2"
                                              << "Test Peer"
                                              << "127.0.0.1" << 0 << "asked";
    QTest::newRow("blocked") << false << "peer-1"
                             << "Test Peer"
                             << "10.0.0.9" << 0 << "declined";
    QTest::newRow("blocked, a day on") << false << "peer-1"
                                       << "Other name"
                                       << "10.0.0.9" << 1440 << "declined";
    // The address rule is tested on both sides of its edge: 59 minutes (3,540,000 ms) is still
    // declined, 60 minutes (3,600,000 ms) in the next row is asked.
    QTest::newRow("blocked address, another id") << false << "peer-2"
                                                 << "Laptop"
                                                 << "127.0.0.1" << 59 << "declined";
    QTest::newRow("blocked address, an hour on") << false << "peer-2"
                                                 << "Laptop"
                                                 << "127.0.0.1" << 60 << "asked";
    QTest::newRow("another blocked address") << false << "peer-2"
                                             << "Laptop"
                                             << "10.0.0.9" << 0 << "asked";
}

// With "ask before receiving" on: a trusted device is let in without a question and its receive
// says so in the history; a blocked one, or anyone from where it last asked within the hour, is
// turned away with nobody told but the count; everyone else is asked.
void TstIncomingRequests::theDeviceListAnswersFirst() {
    QFETCH(bool, trusted);
    QFETCH(QString, entryId);
    QFETCH(QString, entryName);
    QFETCH(QString, entryAddress);
    QFETCH(int, minutesLater);
    QFETCH(QString, outcome);
    m_settings->build();
    const Device entry{entryId, entryName, entryAddress};
    QVERIFY(trusted ? m_trust->trust(entry) : m_trust->block(entry));
    // Moved after the entry is made and before the request arrives, so the entry is this old when
    // it is looked up.
    m_now += minutesLater * 60000LL;
    makeServices();
    QSignalSpy asking(&m_services->incomingRequests(), &IncomingRequestHandler::asking);
    QSignalSpy answered(&m_services->incomingRequests(), &IncomingRequestHandler::answered);
    QSignalSpy refused(m_services.get(), &NetworkServices::requestRefused);

    const QList<OfferedFile> files{{QStringLiteral("notes.txt"), pattern(100, 'n')}};
    TestPeer peer(m_services->server().serverPort());
    peer.sendFrame(handshakeFor(files));
    // These rows end at the question; the checks further down are for requests settled without
    // one.
    if (outcome == QLatin1String("asked")) {
        QVERIFY(asking.wait());
        QCOMPARE(questionName(), QStringLiteral("notes.txt"));
        return;
    }
    if (outcome == QLatin1String("declined")) {
        // The same reply as when a user declines, so the peer can't tell from it that it is
        // blocked.
        QCOMPARE(peer.readFramePayload(), kDeclined);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered[0][2].value<AnsweredBy>(), AnsweredBy::Block);
        QCOMPARE(latest(), nullptr);
        // Unlike other declined requests, a blocked one leaves no history record; the count on the
        // blocked entry is its one trace.
        QVERIFY(m_transfer->history()->records().isEmpty());
        QCOMPARE(m_trust->blocked().first().declinedCount, 1);
    } else {
        QCOMPARE(peer.readFramePayload(), kAccepted);
        QVERIFY(peer.sendAllFiles(files));
        QTRY_VERIFY(latest() && !latest()->isRunning());
        QCOMPARE(latest()->outcome()->result, TransferResult::Success);
        QCOMPARE(answered[0][2].value<AnsweredBy>(), AnsweredBy::Trust);
        const TransferRecord record = m_transfer->history()->records().first();
        QVERIFY(record.acceptedAsTrusted);
        // Equality after a trip through JSON shows that the trusted mark and the peer address
        // survive being saved.
        QCOMPARE(TransferRecord::fromJson(record.toJson()), record);
        QCOMPARE(record.peerAddress, QStringLiteral("127.0.0.1"));
        // The entry started with another address or none, so accepting the device has refreshed it
        // to where the request came from.
        QCOMPARE(m_trust->trusted().first().address, QStringLiteral("127.0.0.1"));
    }
    QCOMPARE(asking.size(), 0);
    QCOMPARE(refused.size(), 0);
}

// Provides a main() with an event loop but no GUI, which is all that sockets and timers need. The
// moc output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TstIncomingRequests)
#include "tst_incoming_requests.moc"
