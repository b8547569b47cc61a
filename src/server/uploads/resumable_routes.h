#pragma once

#include <memory>

#include "core/transfer/resumable_uploads.h"
#include "server/http/router.h"

// Resumable uploads over tus 1.0.0 under /api/uploads: OPTIONS to learn what is spoken, POST
// to create an upload (with its first bytes, if the client likes), HEAD for its offset,
// PATCH to add the bytes that follow, DELETE to end it.
void register_resumable_routes(Router& router, std::shared_ptr<ResumableUploads> uploads);
