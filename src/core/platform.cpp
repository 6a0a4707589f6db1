// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "kestrova_core_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <utility>

#ifdef Q_OS_WIN
#include <QPointer>
#include <io.h>
#include <thread>
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#else
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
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

FileClaim::~FileClaim() {
    release();
}

FileClaim::FileClaim(FileClaim &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1)) {}

FileClaim &FileClaim::operator=(FileClaim &&other) noexcept {
    if (this != &other) {
        release();
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

bool FileClaim::isHeld() const {
    return m_handle != -1;
}

namespace {

QString notAFolder(const QString &path) {
    return QCoreApplication::translate("kestrova::platform", "%1 is not a folder")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

QString kestrovaHome() {
    const QString home = qEnvironmentVariable("KESTROVA_HOME");
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}

QString dataFolderPath() {
    if (QString home = kestrovaHome(); !home.isEmpty())
        return home;
#ifdef Q_OS_WIN
    // Windows sets LOCALAPPDATA for every program; the shell is asked only without it.
    QString data = qEnvironmentVariable("LOCALAPPDATA");
    if (!QDir::isAbsolutePath(data))
        data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
#endif
    return QDir::cleanPath(data + QStringLiteral("/Kestrova"));
}

QString privateDataFolder() {
    const QString folder = dataFolderPath();
    return QDir::isAbsolutePath(folder) && makePrivateFolder(folder, nullptr) ? folder : QString();
}

#ifdef Q_OS_WIN

QString userRuntimeFolder() {
    return privateDataFolder();
}

namespace {

// "S-1-5-21-…": unlike a user name, which a variable can claim, no other account has it.
QString userSecurityIdentifier() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return QString();
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray user(static_cast<qsizetype>(size), '\0');
    LPWSTR text = nullptr;
    QString identifier;
    if (GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER *>(user.constData())->User.Sid,
                               &text)) {
        identifier = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return identifier;
}

} // namespace

QString userServerName(const QString &name) {
    // Pipe names are one namespace for the whole machine.
    const QString user = userSecurityIdentifier();
    return user.isEmpty() ? QString() : QStringLiteral("%1-%2").arg(name, user);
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

// Touched on the main thread only.
std::function<void()> g_onInterrupt;

// The system calls this on a thread of its own: it only posts to the event loop.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application,
            [] {
                if (g_onInterrupt)
                    g_onInterrupt();
            },
            Qt::QueuedConnection);
    return TRUE;
}

} // namespace

void watchInterrupts(QObject &context, std::function<void()> onInterrupt) {
    g_onInterrupt = std::move(onInterrupt);
    // A program started in a process group of its own ignores Ctrl-C until it asks for it.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    QObject::connect(&context, &QObject::destroyed, [] {
        SetConsoleCtrlHandler(onConsoleEvent, FALSE);
        g_onInterrupt = nullptr;
    });
}

void raiseOpenFileLimit() {}

void startWriteback(QFile &, qint64, qint64) {}

bool canDropWrittenPages(QFile &, QString *reason) {
    *reason = QStringLiteral("the system drops no pages on request");
    return false;
}

void dropWrittenPages(QFile &, qint64, qint64) {}

void reserveFileSpace(QFile &, qint64) {}

bool syncFile(QFile &file) {
    return ::_commit(file.handle()) == 0;
}

// moveNoReplace returns only once its move is on the disk (MOVEFILE_WRITE_THROUGH).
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
        *error = qt_error_string(static_cast<int>(code));
    return MoveResult::Failed;
}

// The claim is a lock on one byte far past any file's end: Windows locks keep other handles
// from the bytes they cover, so the file's own bytes stay free for its writer.
namespace {
constexpr DWORD kClaimOffsetLow = 0xFFFFFFFE;
constexpr DWORD kClaimOffsetHigh = 0x7FFFFFFF;

bool lockClaimByte(HANDLE handle) {
    OVERLAPPED at{};
    at.Offset = kClaimOffsetLow;
    at.OffsetHigh = kClaimOffsetHigh;
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

bool sameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}
} // namespace

FileClaim::FileClaim(const QFile &file) {
    // Shares deletion, so the writer may still rename the file while it is claimed.
    HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(file.fileName().utf16()), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    const auto written = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (!sameFile(handle, written) || !lockClaimByte(handle)) {
        CloseHandle(handle);
        return;
    }
    m_handle = reinterpret_cast<qintptr>(handle);
}

void FileClaim::release() {
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(std::exchange(m_handle, -1)));
}

bool setDotFileHidden(const QString &path, bool hidden, QString *error) {
    const QString native = QDir::toNativeSeparators(path);
    const auto name = reinterpret_cast<LPCWSTR>(native.utf16());
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        const DWORD wanted = hidden ? attributes | FILE_ATTRIBUTE_HIDDEN
                                    : attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN);
        if (wanted == attributes || SetFileAttributesW(name, wanted))
            return true;
    }
    if (error)
        *error = qt_error_string();
    return false;
}

bool removeUnclaimedFile(const QString &path) {
    // A file still open for writing was opened without sharing deletion: this open fails.
    HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | DELETE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    const bool removed =
        lockClaimByte(handle) &&
        SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    CloseHandle(handle);
    return removed;
}

// A folder under the user's profile is the user's alone by its inherited permissions.
bool makePrivateFolder(const QString &path, QString *why) {
    if (QDir().mkpath(path) && QFileInfo(path).isDir())
        return true;
    if (why)
        *why = QFileInfo(path).exists()
                   ? notAFolder(path)
                   : QCoreApplication::translate("kestrova::platform", "%1 could not be created")
                         .arg(QDir::toNativeSeparators(path));
    return false;
}

#else

namespace {

bool isFolderOfMine(const struct stat &info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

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

namespace {

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// flock() locks belong to one open file description: a claim conflicts with a remover in the
// same process as much as with one in another, and a process's claims end with it.
FileClaim::FileClaim(const QFile &file) {
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat claimed {};
    struct stat written {};
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // A remover holds it this instant and is about to remove it.
    const bool beingRemoved = !locked && errno == EWOULDBLOCK;
    if (beingRemoved || ::fstat(fd, &claimed) != 0 || ::fstat(file.handle(), &written) != 0 ||
        !sameFile(claimed, written)) {
        ::close(fd);
        return;
    }
    m_handle = fd;
}

void FileClaim::release() {
    if (m_handle != -1)
        ::close(static_cast<int>(std::exchange(m_handle, -1)));
}

bool setDotFileHidden(const QString &, bool, QString *) {
    return true;
}

bool removeUnclaimedFile(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    // Locked, the file can't be claimed before it is gone; and it must still be the file
    // that path names.
    const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::lstat(name.constData(), &named) == 0 && sameFile(opened, named) &&
                         ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

bool makePrivateFolder(const QString &path, QString *why) {
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString native = QDir::toNativeSeparators(path);
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST))
        return fail(QCoreApplication::translate("kestrova::platform", "%1 could not be created")
                        .arg(native));
    struct stat folder {};
    if (::lstat(name.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return fail(notAFolder(path));
    if (folder.st_uid != ::geteuid())
        return fail(QCoreApplication::translate("kestrova::platform", "%1 belongs to another user")
                        .arg(native));
    if ((folder.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return fail(QCoreApplication::translate("kestrova::platform", "%1 is open to other users")
                        .arg(native));
    return true;
}

void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        const rlim_t before = limit.rlim_cur;
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            qCWarning(lcCore, "cannot raise the open file limit from %llu: %s",
                      static_cast<unsigned long long>(before), std::strerror(errno));
    }
}

void startWriteback(QFile &file, qint64 offset, qint64 length) {
#ifdef Q_OS_LINUX
    sync_file_range(file.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

bool canDropWrittenPages(QFile &file, QString *reason) {
#ifdef Q_OS_LINUX
    struct statfs volume {};
    if (::fstatfs(file.handle(), &volume) == 0 &&
        (volume.f_type == TMPFS_MAGIC || volume.f_type == RAMFS_MAGIC)) {
        *reason = QStringLiteral("the file system keeps its files in memory");
        return false;
    }
    return true;
#else
    Q_UNUSED(file);
    *reason = QStringLiteral("the system drops no pages on request");
    return false;
#endif
}

void dropWrittenPages(QFile &file, qint64 offset, qint64 length) {
#ifdef Q_OS_LINUX
    sync_file_range(file.handle(), offset, length,
                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                        SYNC_FILE_RANGE_WAIT_AFTER);
    ::posix_fadvise(file.handle(), offset, length, POSIX_FADV_DONTNEED);
#else
    Q_UNUSED(file);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

void reserveFileSpace(QFile &file, qint64 size) {
#ifdef Q_OS_LINUX
    ::fallocate(file.handle(), FALLOC_FL_KEEP_SIZE, 0, size);
#else
    Q_UNUSED(file);
    Q_UNUSED(size);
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
