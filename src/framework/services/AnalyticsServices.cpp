/*
 * Starts analytics in stages and passes events on to the platform's sink. After a short delay the
 * sink checks its dependencies and answers through a callback, whose result either starts
 * collection or is logged. Both outcomes end in the one signal that moves the start-up queue on.
 * Events go out only once `isInitialized` is set, the last step of a successful start.
 */
#include "framework/services/AnalyticsServices.h"

#include <QPointer>

#include "engine/Guard.h"
#include "framework/puzzle/GameManager.h"
#include "framework/utility/DelayedActions.h"
#include "platform/PlatformServices.h"

namespace {

constexpr Seconds StartDelay = 1;

IAnalyticsSink& Sink() { return *PlatformServices::Current().analytics; }

void LogFailure(const QString& reason) { Log::Error("Analytics could not start: " + reason); }

} // namespace

void AnalyticsServices::Initialize() {
    if (isInitialized) return;
    // Not called off when this node is inactive, since the start-up queue waits for its signal.
    DelayedActions::DelayAction(
        [self = QPointer(this)] {
            // The node may be destroyed during the delay; the QPointer is then null and nothing
            // runs.
            if (self) self->CheckDependencies();
        },
        StartDelay);
}

void AnalyticsServices::SendEvent(const QString& eventName, const AnalyticsValues& values) {
    // `Exists()` stands before `Current()`, so an event sent while there is no instance is dropped
    // without touching one.
    if (eventName.trimmed().isEmpty() || !Exists() || !Current().isInitialized) return;
    Sink().LogEvent(eventName, {values.begin(), values.end()});
}

void AnalyticsServices::SendEvent(const QString& eventName, const QString& puzzleDataKeyName,
                                  AnalyticsValues initialValues) {
    initialValues.append({puzzleDataKeyName, GameManager::Instance().PuzzleEventData()});
    SendEvent(eventName, initialValues);
}

void AnalyticsServices::CheckDependencies() {
    try {
        // A check that throws instead of calling back ends in the same handler, with the
        // exception's text as the problem.
        Sink().CheckDependencies(
            this, [this](const QString& problem) { Guard::Run([&] { OnDependenciesChecked(problem); }); });
    } catch (const std::exception& error) {
        OnDependenciesChecked(error.what());
    }
}

void AnalyticsServices::OnDependenciesChecked(const QString& problem) {
    try {
        // An empty problem means success. If starting throws, the error is logged and
        // `isInitialized` stays false.
        problem.isEmpty() ? StartCollecting() : LogFailure(problem);
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
    // Stands after the try block so that a failed start is signalled too; otherwise the services
    // queued behind this one would never begin.
    ServicesEvents::ServiceInitialized(ServiceType::Analytics);
}

void AnalyticsServices::StartCollecting() {
    Log::Info("Analytics dependencies are available.");

    using enum AnalyticsConsent;
    const bool hasConsent = PlatformServices::Current().consent->CanRequestAds();
    for (AnalyticsConsent kind : {AdStorage, AnalyticsStorage, AdUserData, AdPersonalization}) {
        // One answer decides all four kinds, and it is handed over before collection is switched
        // on or off.
        Sink().SetConsent(kind, hasConsent);
    }
    Sink().SetCollectionEnabled(hasConsent);
    Guard::OnUncaughtError.Subscribe(this, [](const QString& message) { Sink().ReportFatalError(message); });
    isInitialized = true;
}
