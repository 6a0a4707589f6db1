// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

#ifndef Q_OS_WIN
#include <signal.h>
#endif

namespace kestrova::test {

// Interrupts a child as Ctrl-C on its terminal does: SIGINT, or on Windows a CTRL_C_EVENT on
// its console, raised there by a helper that joins it.
inline bool interrupt(const QProcess &process) {
#ifdef Q_OS_WIN
    return QProcess::execute(QStringLiteral(KESTROVA_CONSOLE_INTERRUPT_PATH),
                             {QString::number(process.processId())}) == 0;
#else
    return ::kill(static_cast<pid_t>(process.processId()), SIGINT) == 0;
#endif
}

} // namespace kestrova::test
