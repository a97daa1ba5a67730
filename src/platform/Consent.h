#pragma once

/// The ad service's consent module.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual bool CanRequestAds() const = 0;
};
