#pragma once

#include <memory>

#include "engine/SceneEnum.h"
#include "platform/Requester.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Where the module is to pretend that the player is.
SCENE_ENUM(DebugGeography, Disabled, ConsentRequired, ConsentNotRequired);

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    QStringList testDeviceIds;
};

/// A form that can be shown once.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;

    /// Answers when the form has been dismissed.
    virtual void Show(Requester<> requester) = 0;
};

using ConsentFormPtr = std::shared_ptr<IConsentForm>;

/// The ad service's consent module.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual void Update(const ConsentRequest& request, Requester<> requester) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Requester<ConsentFormPtr> requester) = 0;
    /// Forgets the player's decision.
    virtual void Reset() = 0;
};
