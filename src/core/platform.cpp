#include "platform.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kestrova::platform {

#ifdef Q_OS_WIN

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
