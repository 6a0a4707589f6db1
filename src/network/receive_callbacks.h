#pragma once

#include "incoming_reply.h"
#include "models.h"

#include <functional>

namespace kestrova {

// What the receiving side reports to its owner. Each callback is optional: without onIncoming
// every request is declined; without a reporting callback that report is not made.
struct ReceiveCallbacks {
    std::function<void(const IncomingRequest &, IncomingReply)> onIncoming;
    std::function<void(const TransferProgress &)> onProgress;
    std::function<void(const TransferComplete &)> onComplete;
    std::function<void(const Device &)> onPeerSeen;
};

} // namespace kestrova
