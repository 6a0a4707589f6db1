#pragma once

namespace kestrova::cli {

// `kestrova-cli history`: the recent transfers, newest first, as sentences or (json) as one
// JSON object per line. Gives the exit status.
int printHistory(bool json);

} // namespace kestrova::cli
