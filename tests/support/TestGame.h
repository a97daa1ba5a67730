#pragma once

#include <QTemporaryDir>

#include "app/Game.h"
#include "engine/Scene.h"
#include "framework/puzzle/GameManager.h"
#include "shell/navigation/PageName.h"
#include "shell/popups/PopupData.h"
#include "support/Fakes.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

/// The real game, off screen, on a temporary data folder, a hand-stepped clock and fake services.
///
/// It is played through real pointer events. Items are named by their `objectName`, and positions are screen
/// pixels with y up. Whatever cannot be done, such as tapping what is not there, throws.
class TestGame {
public:
    /// How long a player leaves the game to react to a gesture.
    static constexpr Seconds ReactionTime = 1;

    explicit TestGame(QSize screenSize = Stage::ReferenceSize);
    ~TestGame();

    // Starting and ending

    /// Starts the game and leaves it at the first frame of a scene: the loading scene unless told otherwise.
    void Boot(const QString& scene = "LoadingScene");
    /// Starts the game and goes through the welcome page to Home.
    void Launch();
    /// Runs a scene made of the given QML children, in place of the game's own.
    void ShowScene(const QString& children = {});
    void Quit();
    /// Ends the game without notice, as a crash would.
    void Kill();
    /// Quits, and launches again on the same data folder.
    void Restart();
    /// Ends the game as a phone may while a reward is offered: on its popup, or during the ad that would
    /// multiply it, which pauses the game first.
    void KillOnReward(bool duringItsAd);
    void SetPaused(bool paused) { game->stage.SetPaused(paused); }

    // Time

    void Wait(Seconds duration);
    /// Throws if the condition does not come to hold within the limit.
    void WaitUntil(const std::function<bool()>& condition, Seconds limit = 10);
    /// Runs the next frame, however far off it is.
    void StepFrame();

    // One finger, as the mouse

    void Press(QPointF position);
    void MoveTo(QPointF position);
    /// Glides there from where the finger is, over a fifth of a second.
    void GlideTo(QPointF position);
    void Release();
    /// These three then wait for the game to react.
    void Tap(const QString& name) { Tap(Find(name)); }
    void Tap(const QQuickItem* item);
    void Drag(QPointF from, QPointF to);
    /// A tap after which no time passes.
    void QuickTap(const QString& name) { QuickTap(Find(name)); }
    void QuickTap(const QQuickItem* item);

    /// Taps a text field, and replaces what it holds key by key.
    void Type(const QString& field, const QString& text) { Type(Find(field), text); }
    void Type(QQuickItem* field, const QString& text);
    /// Sits through the ad that is showing, and collects its reward.
    void WatchAd();

    // Several fingers

    /// Makes these the fingers on the screen, by id: new ones go down, missing ones are lifted.
    void Touch(const QMap<int, QPointF>& fingers);
    /// The system takes the touches away.
    void CancelTouches();

    // What the player sees

    /// Whether a player could see the middle of the item.
    static bool IsOnScreen(const QQuickItem* item);
    /// The items of that name that are on screen, in scene order.
    QList<QQuickItem*> FindAll(const QString& name) const;
    /// The frontmost item of that name that is on screen.
    QQuickItem* Find(const QString& name) const;
    bool IsShown(const QString& name) const { return !FindAll(name).isEmpty(); }
    /// The `text` of the item, or of the first shown item inside it that has one.
    QString TextOf(const QString& name) const { return TextOf(Find(name)); }
    static QString TextOf(QQuickItem* item);
    /// The count of the red badge on the item, or an empty text when it shows none.
    QString BadgeOn(const QString& name) const;
    static QPointF CenterOf(const QQuickItem* item);
    QPointF CenterOf(const QString& name) const { return CenterOf(Find(name)); }
    PageName CurrentPage() const;
    bool IsOpen(Popup popup) const;
    QImage Screenshot();

    // Ways through the game, from Home

    void OpenFromMenu(const QString& entry);
    /// Turns the carousel to a category's card.
    void ShowCard(PuzzleCategory category);
    /// These two press Play on a card, and wait until a board would be ready.
    void StartLevel(PuzzleCategory category);
    void StartEndless(PuzzleCategory category, PuzzleDifficulty difficulty);
    /// Takes the coins of the win page as they are, and waits for the ways on and for the toast of the reward
    /// to rise out of the way.
    void CollectWinCoins();
    /// These two restart the game on an edited save.
    void RestartWithCoins(int coins);
    void RestartAtLevel(PuzzleCategory category, int levelIndex);
    /// Restarts with the daily reward claimed for good and the game rated, for a test that plays puzzle after
    /// puzzle without those popups in its way.
    void RestartWithoutRewardPopups();
    /// Every test begins with the tutorials behind it; this brings them back for the next launch.
    void ForgetTutorials();
    /// Where the tutorial's pointing hand points, in screen pixels.
    QPointF HandTarget() const;

    // Behind the scenes

    /// The record of the puzzle that was shown last.
    template <class T>
    static T& Puzzle() {
        return dynamic_cast<T&>(*GameManager::Instance().PuzzleData());
    }

    Game& Running() { return *game; }
    QString DataPath(const QString& file) const { return folder.filePath(file); }
    /// Replaces a file of the data folder.
    void WriteFile(const QString& file, const QByteArray& content) const;
    QByteArray ReadFile(const QString& file) const;

    /// Runs after each frame that the test lets pass, for a check that must see every one.
    std::function<void()> afterEachFrame;

    LogCapture log;
    QTemporaryDir folder;
    ManualClock clock;
    FakeServices services{folder.path()};

private:
    void Open();
    void Digest();
    void TurnCarousel(qsizetype pages, const QString& backArrow, const QString& forwardArrow);
    void SendMouse(QEvent::Type type, QPointF position);

    QSize screenSize;
    std::optional<Game> game;
    QPointF mousePosition;
    QMap<int, QPointF> touches;
};
