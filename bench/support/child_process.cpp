// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include "bench_run.h"
#include "measuring.h"

#include <QFile>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program with its output redirected to a file, then follows it by polling: text is
// looked for by reading that file again, the end by a non-blocking wait4. The constructor builds
// the argument and environment arrays and spawns; the waiting methods and the destructor then go
// through reap, the one place that sets m_exit. Once m_exit is set the system may reuse the pid,
// so it must be neither signalled nor waited for again.
extern char **environ;

namespace bench {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

std::vector<std::string>
environmentWith(const std::vector<std::pair<QByteArray, QByteArray>> &variables) {
    std::vector<std::string> entries;
    for (char **entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // The '=' is part of the comparison, so setting HOME drops "HOME=/root" but keeps
        // "HOMEDIR=/x". Without the drop the child would get both the inherited and the new value.
        const bool replaced = std::any_of(variables.begin(), variables.end(), [&](const auto &v) {
            return text.starts_with(v.first.toStdString() + '=');
        });
        if (!replaced)
            entries.emplace_back(text);
    }
    for (const auto &[name, value] : variables)
        entries.push_back(name.toStdString() + '=' + value.toStdString());
    return entries;
}

// The pointers refer into texts, which must stay alive and unchanged until the spawn has returned.
// The null at the end is how the called program finds the end of the array.
std::vector<char *> pointersTo(std::vector<std::string> &texts) {
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

QByteArray contentsOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments,
                           const std::vector<std::pair<QByteArray, QByteArray>> &environment,
                           const QString &outputPath)
    : m_outputPath(outputPath) {
    std::vector<std::string> argv{QFile::encodeName(program).toStdString()};
    for (const QString &argument : arguments)
        argv.push_back(argument.toStdString());
    std::vector<std::string> envp = environmentWith(environment);
    std::vector<char *> argvPointers = pointersTo(argv);
    std::vector<char *> envpPointers = pointersTo(envp);

    const std::string output = QFile::encodeName(outputPath).toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after standard output is opened, so both streams share one open file and one offset
    // and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int error = posix_spawn(&m_pid, argv.front().c_str(), &actions, nullptr,
                                  argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // posix_spawn returns its error instead of setting errno, which is where systemError
        // looks.
        errno = error;
        throw std::runtime_error(systemError("start", argv.front()));
    }
}

ChildProcess::~ChildProcess() {
    if (!m_exit) {
        ::kill(m_pid, SIGKILL);
        // Blocks until the killed child is collected, so no zombie is left behind.
        reap(0);
    }
}

QByteArray ChildProcess::output() const {
    return contentsOf(m_outputPath);
}

bool ChildProcess::waitForText(const QByteArray &text, double limitSeconds, const QString &file) {
    const Clock::time_point start = Clock::now();
    while (!contentsOf(file.isEmpty() ? m_outputPath : file).contains(text)) {
        if (reap(WNOHANG) || secondsSince(start) > limitSeconds)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::optional<ChildExit> ChildProcess::wait(double limitSeconds) {
    const Clock::time_point start = Clock::now();
    // reap is tried before the clock is read, so a limit of 0 still makes one check.
    while (!reap(WNOHANG) && secondsSince(start) <= limitSeconds)
        std::this_thread::sleep_for(kPollInterval);
    return m_exit;
}

std::optional<ChildExit> ChildProcess::terminate(double limitSeconds) {
    if (!m_exit)
        ::kill(m_pid, SIGTERM);
    return wait(limitSeconds);
}

bool ChildProcess::reap(int options) {
    if (m_exit)
        return true;
    int status = 0;
    rusage usage{};
    // With WNOHANG wait4 gives 0 while the child runs, which counts as not ended; with options 0
    // it blocks until the end.
    if (::wait4(m_pid, &status, options, &usage) != m_pid)
        return false;
    m_exit = ChildExit{WIFEXITED(status) ? WEXITSTATUS(status) : -1, cpuSecondsOf(usage)};
    return true;
}

} // namespace bench
