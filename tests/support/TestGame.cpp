/*
 * Drives a whole game by feeding it time and input. Waiting moves the hand-stepped clock from
 * alarm to alarm, and after each step, as after mouse and touch input, a digest settles Qt's
 * events, layout and deletions before the test looks again. Taps, searches and the routes through
 * the pages build on this. The game object is replaced at every start, while the data folder,
 * clock and fake services stay, so a restart finds the earlier saves.
 */
#include "support/TestGame.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtTest/qtesttouch.h>

#include "engine/SceneLoad.h"
#include "engine/SharedRandom.h"
#include "framework/AnimationData.h"
#include "framework/save/Saves.h"
#include "pages/home/HomeCards.h"
#include "platform/desktop/IniPreferences.h"
#include "platform/desktop/standins/DesktopSheets.h"
#include "shell/InputGuard.h"
#include "shell/notices/BadgeManager.h"

namespace {

constexpr Seconds FrameTime = 1.0 / 60;

QPointingDevice* TouchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// The completed flags of the tutorials' templates.
const QStringList TutorialKeys{"TutorialSticks", "TutorialCrossMath", "TutorialNumbersSum",
                               "TutorialInteractiveCalculation"};

} // namespace

TestGame::TestGame(QSize screenSize) : screenSize(screenSize) {
    SharedRandom::Seed(1);
    services.preferences = std::make_unique<IniPreferences>(folder.path(), services.store);
    for (const QString& key : TutorialKeys) services.preferences->SetInt(key, 1);
    services.web.replies[services.connectivityUrl] = {.status = 204};
}

TestGame::~TestGame() { Kill(); }

// Qt's visible flag already takes in the ancestors, so only clipping is left to check: a card
// scrolled out of a clipping list is visible to Qt, yet its center lies outside the list.
bool TestGame::IsOnScreen(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    const QPointF center = TestGame::CenterOf(item);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !Scene::WorldRect(above).contains(center)) return false;
    }
    return true;
}

void TestGame::Boot(const QString& scene) {
    Open();
    game->Launch(Game::SceneAddress(scene));
    StepFrame();
}

void TestGame::Launch() {
    Boot();
    WaitUntil([this] { return IsShown("welcomeButton"); });
    Wait(ReactionTime);
    Tap("welcomeButton");
}

void TestGame::ShowScene(const QString& children) {
    Open();
    const QString imports =
        "import QtQuick; import Pelloquin.Engine; import Pelloquin.Framework; import Pelloquin.Shell\n";
    QQmlComponent scene(&game->stage.Engine());
    scene.setData((imports + "Item {\n" + children + "\n}").toUtf8(), QUrl("qrc:/TestScene.qml"));
    auto* root = qobject_cast<QQuickItem*>(scene.create());
    if (!root) throw std::runtime_error(scene.errorString().toStdString());
    game->stage.ShowScene(root);
    Wait(FrameTime);
}

void TestGame::Quit() {
    game->stage.NotifyQuit();
    Kill();
}

void TestGame::Kill() {
    // Lifts the fingers while there is still a window to take the event, since the touch device
    // outlives the game. Without a game this does nothing, so Open can call it again after Quit.
    if (game && !touches.isEmpty()) Touch({});
    game.reset();
}

void TestGame::Restart() {
    Quit();
    Launch();
}

void TestGame::KillOnReward(bool duringItsAd) {
    if (duringItsAd) {
        Tap("claimWithAd");
        SetPaused(true);
    }
    Kill();
}

void TestGame::Wait(Seconds duration) {
    const Seconds end = clock.Elapsed() + duration;
    // Digests once even for a zero duration, and again after each alarm on the way to the end.
    do {
        Digest();
    } while (clock.AdvanceToAlarm(end));
}

void TestGame::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds end = clock.Elapsed() + limit;
    // The condition is tried before any time passes, so one that already holds costs nothing. The
    // default limit of 10 seconds allows some 600 tries.
    while (!condition()) {
        if (clock.Elapsed() > end) {
            throw std::runtime_error("Waited in vain. " + log.Problems().join('\n').toStdString());
        }
        Wait(FrameTime);
    }
}

void TestGame::StepFrame() {
    if (clock.IsAlarmSet()) clock.AdvanceToAlarm(Forever);
    Digest();
}

void TestGame::Press(QPointF position) { SendMouse(QEvent::MouseButtonPress, position); }

void TestGame::MoveTo(QPointF position) { SendMouse(QEvent::MouseMove, position); }

void TestGame::GlideTo(QPointF position) {
    constexpr int Steps = 12;
    // MoveTo overwrites mousePosition, so the start is kept here. A glide of 120 pixels makes 12
    // moves of 10 pixels, a frame apart.
    const QPointF start = mousePosition;
    for (int step = 1; step <= Steps; ++step) {
        Wait(FrameTime);
        MoveTo(start + (position - start) * step / Steps);
    }
}

void TestGame::Release() { SendMouse(QEvent::MouseButtonRelease, mousePosition); }

void TestGame::Tap(const QQuickItem* item) {
    QuickTap(item);
    Wait(ReactionTime);
}

void TestGame::Drag(QPointF from, QPointF to) {
    Press(from);
    GlideTo(to);
    Release();
    Wait(ReactionTime);
}

QPointF TestGame::CenterOf(const QQuickItem* item) {
    if (!item) throw std::runtime_error("There is no such item to aim at");
    return Scene::WorldRect(item).center();
}

void TestGame::QuickTap(const QQuickItem* item) {
    Press(CenterOf(item));
    Release();
}

void TestGame::Type(QQuickItem* field, const QString& text) {
    Tap(field);
    QObject* input = field->property("input").value<QObject*>();
    if (!input->property("focus").toBool()) throw std::runtime_error("The field did not take the focus");

    // Keys go straight to the inner input, not through the window, hence the focus check above.
    // Selecting all and deleting clears the old text, then each character travels as the text of
    // its own key event.
    const auto press = [input](int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, typed);
        QCoreApplication::sendEvent(input, &event);
    };
    press(Qt::Key_A, Qt::ControlModifier, {});
    press(Qt::Key_Backspace, Qt::NoModifier, {});
    for (QChar character : text) press(Qt::Key_unknown, Qt::NoModifier, character);
}

void TestGame::WatchAd() {
    Wait(AdCard::Duration);
    Tap("collectAd");
}

// The difference from the previous call, kept in `touches`, decides what each finger does. Going
// from fingers 1 and 2 to 2 and 3 releases 1 at its last position, moves 2 and presses 3, all in
// one event.
void TestGame::Touch(const QMap<int, QPointF>& fingers) {
    const auto inWindow = [this](QPointF position) {
        return game->stage.FromWorld(nullptr, position).toPoint();
    };
    QTest::QTouchEventSequence event = QTest::touchEvent(&game->stage.Window(), TouchScreen(), false);
    for (const auto& [id, position] : touches.asKeyValueRange()) {
        if (!fingers.contains(id)) event.release(id, inWindow(position));
    }
    for (const auto& [id, position] : fingers.asKeyValueRange()) {
        touches.contains(id) ? event.move(id, inWindow(position)) : event.press(id, inWindow(position));
    }
    touches = fingers;
    event.commit(false);
    Digest();
}

void TestGame::CancelTouches() {
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QCoreApplication::sendEvent(&game->stage.Window(), &cancel);
    // The cancel event leaves `touches` filled. Lifting the fingers empties it, so that the next
    // Touch presses anew instead of moving.
    if (!touches.isEmpty()) Touch({});
}

QList<QQuickItem*> TestGame::FindAll(const QString& name) const {
    QList<QQuickItem*> found;
    Scene::Walk(Scene::Root(), [&](QQuickItem* item) {
        if (item->objectName() == name && IsOnScreen(item)) found.append(item);
    });
    return found;
}

QQuickItem* TestGame::Find(const QString& name) const {
    const QList<QQuickItem*> found = FindAll(name);
    if (!found.isEmpty()) return found.last();
    throw std::runtime_error(
        ("Nothing on screen is named " + name + ". " + log.Problems().join('\n')).toStdString());
}

QString TestGame::TextOf(QQuickItem* item) {
    for (const QQuickItem* each : Scene::FindAll<QQuickItem>(item)) {
        const QString text = each->property("text").toString();
        // An item with neither property yields two empty strings, which compare equal, so plain
        // containers are skipped along with icons. A label with the text 5 and no name is
        // returned.
        const bool isIcon = each->property("name").toString() == text;
        if (each->isVisible() && !isIcon) return text;
    }
    return {};
}

QString TestGame::BadgeOn(const QString& name) const {
    const auto* badge = Scene::FindFirst<BadgeNotification>(Find(name));
    return badge && badge->isVisible() ? TextOf(badge->property("countText").value<QQuickItem*>()) : "";
}

PageName TestGame::CurrentPage() const { return NavigationManager::Instance().CurrentPageName(); }

bool TestGame::IsOpen(Popup popup) const { return PopupManager::Instance().IsPopupActive(popup); }

QImage TestGame::Screenshot() { return game->stage.Window().grabWindow(); }

void TestGame::OpenFromMenu(const QString& entry) {
    Tap("menuButton");
    Tap(entry);
}

void TestGame::ShowCard(PuzzleCategory category) {
    const QList<PuzzleSelection*> cards = Scene::FindAll<PuzzleSelection>();
    const auto wanted = std::ranges::find(cards, category, &PuzzleSelection::Category);
    // The wanted card's index less that of the card in view: 3 less 1 gives two taps on nextCard,
    // 1 less 3 gives two on previousCard.
    TurnCarousel(wanted - std::ranges::find(cards, Find("card")), "previousCard", "nextCard");
}

void TestGame::StartLevel(PuzzleCategory category) {
    ShowCard(category);
    Tap("playButton");
}

void TestGame::StartEndless(PuzzleCategory category, PuzzleDifficulty difficulty) {
    ShowCard(category);
    const PuzzleDifficulty shown = qobject_cast<DifficultySelection*>(Find("difficultyItem"))->Difficulty();
    // Relies on the difficulties being numbered from easier to harder, one arrow tap apart.
    TurnCarousel(qToUnderlying(difficulty) - qToUnderlying(shown), "easier", "harder");
    Tap("playButton");
}

void TestGame::CollectWinCoins() {
    WaitUntil([this] { return IsShown("claim"); });
    Tap("claim");
    WaitUntil([this] { return IsShown("homeButton"); });
    Wait(AnimationData::Alerts::Duration);
}

void TestGame::RestartWithCoins(int coins) {
    // Written before the restart, so that the new game starts from it. Restart notifies the
    // running game first, so one must be open.
    Saves::Save(SavingData::ShopData::FileName, SavingData::ShopData::CoinsKey, coins);
    Restart();
}

void TestGame::RestartAtLevel(PuzzleCategory category, int levelIndex) {
    Saves::Save(SavingData::Puzzles::LevelDataFilename(category), SavingData::Puzzles::SolvedIndexKey,
                levelIndex);
    Restart();
}

void TestGame::RestartWithoutRewardPopups() {
    // A claim that lies ahead leaves no hours since, and five stars end the requests.
    Saves::Save(SavingData::DailyReward::FileName, SavingData::DailyReward::DailyRewardLastDateKey,
                QString("2999-01-01T00:00:00Z"));
    Saves::Save(SavingData::RateUsData::FileName, SavingData::RateUsData::FiveStarsGivenKey, true);
    Restart();
}

void TestGame::ForgetTutorials() {
    for (const QString& key : TutorialKeys) services.preferences->DeleteKey(key);
}

QPointF TestGame::HandTarget() const {
    const QList<QQuickItem*> hands = FindAll("tutorialHand");
    if (hands.size() != 1) throw std::runtime_error("Not one tutorial hand is shown");
    const QQuickItem* hand = hands.first();
    return game->stage.ToWorld(hand, hand->property("fingertip").toPointF());
}

void TestGame::TurnCarousel(qsizetype pages, const QString& backArrow, const QString& forwardArrow) {
    // Each Tap waits out the reaction time, which gives a turn a second to finish before the next
    // arrow is looked up.
    for (qsizetype turn = 0; turn < std::abs(pages); ++turn) Tap(pages < 0 ? backArrow : forwardArrow);
}

void TestGame::WriteFile(const QString& file, const QByteArray& content) const {
    QDir().mkpath(QFileInfo(DataPath(file)).path());
    QFile target(DataPath(file));
    if (!target.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot write " + file.toStdString());
    target.write(content);
}

QByteArray TestGame::ReadFile(const QString& file) const {
    QFile source(DataPath(file));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

void TestGame::Open() {
    // The old game has to go before the preferences it was started with are replaced.
    Kill();
    services.preferences = std::make_unique<IniPreferences>(folder.path(), services.store);
    game.emplace(clock, screenSize);
    game->stage.Window().setFlag(Qt::FramelessWindowHint);
    game->stage.Window().create();
}

/// Does, in no time, what Qt does between frames. A window that is never shown lays nothing out by itself.
void TestGame::Digest() {
    QCoreApplication::processEvents();
    // Without a game there is no window to settle. With one, scene loads are waited for in real
    // time while the game's clock stands still, so a slow load costs no game time.
    if (!game) return;
    while (SceneLoad::IsAnyRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QQuickWindowPrivate::get(&game->stage.Window())->polishItems();
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, since no event loop returns here to carry them
    // out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comes last, to see the settled frame. Mouse and touch input digests too, so this can run
    // several times a frame. It must not wait or send such input itself, which would call it again
    // without end.
    if (afterEachFrame) afterEachFrame();
}

void TestGame::SendMouse(QEvent::Type type, QPointF position) {
    mousePosition = position;
    const QPointF point = game->stage.FromWorld(nullptr, position);
    // A move names no button but has the left one held, so MoveTo acts as a drag even without a
    // Press before it.
    QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Milliseconds on the test's clock, so speeds worked out from the events follow game time: a
    // glide ends 200 after it began, however long it really took.
    event.setTimestamp(qRound64(clock.Elapsed() * 1000));
    QCoreApplication::sendEvent(&game->stage.Window(), &event);
    Digest();
}
