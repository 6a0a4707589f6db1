// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_record.h"

#include <QString>

namespace kestrova::cli {

// "2026-12-16T14:02:11  3 files (12.4 MB) from Phone (192.168.1.20): received, in FOLDER"
QString historySentence(const TransferRecord &record);

// `kestrova-cli history`: the recent transfers, newest first, as sentences or (json) as one
// JSON object per line. Gives the exit status.
int printHistory(bool json);

} // namespace kestrova::cli
