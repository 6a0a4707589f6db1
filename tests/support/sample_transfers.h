#pragma once

#include "transfer_notifier.h"

namespace kestrova::test {

// A transfer with a peer named "Laptop", just begun.
inline Transfer *started(TransferNotifier &transfers, bool incoming) {
    return transfers.start(incoming,
                           {QStringLiteral("laptop-1"), QStringLiteral("Laptop"),
                            QStringLiteral("127.0.0.1"), 52526, DeviceType::Desktop, 1},
                           {{QStringLiteral("1"), QStringLiteral("a.txt"), 1000, {}}});
}

} // namespace kestrova::test
