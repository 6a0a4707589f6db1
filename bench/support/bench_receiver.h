// SPDX-License-Identifier: GPL-3.0-or-later
// Our receive server on the benchmark's event loop, fed by the loopback sender on a thread of
// its own, and the check that what it stored is exactly what was sent.

#pragma once

#include "loopback_sender.h"
#include "models.h"
#include "transfer_server.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace bench {

// What the receiver reported during one session.
struct Observed {
    int requests = 0;
    qint64 progressReports = 0;
    // Of the session that reported last.
    qint64 lastBytesDone = 0;
    std::optional<kestrova::TransferComplete> complete;
    int completions = 0;
    int successes = 0;
};

struct ReceiveRun {
    SendResult sent;
    Observed observed;
    // This thread's: the receiver's event loop.
    double receiverCpuSeconds = 0.0;
    // Every thread's but the sender's: the receiver's event loop and disk.
    double receiverProcessCpuSeconds = 0.0;
};

// Sessions received at once, one sender each.
struct ManyRun {
    std::vector<SendResult> sent;
    Observed observed;
    // From the first sender's start to the last outcome.
    double seconds = 0.0;
    double receiverProcessCpuSeconds = 0.0;
};

// Our server on this thread's event loop, answering yes to every request, and sessions sent
// to it by sendSession on a thread of its own.
class BenchReceiver {
public:
    BenchReceiver();

    // False after a message when the server cannot listen.
    bool start();
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    kestrova::TransferServer &server() { return m_server; }

    // Runs one session: the sender on its own thread, the receiver on this thread's event loop
    // until the sender is done and the receiver has reported its outcome.
    ReceiveRun receive(const Pattern &pattern, const std::vector<BenchFile> &files,
                       const BeforeFile &beforeFile = {});

    // Runs one session per entry of sessions at once, each sender on a thread of its own;
    // calls whileRunning every few milliseconds on this thread until all have ended.
    ManyRun receiveAtOnce(const Pattern &pattern,
                          const std::vector<std::vector<BenchFile>> &sessions,
                          const std::function<void()> &whileRunning = {});

private:
    // Runs the senders on threads of their own and this thread's event loop until each has
    // ended and the receiver has reported each session's outcome.
    void runSenders(const std::vector<std::function<void()>> &senders,
                    const std::function<void()> &whileRunning);

    Observed m_observed;
    kestrova::TransferServer m_server;
};

// Checks that the session succeeded and that the folder holds exactly the sent files (besides
// reference files), each byte-identical to what was sent. Gives the problems found.
QStringList verifyReceived(const ReceiveRun &run, const QString &folder,
                           const std::vector<BenchFile> &files);
// The same for sessions received at once: each sender's files are sessions[i].
QStringList verifyReceived(const ManyRun &run, const QString &folder,
                           const std::vector<std::vector<BenchFile>> &sessions);

// Moves the files out of the folder into aside: the folder is left as it was before they
// arrived, and nothing is deleted (see directFilesRate).
void moveAside(const QString &folder, const std::vector<BenchFile> &files, const QString &aside);

} // namespace bench
