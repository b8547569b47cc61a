#pragma once

#include <string>
#include <string_view>

// Keeps other web sites out. A page on any site, open in a browser on the same network, can
// post forms here, and through DNS rebinding read the answers under a name of its own.

// Whether a Host header names this server the way a phone or the PC does: an IP address,
// "localhost", a ".local" name or the PC's own host name, with or without a port. A request
// without a Host header passes: browsers always send one.
bool host_allowed(std::string_view host, std::string_view own_host_name);

// Whether a state-changing request may go on: it carries no Origin, or an Origin that is
// this server's own address as the Host header gives it.
bool origin_allowed(std::string_view origin, std::string_view host);

// The PC's host name, or "" when it cannot be found.
std::string own_host_name();
