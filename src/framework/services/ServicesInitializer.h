#pragma once

#include "engine/Call.h"
#include "engine/Node.h"

SCENE_ENUM(ServiceType, Advertising = 1, Analytics, Notifications);

/// The wrapper of an outside service that is started at launch.
class IServiceManager {
public:
    virtual ServiceType Type() const = 0;
    /// Must end, successful or not, with exactly one `ServicesEvents::ServiceInitialized`.
    virtual void Initialize() = 0;

protected:
    ~IServiceManager() = default;
};

namespace ServicesEvents {

inline Event<ServiceType> OnServiceInitialized;

void ServiceInitialized(ServiceType service);

} // namespace ServicesEvents

/// Starts the scene's services one at a time, and removes itself after the last.
class ServicesInitializer : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<ServiceType> servicesOrder MEMBER servicesOrder)
    Q_PROPERTY(QList<ServiceType> mandatoryServices MEMBER mandatoryServices)
    Q_PROPERTY(Call* mandatoryServicesInitialised MEMBER mandatoryServicesInitialised)

protected:
    void Setup() override;

private:
    void OnServiceInitialized(ServiceType type);
    void BeginNextService();

    QList<ServiceType> servicesOrder;
    QList<ServiceType> mandatoryServices;
    Call* mandatoryServicesInitialised = nullptr;
    QList<IServiceManager*> servicesQueue;
};
