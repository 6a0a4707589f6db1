// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace kestrova {
// Declares the logging category that the window's code shares.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
}
