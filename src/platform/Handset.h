#pragma once

#include <QString>

struct DeviceDescription {
    QString model;
    QString operatingSystem;
    /// 0 when the device does not say.
    int graphicsMemoryMegabytes = 0;
    QString uniqueIdentifier;
};

/// The phone itself: what it is, its vibration motor and its screen.
class IHandset {
public:
    virtual ~IHandset() = default;

    virtual DeviceDescription Describe() const = 0;
    virtual void PlayEmphasis(double amplitude, double frequency) = 0;
    /// While off, the screen dims as the system's setting says.
    virtual void KeepScreenAwake(bool awake) = 0;
    /// The store's own sheet for rating the game, which the system may decline to show.
    virtual void RequestStoreReview() = 0;
};
