/*
 * Builds a queue of the scene's services and starts the next one each time a service signals that
 * it has ended. The signal that finds the queue empty removes the node.
 */
#include "framework/services/ServicesInitializer.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/utility/ColorExtensions.h"

void ServicesEvents::ServiceInitialized(ServiceType service) {
    Log::Info("Service initialized: " + MessagesUtils::SetColor(NameOf(service)) + ".");
    OnServiceInitialized.Raise(service);
}

void ServicesInitializer::Setup() {
    // Subscribed before the first start, because a service may signal from within its own
    // `Initialize`.
    ListenWhileActive(ServicesEvents::OnServiceInitialized, this, &ServicesInitializer::OnServiceInitialized);

    const auto position = [this](const IServiceManager* service) {
        return servicesOrder.indexOf(service->Type());
    };
    servicesQueue = Scene::FindAll<IServiceManager>();
    // A service whose type is missing from `servicesOrder` has position -1 and is never started.
    servicesQueue.removeIf([&](const IServiceManager* service) { return position(service) < 0; });
    std::ranges::stable_sort(servicesQueue, {}, position);
    BeginNextService();
}

void ServicesInitializer::OnServiceInitialized(ServiceType type) {
    // `removeOne` is true only for a type still on the list, so the call runs once, when the last
    // one goes, and not at all for a list that was empty from the start.
    if (mandatoryServices.removeOne(type) && mandatoryServices.isEmpty())
        Call::Run(mandatoryServicesInitialised);
    BeginNextService();
}

void ServicesInitializer::BeginNextService() {
    if (servicesQueue.isEmpty()) {
        Scene::Destroy(this);
    } else {
        servicesQueue.takeFirst()->Initialize();
    }
}
