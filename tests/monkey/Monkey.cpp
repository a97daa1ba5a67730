/*
 * Plays the game with random events until the wanted number is reached or a check fails. After
 * each event that Act picks, Check looks for logged problems, a negative balance and input locked
 * for too long, and Note counts the pages, popups and modes seen. Act's choices draw from one
 * seeded generator through Below and Uniform, so adding or moving a draw changes the rest of the
 * run for the same seed. lastEvent and fault carry the story into the final message.
 */
#include "monkey/Monkey.h"

#include <cstdio>

#include "economy/CoinsWallet.h"
#include "engine/Pointer.h"
#include "framework/PlatformDataSo.h"
#include "framework/save/Saves.h"
#include "platform/desktop/leaderboards/NakamaLeaderboards.h"
#include "shell/InputGuard.h"
#include "shell/navigation/PageData.h"
#include "shell/popups/PopupManager.h"
#include "support/PuzzlePlayer.h"

namespace {

/// Longer than any page, popup or sheet takes to move. The longest is the spin wheel, which holds navigation
/// for its 7.2 s turn and then opens its reward.
constexpr Seconds LongestLock = 12;

/// The things that a player can press or drag, and that are shown.
QList<QQuickItem*> Touchables() {
    QList<QQuickItem*> found;
    Scene::Walk(Scene::Root(), [&](QQuickItem* item) {
        const bool handles = dynamic_cast<PressHandler*>(item) || dynamic_cast<DragHandler*>(item);
        // Whole pages and popups are pressed anyway by any tap that misses what is on them.
        const bool isBackground = dynamic_cast<PageData*>(item) || dynamic_cast<PopupData*>(item);
        // Items without width or off the screen are left out, as a tap could not reach them.
        if (handles && !isBackground && item->width() > 0 && TestGame::IsOnScreen(item)) found.append(item);
    });
    return found;
}

} // namespace

Monkey::Monkey(unsigned seed, bool trace) : random(seed), trace(trace) {}

// Returns false at the first failed check, with the event, its number and the place written into
// fault.
bool Monkey::Run(int events) {
    Launch();
    for (int event = 0; event < events; ++event) {
        try {
            Act();
        } catch (const std::exception& error) {
            // What the harness cannot do (a tap on something that slid away) is no fault of the game.
            lastEvent += QString(" (") + error.what() + ")";
        }
        if (trace)
            std::fprintf(stderr, "%d %s | %s\n", event, qUtf8Printable(lastEvent), qUtf8Printable(Where()));
        if (!Check()) {
            // The three texts go in through one arg call, so a percent sign with a digit in a log
            // line is not taken for a placeholder.
            fault = QString("event %1, %2: %3, on %4").arg(event).arg(lastEvent, fault, Where());
            return false;
        }
        Note();
    }
    return true;
}

QString Monkey::Reached() const {
    QStringList lines;
    for (const auto& [what, count] : reached.asKeyValueRange())
        lines.append(QString("%1 %2").arg(what).arg(count));
    return lines.join('\n');
}

void Monkey::Launch() {
    // Replaces any earlier game. All the settings below have to be made before the launch.
    game.emplace();
    game->ForgetTutorials();
    // Half of the runs find a newer version published, so that the update offer comes up too.
    if (Below(2))
        game->services.web.replies[PlatformDataSo::Release().updateWebsite] = {200,
                                                                               R"({"GooglePlay":"9.0.0"})"};
    // A quarter rank on a shared server that cannot be reached, so that the rankings offer to try again.
    if (Below(4) == 0)
        game->services.leaderboards = std::make_unique<NakamaLeaderboards>(
            game->services.web, NakamaServer{QUrl("https://boards.example"), "key"}, game->folder.path());
    game->Launch();
    WatchForFreeInput();
}

// One event may hold a transition that ends and another that begins, with free input in between.
void Monkey::WatchForFreeInput() {
    // Starts the count afresh, so a new launch is not charged with time from before it.
    lastSeenFree = game->clock.Elapsed();
    game->afterEachFrame = [this] {
        if (!IsPageOrPopupAnimating()) lastSeenFree = game->clock.Elapsed();
    };
}

void Monkey::Act() {
    // The limits are cumulative, so their order matters. Out of 1000 rolls, 40 solve or start a
    // puzzle on Play or Home and become taps elsewhere; then come 440 taps, 100 drags, 60 blind
    // taps and rarer events, and the last 256 wait. Of the six rolls for a restart, 720 and 721
    // crash the game.
    const int roll = Below(1000);
    if (roll < 40 && game->CurrentPage() == PageName::Play) return SolveThePuzzle();
    if (roll < 40 && game->CurrentPage() == PageName::Home) return PlayACategory();
    if (roll < 480) return TapSomething();
    if (roll < 580) return DragSomething();
    if (roll < 640) return TapAnywhere();
    if (roll < 670) return TypeSomething();
    if (roll < 690) return PinchWithTwoFingers();
    if (roll < 710) return CancelATouch();
    if (roll < 720) return PauseAndResume();
    if (roll < 726) return RestartTheGame(roll < 722);
    if (roll < 736) return JumpTheClock();
    if (roll < 744) return FailServicesForAWhile();
    WaitABit();
}

void Monkey::TapSomething() {
    const QList<QQuickItem*> touchables = Touchables();
    // Below needs at least one choice, so an empty list has to leave here.
    if (touchables.isEmpty()) return WaitABit();
    QQuickItem* target = touchables[Below(static_cast<int>(touchables.size()))];
    lastEvent =
        "tap " + (target->objectName().isEmpty() ? target->metaObject()->className() : target->objectName());
    Below(4) == 0 ? game->QuickTap(target) : game->Tap(target);
}

// The later cards of Home lie many taps away, which chance alone would seldom take.
void Monkey::PlayACategory() {
    const QList<PuzzleCategory> categories = AllValuesOf<PuzzleCategory>();
    const PuzzleCategory category = categories[Below(static_cast<int>(categories.size()))];
    lastEvent = "play " + NameOf(category);
    game->ShowCard(category);
    game->Tap("playButton");
}

// Wins, and the challenges that they finish, are out of reach of chance too.
void Monkey::SolveThePuzzle() {
    lastEvent = "solve " + NameOf(GameManager::Instance().Category());
    SolvePuzzle(*game);
}

void Monkey::TapAnywhere() {
    const QPointF point = RandomPoint();
    lastEvent = QString("tap at %1, %2").arg(point.x()).arg(point.y());
    game->Press(point);
    game->Release();
    game->Wait(Uniform(0, 1));
}

void Monkey::DragSomething() {
    const QList<QQuickItem*> touchables = Touchables();
    const QPointF from =
        touchables.isEmpty() ? RandomPoint() : TestGame::CenterOf(touchables[Below(touchables.size())]);
    // Half of the drags go anywhere on the screen. The others stay within 600 of the start each
    // way and may end beyond its edge.
    const QPointF to = Below(2) ? RandomPoint() : from + QPointF(Uniform(-600, 600), Uniform(-600, 600));
    lastEvent = QString("drag from %1, %2 to %3, %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    game->Drag(from, to);
}

void Monkey::PinchWithTwoFingers() {
    const QPointF first = RandomPoint();
    const QPointF second = RandomPoint();
    lastEvent = "two fingers";
    // Each call names all the fingers that are down: one that is missing from the map has lifted.
    game->Touch({{1, first}});
    game->Touch({{1, first}, {2, second}});
    // Over five frames the fingers move 150 each along both axes, in opposite directions.
    for (int step = 1; step <= 5; ++step) {
        game->Wait(1.0 / 60);
        game->Touch(
            {{1, first + QPointF(step * 30, step * 30)}, {2, second - QPointF(step * 30, step * 30)}});
    }
    // Half of the time the first finger lifts before the second, otherwise both lift together.
    game->Touch(Below(2) ? QMap<int, QPointF>{{2, second}} : QMap<int, QPointF>{});
    game->Touch({});
}

void Monkey::CancelATouch() {
    const QPointF point = RandomPoint();
    lastEvent = "cancelled touch";
    game->Touch({{1, point}});
    game->Wait(Uniform(0, 0.3));
    game->Touch({{1, point + QPointF(Uniform(-200, 200), Uniform(-200, 200))}});
    // The touch ends without a release, as when the system takes it away.
    game->CancelTouches();
}

void Monkey::TypeSomething() {
    QQuickItem* focused = game->Running().stage.Window().activeFocusItem();
    // Keys only make sense with a text field in focus. Without one, this event becomes a tap.
    if (!focused || !focused->inherits("QQuickTextInput")) return TapSomething();
    static const QString Characters = "aZ3 -#$_<b>Ж7fF0\t9";
    QString text;
    // Counts down to zero inclusive, which gives 1 to 12 characters.
    for (int i = Below(12); i >= 0; --i) text += Characters[Below(static_cast<int>(Characters.size()))];
    lastEvent = "typed " + text;
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(focused, &press);
    }
    if (Below(2)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &enter);
    }
    game->Wait(Uniform(0, 0.5));
}

void Monkey::PauseAndResume() {
    lastEvent = "pause";
    game->SetPaused(true);
    // The date moves by up to an hour while the game is paused, so it finds the time gone when it
    // resumes.
    game->clock.SetDate(game->clock.UtcNow().addSecs(Below(3600)));
    game->SetPaused(false);
    game->Wait(Uniform(0, 1));
}

void Monkey::RestartTheGame(bool crash) {
    lastEvent = crash ? "crash and launch" : "quit and launch";
    // The watcher comes off before the game goes down and is set again once the next launch has
    // finished.
    game->afterEachFrame = {};
    crash ? game->Kill() : game->Quit();
    // This launches within the same harness, not through Monkey::Launch, so the services set up
    // for the run stay.
    game->Launch();
    WatchForFreeInput();
    // A puzzle or record that the game wrote must read back whole.
    if (game->log.Take(Saves::LoadFailed)) fault = "a save did not read back";
}

void Monkey::JumpTheClock() {
    // One jump in five goes back by less than a day, the others forward by less than three.
    const qint64 seconds = Below(5) == 0 ? -Below(86400) : Below(3 * 86400);
    lastEvent = QString("clock moved by %1 s").arg(seconds);
    game->clock.SetDate(game->clock.UtcNow().addSecs(seconds));
    game->Wait(Uniform(0, 2));
}

void Monkey::FailServicesForAWhile() {
    lastEvent = "services fail";
    // Lasts 5 to 44 checks. Check counts down after this event too, so 5 means that four more
    // events meet failing services. Another failure in that time starts the count again.
    servicesFailFor = 5 + Below(40);
    game->services.web.isReachable = false;
    game->services.adNetwork.hasAds = false;
    game->services.store.failWrites = Below(3) == 0;
}

void Monkey::WaitABit() {
    lastEvent = "wait";
    // One wait in ten may last up to 20 s, so that slow timers get their turn too.
    game->Wait(Uniform(0.05, Below(10) == 0 ? 20 : 2));
}

bool Monkey::Check() {
    if (!fault.isEmpty()) return false;
    if (const QStringList problems = game->log.Problems(); !problems.isEmpty()) {
        fault = "the log says: " + problems.join(" | ");
        return false;
    }
    // Removing nothing is refused only when the balance is already negative.
    if (!CoinsWallet::Instance().CanRemoveCoins(0)) {
        fault = "the balance is below zero";
        return false;
    }
    const Seconds now = game->clock.Elapsed();
    if (!IsPageOrPopupAnimating()) {
        lastSeenFree = now;
    } else if (now - lastSeenFree > LongestLock) {
        fault = QString("input has been locked for %1 s").arg(now - lastSeenFree);
        return false;
    }
    if (servicesFailFor > 0 && --servicesFailFor == 0) {
        game->services.web.isReachable = true;
        game->services.adNetwork.hasAds = true;
        game->services.store.failWrites = false;
    }
    return true;
}

QString Monkey::Where() const {
    QString where = "page " + NameOf(game->CurrentPage());
    for (Popup popup : AllValuesOf<Popup>()) {
        if (game->IsOpen(popup)) where += ", popup " + NameOf(popup);
    }
    if (NavigationManager::Instance().IsAnimating()) where += ", navigation busy";
    if (PopupManager::Instance().IsAnimating()) where += ", popups busy";
    return where;
}

void Monkey::Note() {
    ++reached["page " + NameOf(game->CurrentPage())];
    for (Popup popup : AllValuesOf<Popup>()) {
        if (game->IsOpen(popup)) ++reached["popup " + NameOf(popup)];
    }
    // Modes count only on the play page, because a category stays selected on other pages.
    if (game->CurrentPage() == PageName::Play)
        ++reached["mode " + NameOf(GameManager::Instance().Category())];
}

QPointF Monkey::RandomPoint() {
    // Asked from the running stage each time, so points always fit the current screen.
    const QSize screen = game->Running().stage.ScreenSize();
    return {Uniform(0, screen.width()), Uniform(0, screen.height())};
}

double Monkey::Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
}

// Gives 0 to count − 1, so count has to be at least 1: Below(4) == 0 is true once in four.
int Monkey::Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
