#include "core/constants.h"

const std::string APPS_URL = "https://" TANDREL_MAKER_HOST "/app/";
const std::string UPDATE_JSON_URL = "https://" TANDREL_MAKER_HOST "/app/Tandrel/update.json";
const std::string UPDATE_PAGE_URL = "https://" TANDREL_MAKER_HOST "/app/Tandrel/update/";
