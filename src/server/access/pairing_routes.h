#pragma once

#include "core/access/device_access.h"
#include "core/resource_folders.h"
#include "server/page/page_texts.h"
#include "server/http/router.h"

// The routes that let a device in while only paired devices may connect, open to anyone:
// GET /pair/{token} from the QR code, GET /pair for the code page, POST /pair with the code
// typed there. Each lets a device in with a cookie and sends it on to /phone; while anyone
// may connect, they send it straight on. `access` must outlive the router; the code page
// speaks the request's language among `texts`.
void register_pairing_routes(Router& router, DeviceAccess& access, const ResourceFolders& resources,
                             std::shared_ptr<const PageCatalogues> texts);

// GET /pair/{token}: a device in for the current token; the code page for any other.
Response pair_with_token(DeviceAccess& access, const Request& request);
// GET /pair: the code page, with what the last try came to ("?m=wrong").
Response code_page(DeviceAccess& access, const ResourceFolders& resources, const PageCatalogues& texts,
                   const Request& request);
// POST /pair, the form field `code`: a device in for the right code, the code page again for
// a wrong one, 429 with Retry-After while the address has tried too often.
Response pair_with_code(DeviceAccess& access, const ResourceFolders& resources, const PageCatalogues& texts,
                        const Request& request);
