// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestrova_ui_log.h"

namespace kestrova {
// Warnings only unless QT_LOGGING_RULES asks for more: the program writes no log of its own.
Q_LOGGING_CATEGORY(lcUi, "kestrova.ui", QtWarningMsg)
} // namespace kestrova
