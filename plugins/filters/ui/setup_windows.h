// The filters' modal settings windows. They change the live settings and tell the host, which shows
// the effect; Cancel puts the old ones back and answers false.
#pragma once

#include "plugins/filters/filter_settings.h"

namespace vindral::filters {

bool RunSetupWindow(SetupHost& host, MonochromeSettings& settings);
bool RunSetupWindow(SetupHost& host, GainSettings& settings);

}  // namespace vindral::filters
