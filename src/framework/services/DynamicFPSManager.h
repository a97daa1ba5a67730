#pragma once

#include "framework/Singleton.h"

/// Runs transitions at the display's full rate and everything else at 30 frames a second, to spare the
/// battery.
class DynamicFPSManager : public SingletonPersistent<DynamicFPSManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For the start of a transition.
    static void MaxDynamicFPS();
    /// For its end. Nothing is counted: the first transition to end lowers the rate.
    static void MinDynamicFPS();

protected:
    void OnCreated() override;

private:
    static constexpr int DeviceMinFPS = 30;

    static void SetRateIfAvailable(int framesPerSecond);

    static inline int deviceMaxFPS = 0;
};
