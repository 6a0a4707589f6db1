#include "platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QTimer>
#include <io.h>
#include <windows.h>
#else
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrova::platform {

QString homeFolder() {
    for (const char *variable : {"USERPROFILE", "HOME"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString hostName() {
    return QSysInfo::machineHostName();
}

int standardInput() {
    return 0;
}

#ifdef Q_OS_WIN

// The local application data folder is the user's alone.
QString privateDataFolder() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("kestrova"));
    return QDir::isAbsolutePath(folder) && QDir().mkpath(folder) ? folder : QString();
}

QString userRuntimeFolder() {
    return privateDataFolder();
}

QString userServerName(const QString &name) {
    // Pipe names are one namespace for the whole machine.
    return QStringLiteral("%1-%2").arg(name, qEnvironmentVariable("USERNAME"));
}

void allowOtherProcessToRaise() {
    AllowSetForegroundWindow(ASFW_ANY);
}

bool isTerminal(std::FILE *stream) {
    return ::_isatty(::_fileno(stream)) != 0;
}

qint64 readStandardInput(char *buffer, qint64 size) {
    return ::_read(standardInput(), buffer, static_cast<unsigned>(size));
}

namespace {
volatile LONG g_interrupted = 0;
BOOL WINAPI onConsoleEvent(DWORD) {
    InterlockedExchange(&g_interrupted, 1);
    return TRUE;
}
} // namespace

void watchInterrupts(QObject &context, std::function<void()> onInterrupt) {
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    auto *poll = new QTimer(&context);
    QObject::connect(poll, &QTimer::timeout, &context, [onInterrupt = std::move(onInterrupt)] {
        if (InterlockedExchange(&g_interrupted, 0))
            onInterrupt();
    });
    poll->start(100);
    QObject::connect(&context, &QObject::destroyed,
                     [] { SetConsoleCtrlHandler(onConsoleEvent, FALSE); });
}

void raiseOpenFileLimit() {}

void startWriteback(QFile &) {}

bool syncFile(QFile &file) {
    return ::_commit(file.handle()) == 0;
}

// NTFS makes a completed rename durable with the file's own flush.
bool syncFolder(const QString &) {
    return true;
}

MoveResult moveNoReplace(const QString &from, const QString &to, QString *error) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()), reinterpret_cast<LPCWSTR>(to.utf16()),
                    MOVEFILE_WRITE_THROUGH))
        return MoveResult::Moved;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return MoveResult::TargetExists;
    if (error)
        *error = QStringLiteral("Windows error %1").arg(code);
    return MoveResult::Failed;
}

#else

namespace {

bool isFolderOfMine(const struct stat &info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

QString privateDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(data + QStringLiteral("/kestrova"));
    if (!QDir::isAbsolutePath(folder) || !QDir().mkpath(data))
        return {};
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !isFolderOfMine(info))
        return {};
    // Earlier versions made the folder with the default mode, which lets others look in.
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return {};
    return folder;
}

QString userRuntimeFolder() {
    // Qt would fall back to a folder under /tmp, or, when another user holds that, to none at
    // all, which would put the lock and the socket wherever the program was started.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat info {};
    const bool usable = QDir::isAbsolutePath(runtime) &&
                        ::stat(QFile::encodeName(runtime).constData(), &info) == 0 &&
                        isFolderOfMine(info) && (info.st_mode & 0777) == 0700;
    return usable ? QDir::cleanPath(runtime) : privateDataFolder();
}

QString userServerName(const QString &name) {
    const QString folder = userRuntimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

void allowOtherProcessToRaise() {}

bool isTerminal(std::FILE *stream) {
    return ::isatty(::fileno(stream)) != 0;
}

qint64 readStandardInput(char *buffer, qint64 size) {
    return ::read(standardInput(), buffer, static_cast<size_t>(size));
}

namespace {

int g_interruptPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe that the event loop watches.
void onInterruptSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_interruptPipe[1], &byte, 1);
}

} // namespace

void watchInterrupts(QObject &context, std::function<void()> onInterrupt) {
    if (::pipe(g_interruptPipe) != 0)
        return;
    for (const int fd : g_interruptPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto *notifier = new QSocketNotifier(g_interruptPipe[0], QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, &context,
                     [onInterrupt = std::move(onInterrupt)] {
                         char bytes[16];
                         while (::read(g_interruptPipe[0], bytes, sizeof bytes) > 0) {
                         }
                         onInterrupt();
                     });
    struct sigaction action {};
    action.sa_handler = onInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    QObject::connect(&context, &QObject::destroyed, [] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        for (int &fd : g_interruptPipe) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    });
}

void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void startWriteback(QFile &file) {
#ifdef Q_OS_LINUX
    sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
#endif
}

bool syncFile(QFile &file) {
    return ::fsync(file.handle()) == 0;
}

bool syncFolder(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

MoveResult moveNoReplace(const QString &from, const QString &to, QString *error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // Both calls fail with EEXIST instead of replacing, so a name is taken atomically even
    // when two sessions finish at the same moment.
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return MoveResult::Moved;
    const bool unsupported = errno == EINVAL || errno == ENOSYS;
#else
    const bool unsupported = true;
#endif
    if (unsupported && ::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return MoveResult::Moved;
    }
    if (errno == EEXIST)
        return MoveResult::TargetExists;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return MoveResult::Failed;
}

#endif

} // namespace kestrova::platform
