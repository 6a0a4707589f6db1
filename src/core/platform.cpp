#include "platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <io.h>
#include <thread>
#include <windows.h>
#else
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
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

#ifdef Q_OS_WIN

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

void watchStandardInput(QObject &context, std::function<void(const QByteArray &)> onInput) {
    // The thread only blocks in ReadFile and posts what it read to the application object,
    // which outlives it; context is looked at on the main thread only.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::thread([input, guard = QPointer<QObject>(&context), onInput = std::move(onInput)] {
        const auto deliver = [&](const QByteArray &piece) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, onInput, piece] {
                    if (guard)
                        onInput(piece);
                },
                Qt::QueuedConnection);
        };
        char buffer[256];
        DWORD count = 0;
        while (ReadFile(input, buffer, sizeof buffer, &count, nullptr) && count > 0)
            deliver(QByteArray(buffer, static_cast<qsizetype>(count)));
        deliver(QByteArray());
    }).detach();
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

QString userServerName(const QString &name) {
    // Without a session's runtime folder (a login without one, over ssh) Qt would warn on every
    // look-up and make one under /tmp; the user's own data folder is private as well.
    const QString folder =
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
            ? QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("kestrova"))
            : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

void allowOtherProcessToRaise() {}

bool isTerminal(std::FILE *stream) {
    return ::isatty(::fileno(stream)) != 0;
}

void watchStandardInput(QObject &context, std::function<void(const QByteArray &)> onInput) {
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, &context,
                     [notifier, onInput = std::move(onInput)] {
                         char buffer[256];
                         const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
                         if (count <= 0)
                             notifier->setEnabled(false);
                         onInput(count > 0 ? QByteArray(buffer, count) : QByteArray());
                     });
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
