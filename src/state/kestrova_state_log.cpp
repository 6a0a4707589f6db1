// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestrova_state_log.h"

namespace kestrova {
// Warnings only unless QT_LOGGING_RULES asks for more: the program writes no log of its own.
Q_LOGGING_CATEGORY(lcState, "kestrova.state", QtWarningMsg)
} // namespace kestrova
