#pragma once

#include <netinet/in.h>

#include <cstdint>

// The IPv4 loopback address with port, for tests that open sockets by hand.
sockaddr_in loopbackAddress(uint16_t port);

// A loopback port that nothing listened on when asked, for a server of
// another process to take.
uint16_t unusedLoopbackPort();
