#include "core/resource_folders.h"

#include "core/platform/platform.h"

ResourceFolders ResourceFolders::in(const std::filesystem::path& root) { return {root / "templates", root / "img", root / "translations"}; }

ResourceFolders ResourceFolders::beside_executable() { return in(platform::executable_folder()); }
