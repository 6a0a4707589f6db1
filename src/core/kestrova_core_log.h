/*
 * Declares the logging category lcCore for the files that log under it.
 */
#pragma once

#include <QLoggingCategory>

namespace kestrova {
Q_DECLARE_LOGGING_CATEGORY(lcCore)
}
