// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_to_socket.h"

#include <QFile>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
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

// A page of a mapping past its file's end raises SIGBUS when touched, as when the file is cut
// short while it is viewed. The thread viewing a mapping marks it here, and the handler jumps
// back out of the view instead of the process ending.
struct ViewedRange {
    const char *begin = nullptr;
    const char *end = nullptr;
    sigjmp_buf escape{};
};
thread_local ViewedRange *t_viewed = nullptr;
struct sigaction g_previousBusAction {};

void onBusError(int signal, siginfo_t *info, void *context) {
    ViewedRange *viewed = t_viewed;
    const auto *address = static_cast<const char *>(info->si_addr);
    if (viewed && address >= viewed->begin && address < viewed->end)
        siglongjmp(viewed->escape, 1);
    // Not one of ours: what would have happened without this handler.
    if ((g_previousBusAction.sa_flags & SA_SIGINFO) != 0)
        return g_previousBusAction.sa_sigaction(signal, info, context);
    if (g_previousBusAction.sa_handler != SIG_DFL && g_previousBusAction.sa_handler != SIG_IGN)
        return g_previousBusAction.sa_handler(signal);
    // The faulting access runs again on return, under the default action.
    ::sigaction(SIGBUS, &g_previousBusAction, nullptr);
}

void catchBusErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previousBusAction);
    });
}

// Unmaps on every way out, the jump out of a cut-short view included.
class Mapping {
public:
    Mapping(int descriptor, qint64 offset, qint64 count) {
        static const qint64 page = ::sysconf(_SC_PAGESIZE);
        const qint64 start = offset - offset % page;
        m_length = static_cast<size_t>(offset + count - start);
        // Populated at once: one call faults in what one page at a time would take thousands of.
        void *address = ::mmap(nullptr, m_length, PROT_READ, MAP_SHARED | MAP_POPULATE, descriptor,
                               static_cast<off_t>(start));
        if (address != MAP_FAILED)
            m_address = static_cast<char *>(address);
        m_bytes = m_address + (offset - start);
    }
    ~Mapping() {
        if (m_address)
            ::munmap(m_address, m_length);
    }
    Mapping(const Mapping &) = delete;
    Mapping &operator=(const Mapping &) = delete;

    [[nodiscard]] bool isValid() const { return m_address != nullptr; }
    [[nodiscard]] const char *bytes() const { return m_bytes; }

private:
    char *m_address = nullptr;
    const char *m_bytes = nullptr;
    size_t m_length = 0;
};

} // namespace

SendableFile::Viewed
SendableFile::viewMapped(qint64 offset, qint64 count,
                         const std::function<void(QByteArrayView)> &view) const {
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        return Viewed::Unmappable;
    if (status.st_size < offset + count)
        return Viewed::Shrunk;
    if (count == 0)
        return Viewed::Done;
    const Mapping mapping(m_descriptor, offset, count);
    if (!mapping.isValid())
        return Viewed::Unmappable;
    catchBusErrors();
    ViewedRange viewed{mapping.bytes(), mapping.bytes() + count, {}};
    if (sigsetjmp(viewed.escape, 1) != 0) {
        t_viewed = nullptr;
        return Viewed::Shrunk;
    }
    t_viewed = &viewed;
    view(QByteArrayView(mapping.bytes(), count));
    t_viewed = nullptr;
    return Viewed::Done;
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

SendableFile::Viewed SendableFile::viewMapped(qint64, qint64,
                                              const std::function<void(QByteArrayView)> &) const {
    return Viewed::Unmappable;
}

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
