// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTcpSocket;

namespace kestrova {

// Hands the socket's last frames to the peer and then closes it, without keeping its session
// alive: the socket owns itself from here and is gone once closed, 30 seconds at the latest.
void closeWhenFlushed(QTcpSocket *socket);

} // namespace kestrova
