// SPDX-License-Identifier: GPL-3.0-or-later
// A program the benchmark runs beside itself, with its output in a file and, once it has
// ended, the CPU time it and the children it waited for took (wait4), which is what each
// side of a transfer between two processes costs.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

struct ChildExit {
    // -1 when a signal ended it.
    int exitCode = -1;
    double cpuSeconds = 0.0;
};

class ChildProcess {
public:
    // Starts program with arguments; the variables of environment are set on top of this
    // process's; standard output and error go to outputPath.
    ChildProcess(const QString &program, const QStringList &arguments,
                 const std::vector<std::pair<QByteArray, QByteArray>> &environment,
                 const QString &outputPath);
    // Kills it when it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }
    [[nodiscard]] QByteArray output() const;
    // True once its output (or file, when given) holds text; false when the limit passed or
    // the program ended first.
    bool waitForText(const QByteArray &text, double limitSeconds, const QString &file = {});
    // Its exit once it has ended; nothing when it still runs after the limit.
    std::optional<ChildExit> wait(double limitSeconds);
    // Asks it to end (SIGTERM) and waits for that.
    std::optional<ChildExit> terminate(double limitSeconds);

private:
    bool reap(int options);

    QString m_outputPath;
    pid_t m_pid = -1;
    std::optional<ChildExit> m_exit;
};

} // namespace bench
