#pragma once

#include "server/router.h"

// Registers every route of the device interface on `app`, in table order.
void register_routes(Router& app);

// GET /: a plain status text for a person who opens the PC's address in a browser.
Response root(const Request& request);
