// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_client.h"
#include "instance_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#ifdef Q_OS_WIN
#include "platform.h"

#include <QLocalSocket>
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#else
#include <unistd.h>
#endif

using namespace kestrova;
using namespace std::chrono_literals;

namespace {

// Long enough for a machine busy with the whole suite under Wine, short enough that a client
// giving up is quick to see.
constexpr auto kPatience = 2s;

// Gives the same two paths each time it is called for one folder, which is how window, later
// launch and client meet. Each test has a temporary folder of its own, so neither another test nor
// a running window can hold its lock.
InstanceChannel channelIn(const QTemporaryDir &folder) {
    return {folder.filePath(QStringLiteral("kestrova.lock")),
            folder.filePath(QStringLiteral("kestrova.socket"))};
}

// The client's one answer, waited for.
std::optional<bool> answerOf(InstanceClient &client) {
    // The spy is attached after raise() or probe() has been called, so an answer has to come
    // later, from the event loop that wait() runs. An answer given inside the call itself would be
    // missed.
    QSignalSpy finished(&client, &InstanceClient::finished);
    // No answer and more than one both give nullopt, which equals neither true nor false, so the
    // caller's comparison fails. The wait is longer than kPatience, so a client that gives up is
    // seen as false and not as silent.
    if (!finished.wait(5000) || finished.size() != 1)
        return std::nullopt;
    return finished.first().first().toBool();
}

// A process id that no process has any more.
qint64 deadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForFinished();
    return process.processId() ? process.processId() : 999999;
}

// What a killed window leaves as its lock: the lines QLockFile writes, naming a process that is
// gone. They come from a lock of its own, since Qt names the host as each system does
// (COMPUTERNAME on Windows, not QSysInfo's host name).
QByteArray lockOfAKilledWindow(const QTemporaryDir &folder) {
    // The lock is held while its file is read and released as the function returns, so only the
    // bytes outlive it. Its name differs from the channel's lock, which the caller writes itself.
    QLockFile live(folder.filePath(QStringLiteral("live.lock")));
    QFile written(live.fileName());
    // Waits for nothing, as no one else uses this file. Failure gives an empty array, which the
    // caller has to check.
    if (!live.tryLock(0) || !written.open(QIODevice::ReadOnly))
        return QByteArray();
    QList<QByteArray> lines = written.readAll().split('\n');
    // The process id is the first line. The others stay as Qt wrote them, above all the host:
    // QLockFile judges a lock by its process id only if the host is this machine.
    lines[0] = QByteArray::number(deadProcessId());
    return lines.join('\n');
}

// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
public:
    // The old value is saved while the members are set up, before the body changes the variable.
    // Swapping the two would save the new value.
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
        , m_saved(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    // Runs also when a failed check or a skip leaves the test early, so the next row starts from
    // the old environment.
    ~ScopedVariable() { set(m_saved); }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    void set(const std::optional<QByteArray> &value) {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    // The pointer is kept, not the text, so the name must outlive the object; the callers pass
    // string literals.
    const char *m_name;
    // Empty means the variable was not set, which differs from set to nothing: the one is unset
    // again, the other put back as an empty value.
    std::optional<QByteArray> m_saved;
};

// What XDG_RUNTIME_DIR names.
enum class Runtime { Private, Unset, Empty, Relative, File, OpenToOthers, SomeoneElses };

// Used both ways: added to a folder's mode to open it to others, and as a mask to check that none
// of these bits is left.
constexpr QFile::Permissions kOthersAccess = QFile::ReadGroup | QFile::WriteGroup |
                                             QFile::ExeGroup | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther;

#ifdef Q_OS_WIN
// Windows allocates the text, so it is copied into a QString before LocalFree releases it. The "?"
// given on failure cannot pass for an identity, as those begin with "S-1-".
QString sidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("?");
    const QString result = QString::fromWCharArray(text);
    LocalFree(text);
    return result;
}

struct PipeSecurity {
    QString owner;
    QStringList allowed; // whom the access list lets in, in its order
};

// The owner and the access list point into the descriptor, which is a single allocation. Their
// text has to be taken before the descriptor is freed, and they are not freed themselves. If the
// call fails the result is empty, and the caller's check of the owner fails.
PipeSecurity securityOf(HANDLE pipe) {
    PSID owner = nullptr;
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT,
                        OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                        &access, nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    PipeSecurity security{sidText(owner), {}};
    // Windows grants everyone access if the list is missing, while an empty list grants it to
    // nobody. The text keeps the two apart in the comparison.
    if (!access)
        security.allowed.append(QStringLiteral("everyone, without an access list"));
    for (DWORD i = 0; access && i < access->AceCount; ++i) {
        void *entry = nullptr;
        // The SID lies inside the entry, beginning at SidStart, so that field's address serves as
        // the PSID. Entries of other types, such as denials, are left out.
        if (GetAce(access, i, &entry) &&
            static_cast<ACE_HEADER *>(entry)->AceType == ACCESS_ALLOWED_ACE_TYPE)
            security.allowed.append(sidText(&static_cast<ACCESS_ALLOWED_ACE *>(entry)->SidStart));
    }
    LocalFree(descriptor);
    return security;
}
#endif

} // namespace

// Lets the enum travel through a QVariant, which the test table's column and QFETCH need.
Q_DECLARE_METATYPE(Runtime)

class TstInstanceChannel : public QObject {
    Q_OBJECT

private slots:
    void aLaterLaunchFindsTheWindowAndRaisesIt();
    void aLaterLaunchHandsOverItsFiles_data();
    void aLaterLaunchHandsOverItsFiles();
    void theWindowOfACrashIsTakenOver();
    void probe_data();
    void probe();
    void aWindowThatNeverAnswersIsGivenUp();
    void aWindowThatStartsLateIsStillReached();
    void theChannelStaysInAFolderOfTheUser_data();
    void theChannelStaysInAFolderOfTheUser();
    void onlyTheUserOpensThePipe();
};

void TstInstanceChannel::aLaterLaunchFindsTheWindowAndRaisesIt() {
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);

    // A second server in the same process plays the later launch. The lock has to refuse it
    // although both have the same process id.
    InstanceServer later(channelIn(folder));
    QCOMPARE(later.claim(), InstanceServer::Claim::HeldElsewhere);
    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(true));
    // One request raises the window once; the second server's failed claim must not add another.
    QCOMPARE(raised.size(), 1);
}

void TstInstanceChannel::aLaterLaunchHandsOverItsFiles_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << QStringList{"/home/me/report.pdf"};
    // Quotes, a line break, non-ASCII text and a backslash would each spoil a message that carried
    // them unescaped. The paths are only compared as text; no such files are made.
    QTest::newRow("names that need escaping") << QStringList{
        "/tmp/a \"quoted\" name.txt", "/tmp/line\nbreak", "/tmp/日本語.txt", "/tmp/back\\slash"};
}

// The window hears the files before it is asked to come forward, so they are on the Send page
// as it appears.
void TstInstanceChannel::aLaterLaunchHandsOverItsFiles() {
    QFETCH(QStringList, paths);
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QStringList heard;
    // Both handlers write to one list, since two separate spies would show how often each signal
    // came but not which came first.
    connect(&window, &InstanceServer::filesOffered, this, [&](const QStringList &offered) {
        heard.append(QStringLiteral("files ") + offered.join(u'|'));
    });
    connect(&window, &InstanceServer::raiseRequested, this,
            [&] { heard.append(QStringLiteral("raise")); });

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise(paths);

    QCOMPARE(answerOf(client), std::optional(true));
    // The inner parentheses keep the macro from taking the comma between the braces as the start
    // of another argument.
    QCOMPARE(heard, (QStringList{QStringLiteral("files ") + paths.join(u'|'), "raise"}));
}

void TstInstanceChannel::theWindowOfACrashIsTakenOver() {
    QTemporaryDir folder;
    const InstanceChannel channel = channelIn(folder);
    // What a killed window leaves: its lock and its socket.
    const QByteArray killedLock = lockOfAKilledWindow(folder);
    // Without this check, a failure in the helper would quietly turn the test into one with an
    // empty lock file.
    QVERIFY(!killedLock.isEmpty());
    QFile lock(channel.lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(killedLock);
    // Closing writes the buffered bytes out, so the claim below reads a complete lock.
    lock.close();
    // A plain file is enough: on Unix, a socket cannot be bound to a path that already exists,
    // whatever lies there. The claim has to clear it away first.
    QFile socket(channel.serverName);
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    InstanceServer window(channel);
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);
    InstanceClient client(channel.serverName, kPatience);
    client.raise();
    // An answer shows that the new window listens at the old path, not merely that it took the
    // lock.
    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(raised.size(), 1);
}

void TstInstanceChannel::probe_data() {
    QTest::addColumn<bool>("windowRuns");
    QTest::addColumn<bool>("socketLeftBehind");
    QTest::newRow("window running") << true << false;
    QTest::newRow("no window") << false << false;
    QTest::newRow("socket of a crashed window") << false << true;
}

void TstInstanceChannel::probe() {
    QFETCH(bool, windowRuns);
    QFETCH(bool, socketLeftBehind);
    QTemporaryDir folder;
    // Constructed in every row but claimed in just one; without a claim it must not answer.
    InstanceServer window(channelIn(folder));
    if (windowRuns)
        QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    // The path exists but nobody listens there, so the client must not take the file's existence
    // for a running window.
    if (socketLeftBehind) {
        QFile socket(channelIn(folder).serverName);
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.probe();

    QCOMPARE(answerOf(client), std::optional(windowRuns));
    // A probe only asks whether a window runs, so the window must not come forward even when it
    // does.
    QCOMPARE(raised.size(), 0);
}

void TstInstanceChannel::aWindowThatNeverAnswersIsGivenUp() {
    QTemporaryDir folder;
    // Connections succeed, but nothing ever reads or replies. The client must therefore wait for
    // an answer, not take a connection for one, and stop when its patience of 2 seconds runs out.
    QLocalServer silent;
    QVERIFY(silent.listen(channelIn(folder).serverName));

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(false));
}

void TstInstanceChannel::aWindowThatStartsLateIsStillReached() {
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);
    // The client is turned away at least once before the window listens.
    QTimer::singleShot(250ms, &window, [&window] { window.claim(); });

    // More patience than elsewhere, as the delayed start of the window comes out of the same time.
    InstanceClient client(channelIn(folder).serverName, 5s);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(raised.size(), 1);
}

// The runtime folder is expected in the first row alone; each other row spoils one thing about it,
// or removes it, and expects the data folder.
void TstInstanceChannel::theChannelStaysInAFolderOfTheUser_data() {
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<bool>("earlierDataFolder");
    QTest::addColumn<bool>("inRuntimeFolder");
    QTest::newRow("runtime folder of the user") << Runtime::Private << false << true;
    QTest::newRow("no runtime folder") << Runtime::Unset << false << false;
    QTest::newRow("empty runtime folder") << Runtime::Empty << false << false;
    QTest::newRow("relative runtime folder") << Runtime::Relative << false << false;
    QTest::newRow("runtime folder is a file") << Runtime::File << false << false;
    QTest::newRow("runtime folder open to others") << Runtime::OpenToOthers << false << false;
    QTest::newRow("someone else's runtime folder") << Runtime::SomeoneElses << false << false;
    // Made with the default mode by earlier versions.
    QTest::newRow("data folder open to others") << Runtime::Unset << true << false;
}

// Without a usable runtime folder the lock and the socket go to the user's private data folder,
// by absolute paths, so every launch meets the same window and nobody else reaches it.
void TstInstanceChannel::theChannelStaysInAFolderOfTheUser() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no runtime folder; its server is a named pipe");
#else
    QFETCH(Runtime, runtime);
    QFETCH(bool, earlierDataFolder);
    QFETCH(bool, inRuntimeFolder);

    const QTemporaryDir data;
    // Made below the current folder so that the relative row names a folder that really can be
    // reached from here: it must be turned down for being relative, not for being missing.
    const QTemporaryDir runtimeFolder(QDir::current().filePath(QStringLiteral("runtime-XXXXXX")));
    QVERIFY(data.isValid() && runtimeFolder.isValid());
    // Not created here in most rows, so the code under test has to make it, and make it private.
    const QString dataFolder = data.filePath(QStringLiteral("Kestrova"));
    if (earlierDataFolder) {
        QVERIFY(QDir().mkdir(dataFolder));
        // Opens the existing folder to others; the code has to take these bits away again, not
        // just choose the mode of a folder it creates.
        QVERIFY(QFile::setPermissions(dataFolder, QFile::permissions(dataFolder) | kOthersAccess));
    }
    std::optional<QByteArray> runtimeVariable = QFile::encodeName(runtimeFolder.path());
    switch (runtime) {
    case Runtime::Private:
        break;
    case Runtime::Unset:
        runtimeVariable.reset();
        break;
    case Runtime::Empty:
        // Set but empty, unlike the case above, where the variable does not exist at all.
        runtimeVariable = QByteArray();
        break;
    case Runtime::Relative:
        runtimeVariable = QFile::encodeName(QDir::current().relativeFilePath(runtimeFolder.path()));
        break;
    // The path is absolute and exists, so only a check that it is a folder can turn it down.
    case Runtime::File: {
        QFile file(runtimeFolder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        runtimeVariable = QFile::encodeName(file.fileName());
        break;
    }
    case Runtime::OpenToOthers:
        QVERIFY(QFile::setPermissions(runtimeFolder.path(),
                                      QFile::permissions(runtimeFolder.path()) | kOthersAccess));
        break;
    case Runtime::SomeoneElses:
        // The mode stays private, so ownership alone has to rule the folder out. The skip ends
        // this row and not the others.
        if (::chown(QFile::encodeName(runtimeFolder.path()).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to someone else");
        break;
    }
    // Both variables must be in place before forWindow() looks for a folder, and they last until
    // the end of the test, so the claim below runs under them too.
    const ScopedVariable dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", runtimeVariable);

    const InstanceChannel channel = InstanceChannel::forWindow();

    const QString folder = inRuntimeFolder ? runtimeFolder.path() : dataFolder;
    QCOMPARE(channel.lockPath, folder + QStringLiteral("/kestrova.lock"));
    QCOMPARE(channel.serverName, folder + QStringLiteral("/kestrova.socket"));
    // Looked at before any server exists, so forWindow() itself must already have made or
    // tightened the folder. A missing folder would fail the owner check.
    const QFileInfo info(folder);
    // The data folder's parent was just created by this process, so its owner is the user running
    // the test.
    QCOMPARE(info.ownerId(), QFileInfo(data.path()).ownerId());
    QCOMPARE(info.permissions() & kOthersAccess, QFile::Permissions());
    InstanceServer window(channel);
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    // The claim must put the socket at this very path, not merely report success.
    QVERIFY(QFileInfo(channel.serverName).exists());
#endif
}

// Pipe names are one namespace for the whole machine: the name holds the user's identity, and
// the pipe's access list lets in that user and nobody else.
void TstInstanceChannel::onlyTheUserOpensThePipe() {
#ifndef Q_OS_WIN
    QSKIP("elsewhere the socket lies in a folder that only the user may enter");
#else
    QTemporaryDir folder;
    // A pipe does not lie in the temporary folder, so its name has to be unique to the user in
    // itself. The base name is one for this test.
    const InstanceChannel channel{folder.filePath(QStringLiteral("kestrova.lock")),
                                  platform::userServerName(QStringLiteral("kestrova-test.socket"))};
    InstanceServer window(channel);
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    // The pipe's security is read through the handle of a connected client, so the connection has
    // to stand first.
    QLocalSocket launch;
    launch.connectToServer(channel.serverName);
    QVERIFY(launch.waitForConnected(5000));

    const PipeSecurity security = securityOf(reinterpret_cast<HANDLE>(launch.socketDescriptor()));
    // Catches an empty owner and the "?" of a failed conversion, which could otherwise make the
    // comparisons below meaningless.
    QVERIFY2(security.owner.startsWith(QStringLiteral("S-1-")), qPrintable(security.owner));
    QCOMPARE(channel.serverName, QStringLiteral("kestrova-test.socket-") + security.owner);
    // Comparing whole lists fails on an additional entry as well as on a missing one.
    QCOMPARE(security.allowed, QStringList{security.owner});
#endif
}

// Sockets, timers and waiting spies need an event loop, so there is a core application but no
// graphical one.
QTEST_GUILESS_MAIN(TstInstanceChannel)
#include "tst_instance_channel.moc"
