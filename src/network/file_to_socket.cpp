// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_to_socket.h"

#include <QFile>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrova {

#ifdef Q_OS_LINUX

std::shared_ptr<const SendableFile> SendableFile::of(const QFile &file) {
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    const int descriptor = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return nullptr;
    // Read once from start to end: the system may read far ahead and drop what was read.
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    return std::shared_ptr<const SendableFile>(new SendableFile(descriptor));
}

SendableFile::~SendableFile() {
    ::close(m_descriptor);
}

namespace {

// sendfile has no flag to keep a closed connection from raising SIGPIPE, which would end the
// process; this thread holds it back for the call and takes the one the call raised.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeld() {
        if (m_raised && !m_wasPending) {
            const timespec none{};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

    void raised() { m_raised = true; }

private:
    sigset_t m_pipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
    bool m_raised = false;
};

} // namespace

FileToSocket::Result FileToSocket::write(qint64 offset, qint64 count) {
    if (m_writable)
        m_writable->setEnabled(false);
    SigpipeHeld held;
    off_t from = offset;
    const ssize_t written = ::sendfile(static_cast<int>(m_socket), m_file->descriptor(), &from,
                                       static_cast<size_t>(count));
    if (written >= 0)
        return {Outcome::Written, written, {}};
    const int error = errno;
    switch (error) {
    case EAGAIN:
        if (!m_writable) {
            m_writable = new QSocketNotifier(m_socket, QSocketNotifier::Write, this);
            connect(m_writable, &QSocketNotifier::activated, this, [this] {
                m_writable->setEnabled(false);
                emit writable();
            });
        }
        m_writable->setEnabled(true);
        return {Outcome::Full, 0, {}};
    case EPIPE:
        held.raised();
        return {Outcome::PeerClosed, 0, {}};
    case ECONNRESET:
        return {Outcome::PeerClosed, 0, {}};
    default:
        break;
    }
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    const bool refused = error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
    return {refused ? Outcome::Unsupported : Outcome::Failed, 0, text};
}

#else

std::shared_ptr<const SendableFile> SendableFile::of(const QFile &) {
    return nullptr;
}

SendableFile::~SendableFile() = default;

FileToSocket::Result FileToSocket::write(qint64, qint64) {
    return {Outcome::Unsupported, 0, {}};
}

#endif

FileToSocket::FileToSocket(qintptr socket, std::shared_ptr<const SendableFile> file,
                           QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_file(std::move(file)) {}

FileToSocket::~FileToSocket() = default;

} // namespace kestrova
