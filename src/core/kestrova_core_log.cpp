// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestrova_core_log.h"

namespace kestrova {
// Warnings only unless QT_LOGGING_RULES asks for more: the program writes no log of its own.
Q_LOGGING_CATEGORY(lcCore, "kestrova.core", QtWarningMsg)
} // namespace kestrova
