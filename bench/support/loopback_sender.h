// SPDX-License-Identifier: GPL-3.0-or-later
// The sending side of our protocol over loopback, on blocking sockets, for a thread of its own:
// whatever the receiver does on its event loop is measured, not the sender.

#pragma once

#include "pattern.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct SendResult {
    bool ok = false;
    std::string error;
    std::vector<QByteArray> digests;
    // From the first header sent to the last verdict read.
    double seconds = 0.0;
    // From the first header sent to the last checksum frame sent.
    double streamSeconds = 0.0;
    // Of each file, from its header sent to its verdict read.
    std::vector<double> fileSeconds;
    double cpuSeconds = 0.0;
};

// Runs on the sender's thread before file i is sent, outside the file's time.
using BeforeFile = std::function<void(std::size_t i)>;

// The whole sender's side of one session to the receiver on this port, hashing what it sends.
SendResult sendSession(quint16 port, const Pattern &pattern, const std::vector<BenchFile> &files,
                       const BeforeFile &beforeFile = {});

} // namespace bench
