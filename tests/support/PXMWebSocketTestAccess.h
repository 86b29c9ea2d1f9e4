#pragma once

#include "Util/Socket/PXMWebSocket.h"

// The back-off state of a socket, which no caller reads.
class PXMWebSocketTestAccess {
public:
    static double reConnectTime(const PXMWebSocket& socket) { return socket.reConnectTime_; }
    static bool isConnecting(const PXMWebSocket& socket) { return socket.isConnecting_; }
};
