/*
 * Switches the frame loop's target between the display's rate, read once on creation, and a fixed
 * low rate.
 */
#include "framework/services/DynamicFPSManager.h"

void DynamicFPSManager::MaxDynamicFPS() { SetRateIfAvailable(deviceMaxFPS); }

void DynamicFPSManager::MinDynamicFPS() { SetRateIfAvailable(DeviceMinFPS); }

void DynamicFPSManager::OnCreated() {
    SingletonPersistent::OnCreated();
    deviceMaxFPS = static_cast<int>(Stage::Current().RefreshRate());
}

void DynamicFPSManager::SetRateIfAvailable(int framesPerSecond) {
    // A 60 Hz display passes, as 60 >= 40; at 39 or less, or before `OnCreated`, the target is
    // left alone.
    const bool isDynamicFPSAvailable = deviceMaxFPS >= DeviceMinFPS + 10;
    if (isDynamicFPSAvailable) FrameLoop::Current().SetTargetFrameRate(framesPerSecond);
}
