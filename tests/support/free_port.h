#pragma once

// A port that nothing listens on now, on any address, for a server that listens on all of
// them. It is drawn below the range the system hands out for port 0 and outgoing connections,
// so that no other test's socket takes it before the server binds it.
unsigned short free_loopback_port();
