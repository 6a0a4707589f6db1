// SPDX-License-Identifier: GPL-3.0-or-later
#include "interrupt_watcher.h"

#include "platform.h"

namespace kestrova::cli {

// Hands the platform layer a callback that emits the interrupted signal on this watcher.
InterruptWatcher::InterruptWatcher(QObject *parent)
    : QObject(parent) {
    platform::watchInterrupts(*this, [this] { emit interrupted(); });
}

} // namespace kestrova::cli
