#pragma once

/// The phone's vibration motor and screen.
class IHandset {
public:
    virtual ~IHandset() = default;

    virtual void PlayEmphasis(double amplitude, double frequency) = 0;
    /// While off, the screen dims as the system's setting says.
    virtual void KeepScreenAwake(bool awake) = 0;
};
