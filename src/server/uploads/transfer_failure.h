#pragma once

#include <exception>

#include "core/transfer/transfer_events.h"

// What an exception thrown while storing an upload's bytes means to the person waiting for
// them: a full disk, a body the server refused, or some other storage failure.
TransferFailure failure_of(const std::exception_ptr& error);
