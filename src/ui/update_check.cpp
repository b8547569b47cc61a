#include "ui/drop_app.h"

void DropApp::check_for_updates() {}
