/*
 * Checks the chain that starts the services and what analytics then reports. An initializer starts
 * the listed services one by one and goes on only when the current one has signalled. The first
 * test drives this with services that wait for the test; the others run the real analytics against
 * recorded reports. Analytics needs about a second before it accepts events, so most tests wait
 * two seconds first and then look at reports and log.
 */
#include "engine/Guard.h"
#include "framework/GlobalEvents.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/AnalyticsServices.h"
#include "support/GameTest.h"

namespace {

/// A service that signals only when the test says so.
class SlowService : public Node, public IServiceManager {
public:
    explicit SlowService(ServiceType type) : Node(Stage::Current().CurrentScene()), type(type) {
        // Hidden from the start, which shows that the queue finds and starts services that are not
        // visible.
        setVisible(false);
    }

    ServiceType Type() const override { return type; }
    void Initialize() override { ++starts; }

    const ServiceType type;
    int starts = 0;
};

class Services : public GameTest {
protected:
    void StartAnalytics() {
        game.ShowScene(R"(GameManager {} DeepLinkingManager {} AnalyticsServices {}
                          ServicesInitializer { servicesOrder: [ServiceType.Analytics] })");
    }
};

TEST_F(Services, TheQueueStartsOneAfterAnotherInItsOrderAndThenRemovesItself) {
    game.ShowScene(R"(
        id: scene
        property int mandatorySignals: 0
        function count() { ++mandatorySignals }
        ServicesInitializer {
            visible: false
            servicesOrder: [ServiceType.Notifications, ServiceType.Advertising]
            mandatoryServices: [ServiceType.Advertising, ServiceType.Notifications]
            mandatoryServicesInitialised: Call { target: scene; handler: "count" }
        })");
    const auto mandatorySignals = [] {
        return Stage::Current().CurrentScene()->property("mandatorySignals");
    };
    const auto* ads = new SlowService(ServiceType::Advertising);
    const auto* unlisted = new SlowService(ServiceType::Analytics);
    const auto* notifications = new SlowService(ServiceType::Notifications);
    const QPointer initializer = Scene::FindAll<ServicesInitializer>().first();
    initializer->SetActive(true);

    // A full minute without a signal: the queue waits and does not pass over the silent service.
    game.Wait(60);
    EXPECT_EQ(notifications->starts, 1);
    EXPECT_EQ(ads->starts, 0);

    ServicesEvents::ServiceInitialized(ServiceType::Notifications);
    EXPECT_EQ(ads->starts, 1);
    // One of the two mandatory services is still missing, so the handler may not be called yet.
    EXPECT_EQ(mandatorySignals(), 0);

    ServicesEvents::ServiceInitialized(ServiceType::Advertising);
    game.StepFrame();
    EXPECT_EQ(mandatorySignals(), 1);
    EXPECT_EQ(unlisted->starts, 0);
    // The QPointer is null, so the initializer has been deleted by the time this frame is over.
    EXPECT_FALSE(initializer);
    EXPECT_EQ(game.log.Take("Service initialized: <color=#00FFFFFF>Advertising</color>."), 1);
}

TEST_F(Services, EventsOfTheFirstSecondAreLostButDeepLinksWait) {
    // The start begins here. At 0.9 seconds analytics is not ready and drops the event, and at 1.1
    // it is. The link opened at the very start is held back and reported before the later one.
    StartAnalytics();
    game.services.deepLinks.Open(QUrl("pelloquin://early"));
    game.Wait(0.9);
    AnalyticsServices::SendEvent("Early");
    game.Wait(0.2);
    game.services.deepLinks.Open(QUrl("https://quenmoor.example/late"));
    // A blank name is dropped, which is why only two names are reported.
    AnalyticsServices::SendEvent("  ");
    AnalyticsServices::SendEvent("Typed", {{"Flag", true},
                                           {"Count", 7},
                                           {"Page", PageName::Win},
                                           {"None", std::nullopt},
                                           {"Seconds", 1.5},
                                           {"Share", 0.1f}});

    EXPECT_THAT(game.services.reports.events.keys(), ElementsAre("DeepLinking", "Typed"));
    EXPECT_THAT(Reported("DeepLinking"),
                ElementsAre(QVariantMap{{"Source", "pelloquin://early"}},
                            QVariantMap{{"Source", "https://quenmoor.example/late"}}));
    // Int and double stay numbers. A bool, an enum value, an empty optional and a float arrive as
    // text, the float as 0.1 without the digits it would gain as a double.
    EXPECT_THAT(Reported("Typed"), ElementsAre(QVariantMap{{"Flag", "True"},
                                                           {"Count", 7},
                                                           {"Page", "Win"},
                                                           {"None", "null"},
                                                           {"Seconds", 1.5},
                                                           {"Share", "0.1"}}));
    EXPECT_EQ(game.log.Take("Handle universal link open: https://quenmoor.example/late"), 1);

    // An exception caught by the guard goes to the log and also to the reports as a fatal error.
    Guard::Run([] { throw std::runtime_error("a bug"); });
    EXPECT_EQ(game.log.Take("a bug"), 1);
    EXPECT_THAT(game.services.reports.fatalErrors, ElementsAre("a bug"));
}

TEST_F(Services, AnalyticsCollectsOnlyWithConsent) {
    for (bool hasConsent : {true, false}) {
        const auto geography = hasConsent ? DebugGeography::Disabled : DebugGeography::ConsentRequired;
        // Done before the scene is shown, so the answer is known when analytics starts. The
        // qualified name calls the version of LocalConsent even if the module overrides Update.
        game.services.consentModule.LocalConsent::Update({.debugGeography = geography}, {});
        StartAnalytics();
        game.Wait(2);
        EXPECT_EQ(game.services.reports.isCollecting, hasConsent);
        // All four kinds of consent follow the one answer.
        EXPECT_EQ(game.services.reports.consents.values(), QList<bool>(4, hasConsent));
    }
}

TEST_F(Services, AnalyticsHiddenWhileItWaitsStillStartsAndSignals) {
    StartAnalytics();
    // Hidden within the first second, before it has started. A start that stopped here would send
    // no signal and hold up the services behind it in the queue.
    Scene::FindAll<AnalyticsServices>().first()->SetActive(false);
    game.Wait(2);
    AnalyticsServices::SendEvent("Started");

    EXPECT_EQ(game.log.Take("Service initialized: <color=#00FFFFFF>Analytics</color>."), 1);
    EXPECT_THAT(Reported("Started"), ElementsAre(QVariantMap{}));
}

TEST_F(Services, AFailedAnalyticsStartStillSignalsAndDropsEveryEvent) {
    // Set before the scene is shown, so that the start itself fails. The problem is logged, and
    // the signal comes all the same.
    game.services.reports.problem = "no library";
    StartAnalytics();
    game.Wait(2);
    AnalyticsServices::SendEvent("Lost");

    EXPECT_EQ(game.log.Take("no library"), 1);
    EXPECT_EQ(game.log.Take("Service initialized"), 1);
    EXPECT_THAT(Reported("Lost"), IsEmpty());
}

TEST_F(Services, ACompletionReachesItsListenersBeforeItIsReported) {
    StartAnalytics();
    game.Wait(2);
    GameManager::Instance().UpdateSelection(GamePlayType::Level, PuzzleCategory::Sticks,
                                            PuzzleDifficulty::Hard);
    GameManager::Instance().SetCustomPuzzleIndex(12);
    QObject listener;
    std::optional<GlobalEvents::GamePlay::Completion> heard;
    GlobalEvents::GamePlay::OnPuzzleCompleted.Subscribe(&listener, [&](const auto& completion) {
        heard = completion;
        // Checked inside the handler, because only here can the order be seen: once the call
        // returns, both have happened.
        EXPECT_THAT(Reported("PuzzleCompleted"), IsEmpty());
    });

    GlobalEvents::GamePlay::PuzzleCompleted(90.4, false, true);
    // Stops the test if the listener was not called, since the next line reads the value.
    ASSERT_TRUE(heard);
    EXPECT_THAT(*heard, testing::FieldsAre(GamePlayType::Level, PuzzleCategory::Sticks,
                                           PuzzleDifficulty::Hard, 90.4, false, true));
    // The report is built for reading: 90.4 seconds become 00:01:30 without the fraction, and the
    // selected level 12 is put together with its category and type.
    EXPECT_THAT(Reported("PuzzleCompleted"), ElementsAre(QVariantMap{{"Time", "00:01:30"},
                                                                     {"SkipUsed", "False"},
                                                                     {"IsNewPuzzle", "True"},
                                                                     {"PuzzleData", "12_Sticks_Level"}}));
}

} // namespace
