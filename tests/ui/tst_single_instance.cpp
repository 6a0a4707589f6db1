// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One user's desktop session: a home, a settings folder and a runtime folder of its own, so
// the windows started here meet each other and nobody else's.
class Session {
public:
    Session() {
        // The two temporary folders take the place of the user's own, so these variables have to
        // be set before any program starts; the rest of the environment is inherited unchanged.
        m_env.remove(QStringLiteral("USERPROFILE"));
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"),
                     m_home.filePath(QStringLiteral(".local/share")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // Windows go through X11 whatever platform the surrounding environment names, so tests
        // that use a Session need an X display.
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    // A program of this session, started; deleted with the session, killed if it still runs.
    QProcess *start(const QString &program, const QStringList &arguments = {}) {
        auto *process = new QProcess;
        // The session owns the process; the returned pointer is valid as long as the session
        // lives. The call doesn't wait for the start, and a program that can't be started ends up
        // as status -1 in endOf().
        m_processes.emplace_back(process);
        process->setProcessEnvironment(m_env);
        process->start(program, arguments);
        return process;
    }

    // The window has started: it receives on the transfer port, which it opens after it began
    // to listen for later launches.
    [[nodiscard]] bool windowIsUp() const {
        // Tries again with a fresh socket until a connection succeeds, for up to 20 seconds. The
        // port is fixed and not part of the session's own folders, so two sessions can't run side
        // by side.
        return QTest::qWaitFor(
            [this] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, 52526);
                return probe.waitForConnected(1000);
            },
            20000);
    }

    ~Session() {
        // The wait after the kill matters: the port has to be free before the next test's
        // windowIsUp() probes it, and the home and runtime folders are removed after this body has
        // run.
        for (const auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    // Declared after the folders and so destroyed before them.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

const QString kWindow = QStringLiteral(KESTROVA_PATH);
const QString kCli = QStringLiteral(KESTROVA_CLI_PATH);

// What a program that should end quickly printed, with its status; status -1 if it went on.
struct Ended {
    int status = -1;
    QString out;
    QString err;
};

Ended endOf(QProcess *process) {
    // After 15 seconds without an exit the default Ended goes back: status -1 and no output.
    // Reading drains the process's buffers, so a second call for the same process would find them
    // empty.
    if (!process->waitForFinished(15000))
        return {};
    return {process->exitCode(), QString::fromUtf8(process->readAllStandardOutput()),
            QString::fromUtf8(process->readAllStandardError())};
}

} // namespace

class TstSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void aSecondLaunchRaisesTheFirstWindow();
    void aCrashedWindowDoesNotBlockTheNext();
    void aLaterLaunchWithFilesHandsThemOver_data();
    void aLaterLaunchWithFilesHandsThemOver();
    void versionAndHelpNeedNoDisplay_data();
    void versionAndHelpNeedNoDisplay();
};

void TstSingleInstance::aSecondLaunchRaisesTheFirstWindow() {
    Session session;
    QProcess *first = session.start(kWindow);
    QVERIFY(session.windowIsUp());

    // The second launch has to end by itself, which is how it differs from a window that opened;
    // the command-line receiver below fails with status 1 instead, as the port is taken.
    const Ended second = endOf(session.start(kWindow));
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out,
             QStringLiteral("Kestrova is already running; its window was brought to the front.\n"));

    const Ended receiver = endOf(session.start(kCli, {QStringLiteral("receive")}));
    QCOMPARE(receiver.status, 1);
    QCOMPARE(
        receiver.err,
        QStringLiteral("kestrova-cli: port 52526 is in use by Kestrova (the window is running)\n"));

    QCOMPARE(first->state(), QProcess::Running);
}

void TstSingleInstance::aLaterLaunchWithFilesHandsThemOver_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("files") << QStringList{"a.txt", "/tmp/b c.pdf"}
                           << "Kestrova is already running; the files were added to its window.\n";
    // A repeated login start brings nothing to the front and adds no files, so its message is the
    // short one.
    QTest::newRow("started at login again")
        << QStringList{"--background"} << "Kestrova is already running.\n";
}

void TstSingleInstance::aLaterLaunchWithFilesHandsThemOver() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    Session session;
    // A window started in the background still opens the transfer port, which windowIsUp() relies
    // on.
    QProcess *first = session.start(kWindow, {QStringLiteral("--background")});
    QVERIFY(session.windowIsUp());

    const Ended later = endOf(session.start(kWindow, arguments));
    QCOMPARE(later.status, 0);
    QCOMPARE(later.out, printed);
    QCOMPARE(first->state(), QProcess::Running);
}

void TstSingleInstance::aCrashedWindowDoesNotBlockTheNext() {
    Session session;
    QProcess *crashed = session.start(kWindow);
    QVERIFY(session.windowIsUp());
    crashed->kill();
    // Without this wait the next probe could still reach the dying process. The kill gives it no
    // chance to tidy up, so whatever it left in the session's folders is there for the next start.
    QVERIFY(crashed->waitForFinished());

    QProcess *next = session.start(kWindow);
    QVERIFY(session.windowIsUp());
    QCOMPARE(next->state(), QProcess::Running);
    // A further launch that ends with status 0 shows that the new window also took over listening
    // for later launches.
    QCOMPARE(endOf(session.start(kWindow)).status, 0);
}

void TstSingleInstance::versionAndHelpNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--version") << "--version"
                               << "Kestrova " KESTROVA_VERSION "\n";
    QTest::newRow("--help") << "--help"
                            << "Usage: ";
}

void TstSingleInstance::versionAndHelpNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, printed);
    // Started outside a Session, which would force a display platform; with these variables gone,
    // a program that opened a display before reading its options would fail.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(kWindow, {option});
    const Ended ended = endOf(&process);

    QCOMPARE(ended.status, 0);
    // The help goes on after its first word, so the start is compared; for the version the
    // expected text is the whole line.
    QVERIFY2(ended.out.startsWith(printed), qPrintable(ended.out));
}

// The windows are processes of their own, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
