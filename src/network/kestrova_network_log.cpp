// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestrova_network_log.h"

namespace kestrova {
// Warnings only unless QT_LOGGING_RULES asks for more: the program writes no log of its own.
Q_LOGGING_CATEGORY(lcNetwork, "kestrova.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDiscovery, "kestrova.discovery", QtWarningMsg)
} // namespace kestrova
