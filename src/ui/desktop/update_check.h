#pragma once

#include <functional>
#include <string>

#include "update/update_report.h"

class QObject;

// Fetches the update information from `url` on a worker thread of its own, so the window
// never waits, and hands the report to `show` on `receiver`'s thread. Nothing is shown when
// the receiver is gone by then. Each call makes one fetch and one report.
void check_for_updates(QObject* receiver, const std::string& url, std::function<void(const UpdateReport&)> show);
