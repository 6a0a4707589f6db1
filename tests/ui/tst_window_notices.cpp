// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier.h"
#include "sample_transfers.h"
#include "transfer_error.h"
#include "window_fixture.h"
#include "window_notices.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Checks what the user is told outside the window: incoming requests, finished receives, progress
// on the taskbar and the reminder that receiving goes on. A loaded window is joined to a real
// WindowNotices whose notifier only records its calls. The tests settle where the focus is, push a
// request or a transfer change through the fixture, and compare the record. The focus has to be
// settled first, because a request is announced only while the window is not the active one.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Each notice is kept as a list of title and body, at index 0 and 1. The activated signal comes
// from Notifier, and a test emits it itself to play the user's click.
class RecordingNotifier : public Notifier {
public:
    void notify(const QString &title, const QString &body) override {
        notices.append({title, body});
    }
    // Empty values are recorded too, since they are how the progress display is taken away; last()
    // is therefore what the taskbar would show now.
    void showProgress(std::optional<double> fraction) override { progress.append(fraction); }

    QList<QStringList> notices;
    QList<std::optional<double>> progress;
};

enum class Attention { OnTheWindow, OnAnotherWindow, WindowMinimised };

// The real window with its notices, and a second window to take the focus away.
struct NoticesFixture {
    // The order of these members matters. They are destroyed from the last to the first, so the
    // WindowNotices goes before the notifier and the window it was given references to.
    WindowFixture w;
    RecordingNotifier notifier;
    // Null until load() has succeeded, as it needs the loaded window.
    std::unique_ptr<WindowNotices> notices;
    QWindow elsewhere;

    bool load() {
        if (!w.load())
            return false;
        notices = std::make_unique<WindowNotices>(
            *w.scope.transferProvider(), w.scope.networkServicesProvider()->incomingRequests(),
            notifier, *w.window);
        return true;
    }

    // The window system changes focus and visibility in its own time, so each case waits for the
    // state it asked for. False means it never came, and the test should stop there, since its
    // result would say nothing.
    bool turnAttention(Attention attention) {
        switch (attention) {
        case Attention::OnTheWindow:
            w.window->requestActivate();
            return QTest::qWaitFor([this] { return w.window->isActive(); });
        case Attention::OnAnotherWindow:
            elsewhere.show();
            elsewhere.requestActivate();
            // It is enough that the first window lost the focus; whether the second one gained it
            // does not matter.
            return QTest::qWaitFor([this] { return !w.window->isActive(); });
        case Attention::WindowMinimised:
            w.window->showMinimized();
            return QTest::qWaitFor([this] { return w.window->visibility() == QWindow::Minimized; });
        }
        return false;
    }

    TransferNotifier &transfer() { return *w.scope.transferProvider(); }
    // Starts a transfer of one file, a.txt, with the device Eve, in the direction given. The
    // expected notice texts repeat both names.
    Transfer *started(bool incoming) {
        return transfer().start(incoming,
                                {QStringLiteral("eve"), QStringLiteral("Eve"),
                                 QStringLiteral("10.0.0.5"), 52526, DeviceType::Phone, 1},
                                {{QStringLiteral("1"), QStringLiteral("a.txt"), 1, {}}});
    }
};

IncomingRequest requestFrom(const QString &sender, const QStringList &names) {
    QList<FileMeta> files;
    for (const QString &name : names)
        files.append({name, name, 512, {}});
    // The qualifier is needed: inside this namespace the plain name finds only this function,
    // which hides the one taking FileMeta. Every file is 512 bytes, which gives the sizes in the
    // expected texts.
    return test::requestFrom(sender, files);
}

} // namespace

// Lets the data tables carry the enum in a QVariant. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(Attention)

class TstWindowNotices : public QObject {
    Q_OBJECT

private slots:
    void aRequestIsAnnouncedWhileTheUserLooksElsewhere_data();
    void aRequestIsAnnouncedWhileTheUserLooksElsewhere();
    void theRequestNoticeSaysWhoSendsWhat_data();
    void theRequestNoticeSaysWhoSendsWhat();
    void aFinishedReceiveSaysWhereTheFilesAre_data();
    void aFinishedReceiveSaysWhereTheFilesAre();
    void clickingTheNoticeBringsTheWindowWithTheDialog_data();
    void clickingTheNoticeBringsTheWindowWithTheDialog();
    void theTaskbarFollowsTheProgress();
    void keepingReceivingIsToldOnceEver_data();
    void keepingReceivingIsToldOnceEver();
};

void TstWindowNotices::aRequestIsAnnouncedWhileTheUserLooksElsewhere_data() {
    QTest::addColumn<Attention>("attention");
    QTest::addColumn<int>("notices");
    QTest::newRow("on the window") << Attention::OnTheWindow << 0;
    QTest::newRow("on another window") << Attention::OnAnotherWindow << 1;
    QTest::newRow("window minimised") << Attention::WindowMinimised << 1;
}

void TstWindowNotices::aRequestIsAnnouncedWhileTheUserLooksElsewhere() {
    QFETCH(Attention, attention);
    QFETCH(int, notices);
    NoticesFixture f;
    QVERIFY(f.load());
    QVERIFY(f.turnAttention(attention));

    f.w.ask(requestFrom(QStringLiteral("Eve"), {QStringLiteral("a.txt")}));
    // Transfers that start and end around the request are no new request.
    f.started(true)->setComplete({TransferResult::Error, QStringLiteral("x"), std::nullopt});

    const auto requestNotices =
        std::count_if(f.notifier.notices.cbegin(), f.notifier.notices.cend(),
                      [](const QStringList &notice) { return notice[0] == "Incoming files"; });
    QCOMPARE(requestNotices, notices);
    if (notices)
        QCOMPARE(f.notifier.notices[0][0], QStringLiteral("Incoming files"));
}

void TstWindowNotices::theRequestNoticeSaysWhoSendsWhat_data() {
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("body");
    QTest::newRow("one file") << "Eve" << QStringList{"a.txt"}
                              << "Eve wants to send you 1 file (512 B): a.txt";
    // Three names are written out and the other two counted; 5 files of 512 bytes make 2560 bytes,
    // shown as 2.5 KB.
    QTest::newRow("names beyond three are counted")
        << "Eve" << QStringList{"a", "b", "c", "d", "e"}
        << "Eve wants to send you 5 files (2.5 KB): a, b, c, and 2 more";
    QTest::newRow("control characters from the peer")
        << "Eve\nAdmin" << QStringList{"x\x1b[2J.txt"}
        << "Eve\uFFFDAdmin wants to send you 1 file (512 B): x\uFFFD[2J.txt";
}

void TstWindowNotices::theRequestNoticeSaysWhoSendsWhat() {
    QFETCH(QString, sender);
    QFETCH(QStringList, files);
    QFETCH(QString, body);
    NoticesFixture f;
    QVERIFY(f.load());
    QVERIFY(f.turnAttention(Attention::OnAnotherWindow));

    f.w.ask(requestFrom(sender, files));

    QCOMPARE(f.notifier.notices.size(), 1);
    QCOMPARE(f.notifier.notices[0][1], body);
}

void TstWindowNotices::aFinishedReceiveSaysWhereTheFilesAre_data() {
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<TransferComplete>("outcome");
    // Title and body; none when nothing is told.
    QTest::addColumn<QStringList>("notice");
    const QString folder = QStringLiteral("/home/me/Downloads/Kestrova");
    // The folder in the body comes from the last field of the outcome.
    QTest::newRow("received") << true << TransferComplete{TransferResult::Success, {}, folder}
                              << QStringList{"Files received",
                                             "a.txt from Eve\nThe files are in " + folder};
    QTest::newRow("receive failed")
        << true
        << TransferComplete{TransferResult::Error, TransferError::peerClosed("Eve"), std::nullopt}
        << QStringList{"Receive failed",
                       "a.txt from Eve\nThe transfer stopped: Eve closed the connection"};
    // A cancelled receive and a finished send both expect an empty list, meaning that no notice is
    // given.
    QTest::newRow("receive cancelled here")
        << true << TransferComplete{TransferResult::Cancelled, {}, {}} << QStringList();
    QTest::newRow("sent") << false << TransferComplete{TransferResult::Success, {}, {}}
                          << QStringList();
}

void TstWindowNotices::aFinishedReceiveSaysWhereTheFilesAre() {
    QFETCH(bool, incoming);
    QFETCH(TransferComplete, outcome);
    QFETCH(QStringList, notice);
    NoticesFixture f;
    QVERIFY(f.load());
    Transfer *transfer = f.started(incoming);
    QVERIFY(f.turnAttention(Attention::OnAnotherWindow));

    transfer->setComplete(outcome);

    // The whole record is compared, so a notice given already at the start of the transfer would
    // fail too. An empty expectation has to become an empty record, not a record holding one empty
    // notice.
    QCOMPARE(f.notifier.notices,
             notice.isEmpty() ? QList<QStringList>() : QList<QStringList>{notice});
}

void TstWindowNotices::clickingTheNoticeBringsTheWindowWithTheDialog_data() {
    QTest::addColumn<Attention>("attention");
    QTest::newRow("behind another window") << Attention::OnAnotherWindow;
    QTest::newRow("minimised") << Attention::WindowMinimised;
}

void TstWindowNotices::clickingTheNoticeBringsTheWindowWithTheDialog() {
    QFETCH(Attention, attention);
    NoticesFixture f;
    QVERIFY(f.load());
    QVERIFY(f.turnAttention(attention));
    f.w.ask(requestFrom(QStringLiteral("Eve"), {QStringLiteral("a.txt")}));

    // Stands for the user's click on the notice.
    emit f.notifier.activated();

    // Activation is only requested from the window system, so it is waited for; the visibility is
    // checked after it.
    QTRY_VERIFY(f.w.window->isActive());
    QVERIFY(f.w.window->visibility() != QWindow::Minimized);
    QTRY_VERIFY(f.w.isShown(QStringLiteral("incomingDialog")));
}

// Over every running transfer together.
void TstWindowNotices::theTaskbarFollowsTheProgress() {
    NoticesFixture f;
    QVERIFY(f.load());
    Transfer *receive = f.started(true);
    // A transfer that has moved no bytes yet already shows a bar at 0, which is different from no
    // bar.
    QCOMPARE(f.notifier.progress.last(), std::optional(0.0));
    const auto progressAt = [](qint64 done, qint64 total) {
        TransferProgress progress;
        progress.fileCount = 1;
        progress.bytesDone = done;
        progress.totalBytes = total;
        return progress;
    };
    receive->setProgress(progressAt(250, 1000));
    QCOMPARE(f.notifier.progress.last(), std::optional(0.25));
    Transfer *send = f.started(false);
    send->setProgress(progressAt(1000, 3000));
    // The bytes are summed before dividing: (250 + 1000) / (1000 + 3000) = 0.3125. The mean of the
    // two fractions would be about 0.29.
    QCOMPARE(f.notifier.progress.last(), std::optional(0.3125));

    receive->setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/tmp")});
    // The finished receive leaves both sums, so the bar goes by the send alone: 1000 of 3000.
    QCOMPARE(f.notifier.progress.last(), std::optional(1000.0 / 3000.0));
    send->cancel();
    // With nothing running the value is empty, so the bar goes away instead of staying at its last
    // position.
    QCOMPARE(f.notifier.progress.last(), std::nullopt);
}

// A closed window that leaves Kestrova receiving says so, with how to quit, once: not again
// in this run nor in the next.
void TstWindowNotices::keepingReceivingIsToldOnceEver_data() {
    QTest::addColumn<bool>("withTray");
    QTest::addColumn<QString>("body");
    QTest::newRow("with a tray")
        << true
        << "Its tray icon brings the window back. To quit, choose \u201cQuit\u201d in the tray "
           "icon's menu, or press Ctrl+Q in the window.";
    QTest::newRow("without a tray")
        << false
        << "Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.";
}

void TstWindowNotices::keepingReceivingIsToldOnceEver() {
    QFETCH(bool, withTray);
    QFETCH(QString, body);
    NoticesFixture f;
    QVERIFY(f.load());

    f.notices->tellKeptReceiving(withTray);
    f.notices->tellKeptReceiving(withTray);
    // A fresh WindowNotices plays the next run. It shares no members with the first, so what was
    // already told has to be remembered outside the object.
    WindowNotices(f.transfer(), f.w.scope.networkServicesProvider()->incomingRequests(), f.notifier,
                  *f.w.window)
        .tellKeptReceiving(withTray);

    // One entry after three calls: the repeat on the same object and the call on the new one both
    // stay silent.
    const QList<QStringList> told{{"Kestrova keeps receiving in the background", body}};
    QCOMPARE(f.notifier.notices, told);
}

QTEST_MAIN(TstWindowNotices)
#include "tst_window_notices.moc"
