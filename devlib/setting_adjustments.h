#pragma once

#include "devlib/device_settings.h"

// The adjustments that are settings or constants, and so need no running device.

namespace vindral {

int GetSettingAdjustment(const DeviceSettings& settings, std::int16_t id);
bool SetSettingAdjustment(DeviceSettings& settings, std::int16_t id, std::uint16_t value);

}  // namespace vindral
