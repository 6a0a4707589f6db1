// SPDX-License-Identifier: GPL-3.0-or-later
// The browser share's speed against the native protocol's, in one run on loopback: the same
// file (1 GiB) uploaded from headless Chromium into the share, downloaded by Chromium from the
// share, and sent by our client to our server. Each is timed from its start to its bytes being
// on disk at the other end, in rounds whose order rotates; min / median / max of the rates and
// their ratios are printed, never judged (goal: each ratio at least 0.7). Every copy is checked
// byte-identical.
//   browser_throughput [--quick] [--rounds N]        (run it through scripts/netns.sh)
#include "bench_run.h"
#include "browser_driver.h"
#include "browser_share.h"
#include "measuring.h"
#include "pattern.h"
#include "rounds.h"
#include "transfer_client.h"
#include "transfer_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QTimer>
#include <array>
#include <vector>

using namespace bench;
using kestrova::TransferComplete;
using kestrova::TransferResult;
using kestrova::test::BrowserDriver;

namespace {

// Runs the event loop until done() holds; false when the limit passed first.
template<typename Done> bool waitFor(Done done, std::chrono::seconds limit) {
    // The condition is tested before any events run, so one that already holds returns at once,
    // and the limit is looked at between turns of the loop.
    const Clock::time_point start = Clock::now();
    while (!done() && secondsSince(start) < limit.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asked once more, so a condition met during the last turn counts as success even if the limit
    // passed meanwhile.
    return done();
}

// Both ends of the three copies, driven from one thread: start() brings up the server, the share
// and the browser, then native(), upload() and download() can be called in any order. They share
// m_lastAnswer, m_received and verifyNext, so they run one at a time.
class Bench {
public:
    // The source must already be written and hold size bytes, because the share announces it with
    // that size here.
    Bench(const QString &source, qint64 size, const QString &downloads)
        : m_source(source)
        , m_size(size)
        , m_downloads(downloads)
        , m_server(0)
        , m_browser(QStringLiteral(KESTROVA_NODE), QStringLiteral(KESTROVA_BROWSER_DRIVER)) {
        m_settings.build();
        // finish() looks for received copies in m_downloads, so resolve() has to give that same
        // folder.
        m_server.setDownloadTarget([this] { return m_location.resolve(); });
        // A session is a new object for each connection, so its signals are connected as it
        // starts. The lambdas hold this object's address.
        QObject::connect(
            &m_server, &kestrova::TransferServer::sessionStarted, &m_server,
            [this](kestrova::ReceiveSession *session) {
                QObject::connect(session, &kestrova::ReceiveSession::requested, &m_server,
                                 [](const kestrova::IncomingRequest &,
                                    const kestrova::IncomingReply &reply) { reply.answer(true); });
                QObject::connect(
                    session, &kestrova::ReceiveSession::completed, &m_server,
                    [this](const TransferComplete &complete) { m_received = complete; });
            });
        kestrova::BrowserShareOptions options;
        options.port = 0;
        // Only the loopback address is offered, which keeps the browser's traffic on this machine.
        options.addresses = [] {
            return QList<QHostAddress>{QHostAddress::LocalHost};
        };
        m_share = std::make_unique<kestrova::BrowserShare>(m_settings, m_transfer, m_location,
                                                           options, false);
        // The browser saves the file under the name given here, and download() looks for big.bin
        // in the browser's folder.
        m_share->setFiles({{QStringLiteral("big"), QStringLiteral("big.bin"), source, size,
                            QStringLiteral("application/octet-stream")}});
    }

    // Gives an empty string on success, else the first problem. Nothing else may be called before
    // this has succeeded.
    QString start() {
        if (!m_server.start())
            return m_server.errorString();
        if (!m_share->start())
            return m_share->errorString();
        // The steps depend on each other: the browser must run before a page opens, and the page
        // must show its list before a copy is timed. The link is read only now that the share has
        // started.
        for (const auto &[name, fields] :
             {std::pair{"launch", QJsonObject{{"downloadFolder", m_browserFolder.path()}}},
              {"open", QJsonObject{{"name", "bench"}, {"url", m_share->link()}}},
              {"waitVisible", QJsonObject{{"name", "bench"}, {"selector", "#shared"}}}})
            if (const QString problem = call(name, fields); !problem.isEmpty())
                return problem;
        return {};
    }

    // Each run gives its seconds, or none after printing what went wrong.
    std::optional<double> native() {
        // An outcome left from an earlier round would otherwise satisfy the wait below before this
        // file arrived.
        m_received.reset();
        // Declared before the client, so it is destroyed after it and the completion handler,
        // which writes here by reference, never outlives it after a timeout.
        std::optional<TransferComplete> sent;
        kestrova::TransferClient client(0);
        const kestrova::Device self{QStringLiteral("bench"),       QStringLiteral("Bench"),
                                    QStringLiteral("127.0.0.1"),   0,
                                    kestrova::DeviceType::Desktop, 0};
        kestrova::Device target = self;
        target.port = m_server.serverPort();
        const Clock::time_point start = Clock::now();
        kestrova::SendSession *session =
            client.sendFiles({{QStringLiteral("big"), QStringLiteral("native.bin"), m_source,
                               m_size, QStringLiteral("application/octet-stream")}},
                             self, target);
        QObject::connect(session, &kestrova::SendSession::completed, &client,
                         [&](const TransferComplete &outcome) { sent = outcome; });
        // Both ends must report, since the sender's outcome alone does not end the measurement.
        // The results are read only after the wait succeeded, when both optionals hold a value.
        if (!waitFor([&] { return sent && m_received; }, std::chrono::seconds(600)) ||
            sent->result != TransferResult::Success ||
            m_received->result != TransferResult::Success)
            return fail(QStringLiteral("the native send did not succeed"));
        return finish(start, QDir(m_downloads).filePath(QStringLiteral("native.bin")));
    }

    std::optional<double> upload() {
        const Clock::time_point start = Clock::now();
        // call() runs first and replaces m_lastAnswer, so the state belongs to this upload. An
        // answer without rows yields an empty state, which counts as a failure.
        if (const QString problem =
                call("upload", {{"name", "bench"}, {"files", QJsonArray{m_source}}});
            !problem.isEmpty() || m_lastAnswer.value("rows").toArray().at(0).toObject().value(
                                      "state") != QLatin1String("stored"))
            return fail("the upload did not succeed " + problem);
        // The upload is stored under the source's own file name, unlike native.bin, so the two
        // copies cannot be confused.
        return finish(start, QDir(m_downloads).filePath(QFileInfo(m_source).fileName()));
    }

    std::optional<double> download() {
        const Clock::time_point start = Clock::now();
        if (const QString problem = call("downloadAll", {{"name", "bench"}, {"count", 1}});
            !problem.isEmpty() ||
            m_lastAnswer.value("downloads").toArray().at(0).toObject().value("state") !=
                QLatin1String("completed"))
            return fail("the download did not succeed " + problem);
        return finish(start, QDir(m_browserFolder.path()).filePath(QStringLiteral("big.bin")));
    }

    // Cleared by main after the first round, as hashing the source and the copy again for each
    // later one would only lengthen the run.
    bool verifyNext = true;

private:
    // The copy is checked on the first round, then removed so the disk holds one at a time.
    std::optional<double> finish(Clock::time_point start, const QString &copy) {
        // Taken before the digests, so that checking the copy is not part of its time.
        const double seconds = secondsSince(start);
        if (verifyNext && fileDigest(copy) != fileDigest(m_source))
            return fail("the copy differs: " + copy);
        // The next round expects its copy under the same name. A copy that differs is left in
        // place, because the failure returns earlier.
        QFile::remove(copy);
        return seconds;
    }

    std::optional<double> fail(const QString &what) {
        std::printf("  FAILURE: %s\n", qPrintable(what));
        return std::nullopt;
    }

    QString call(const char *name, const QJsonObject &fields) {
        m_lastAnswer = m_browser.call(BrowserDriver::command(name, fields), 600000);
        // A missing "ok" reads as false, so an incomplete answer is an error too. Empty means
        // success.
        return m_lastAnswer.value("ok").toBool()
                   ? QString()
                   : QStringLiteral("%1: %2").arg(QLatin1String(name),
                                                  m_lastAnswer.value("error").toString());
    }

    QString m_source;
    qint64 m_size;
    QString m_downloads;
    QTemporaryDir m_browserFolder;
    // Members are destroyed in reverse order: the browser driver goes first, then the share, then
    // the notifiers and the location the share was built with.
    kestrova::SettingsNotifier m_settings;
    kestrova::TransferNotifier m_transfer;
    kestrova::DownloadLocation m_location;
    kestrova::TransferServer m_server;
    std::optional<TransferComplete> m_received;
    std::unique_ptr<kestrova::BrowserShare> m_share;
    BrowserDriver m_browser;
    QJsonObject m_lastAnswer;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (const std::optional<int> exitCode =
            parseOptions(argc, argv, "64 MiB once: checks the copies, the figures mean little",
                         options, kTakesRounds))
        return *exitCode;
    const qint64 size = options.quick ? 64 * kMiB : 1024 * kMiB;

    QTemporaryDir home;
    if (!useAsHome(home))
        return 1;
    const QString downloads = makeDownloadFolder(home);
    if (downloads.isEmpty())
        return 1;
    // Kept apart from the download folder, because the uploaded copy has the same file name and
    // finish() deletes it.
    QTemporaryDir sources;
    const QString source = QDir(sources.path()).filePath(QStringLiteral("upload.bin"));
    // Seed 7 puts chunk 0 at offset 7,000,021 % 1,048,576 = 708,565 of the pattern, and chunk 1
    // 7,919 bytes further.
    writePatternFile(Pattern(), source, 7, size, "source file");

    Bench bench(source, size, downloads);
    if (const QString problem = bench.start(); !problem.isEmpty()) {
        std::printf("  FAILURE: %s\n", qPrintable(problem));
        return 1;
    }
    std::printf("browser_throughput: %.0f MiB, %d round(s), Chromium on loopback\n",
                static_cast<double>(size) / kMiB, options.rounds);
    printLoad("at the start");
    // Decimal megabytes, though the size is in MiB: 1024 MiB in 2 s gives 536.9 MB/s.
    const auto rate = [size](double seconds) {
        return static_cast<double>(size) / seconds / kMB;
    };
    // The values 0, 1 and 2 index the seconds below, and the structured binding unpacks them in
    // this order.
    enum class Copy { Native, Upload, Download };
    RoundFigures figures;
    bool failed = false;
    forEachRound(options, figures, [&](int round) {
        std::array<double, 3> seconds{};
        for (const Copy copy :
             inRoundOrder<Copy>({Copy::Native, Copy::Upload, Copy::Download}, round)) {
            // Done before the copy's own clock starts, so it costs the figures nothing.
            settle(options, {source});
            const std::optional<double> taken = copy == Copy::Native   ? bench.native()
                                                : copy == Copy::Upload ? bench.upload()
                                                                       : bench.download();
            // One failure marks the whole run, but the remaining copies still go ahead.
            failed = failed || !taken;
            seconds[static_cast<std::size_t>(copy)] = taken.value_or(0.0);
        }
        bench.verifyNext = false;
        const auto [native, upload, download] = seconds;
        std::printf("  native %.2f s, browser upload %.2f s, browser download %.2f s\n", native,
                    upload, download);
        // A failed copy left 0 here. The round then records nothing, which also keeps zero out of
        // the divisions.
        if (native <= 0 || upload <= 0 || download <= 0)
            return;
        figures.record("native send to receive (our client to our server), MB/s", rate(native));
        figures.record("browser upload into the share, MB/s", rate(upload));
        figures.record("browser download from the share, MB/s", rate(download));
        // Times are inverse to rates for the same size, hence native on top: 2.0 s native and 2.5
        // s upload give 0.8.
        figures.record("upload / native (goal >= 0.7)", native / upload);
        figures.record("download / native (goal >= 0.7)", native / download);
    });
    printLoad("at the end");
    // Only failed copies change the exit code; a ratio under the goal does not.
    if (failed)
        return 1;
    std::printf("  verified: every copy byte-identical to its source (first round)\n");
    return 0;
}
