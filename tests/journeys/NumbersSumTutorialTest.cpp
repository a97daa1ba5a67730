/*
 * Plays the tutorial that a newcomer's first NumbersSum level opens, by pressing where the hand
 * points, and checks text, marks, sums and layout after each step. A sequencer counts the stages:
 * once the presses it asks for are made, the next stage may bring another row, a new line of text
 * or a change of tool. The board therefore grows while it is played, and the strings built from
 * the shown digits and targets grow with it. Other tests press out of turn, slide off the switch
 * or hide the board.
 */
#include "gameplay/numberssum/NumbersSumRules.h"
#include "support/GameTest.h"

namespace {

using enum NumbersSumCellDisplayStatus;

/// A newcomer's first NumbersSum puzzle, which opens the tutorial.
class NumbersSumTutorial : public GameTest {
protected:
    void SetUp() override {
        game.ForgetTutorials();
        game.Launch();
        game.StartLevel(PuzzleCategory::NumbersSum);
        // A fatal failure here keeps the test body from running, so no test goes looking for a
        // tutorial that did not open.
        ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
    }

    /// Taps where the hand points, once the hand has shown that it presses on the centre of `target`.
    void FollowHandTo(const QQuickItem* target, Seconds reaction = TestGame::ReactionTime) {
        // Less than 3 across and down together counts as being on the centre. The press then goes
        // to the hand's own point, so it is the hand's guidance that is tested, not the known
        // place of the target.
        game.WaitUntil([&] { return (game.HandTarget() - TestGame::CenterOf(target)).manhattanLength() < 3; },
                       2);
        game.Press(game.HandTarget());
        game.Release();
        game.Wait(reaction);
    }
    void FollowHandTo(const QString& name) { FollowHandTo(game.Find(name)); }
    /// Taps a digit where the hand presses it: on the digit, beside its number, which the hand leaves in
    /// sight.
    void FollowHandToDigit(int column, int row, Seconds reaction = TestGame::ReactionTime) {
        QQuickItem* digit = Digit(column, row);
        // Both conditions have to hold at the same moment: a digit that is not ready would ignore
        // the press, and a hand still on its way would press somewhere else.
        game.WaitUntil(
            [&] {
                return digit->property("canInteract").toBool() &&
                       Scene::WorldRect(digit).contains(game.HandTarget());
            },
            2);
        const QQuickItem* picture = game.Find("tutorialHand")->childItems().first();
        // The number sits at the digit's centre, so the whole rectangle of the picture has to stay
        // off that point while the spot it presses lies on the digit.
        EXPECT_FALSE(Scene::WorldRect(picture).contains(TestGame::CenterOf(digit)))
            << "the hand hides the number it asks for";
        game.Press(game.HandTarget());
        game.Release();
        game.Wait(reaction);
    }

    /// The row that the next frame to show goes round, or -1 for the column targets.
    int FramedRow() {
        QQuickItem* frame = nullptr;
        game.WaitUntil([&] {
            const QList<QQuickItem*> frames = game.FindAll("tutorialFrame");
            // A frame that is still fading in or out is passed over, so the wait goes on until one
            // stands there in full.
            const auto found =
                std::ranges::find_if(frames, [](QQuickItem* each) { return each->opacity() > 0.99; });
            frame = found == frames.end() ? nullptr : *found;
            return frame != nullptr;
        });
        return frame->property("row").toInt();
    }

    void TapDigit(int column, int row) { game.Tap(Digit(column, row)); }

    QQuickItem* Digit(int column, int row) const {
        for (QQuickItem* digit : game.FindAll("tutorialDigit")) {
            if (digit->property("column") == column && digit->property("row") == row) return digit;
        }
        // Asking for a row that has not arrived yet ends the test with a readable error instead of
        // a null pointer further on.
        throw std::runtime_error("No such digit is shown");
    }

    /// What the shown digits show, row by row: o for kept, x for erased, . for undecided.
    QString Marks() const {
        QString marks;
        for (QQuickItem* digit : game.FindAll("tutorialDigit")) {
            const QObject* face = digit->property("face").value<QObject*>();
            const double kept = face->property("kept").toDouble();
            const double erased = face->property("erased").toDouble();
            marks += kept == erased ? "." : kept == 1 ? "o" : erased == 1 ? "x" : "?";
        }
        return marks;
    }

    /// The shown targets, rows first, with + for correct.
    QString Targets() const {
        QStringList targets;
        for (QQuickItem* target : game.FindAll("tutorialTarget")) {
            const bool correct = target->property("cellState").value<NumbersSumMainCellState>() ==
                                 NumbersSumMainCellState::Correct;
            targets.append(game.TextOf(target) + (correct ? "+" : ""));
        }
        return targets.join(' ');
    }

    /// Each shown target against the sum of the kept digits of its line.
    QStringList WrongSums() const {
        QStringList wrong;
        for (QQuickItem* target : game.FindAll("tutorialTarget")) {
            // Column targets carry a negative row, which tells the two kinds apart. The sum is
            // worked out from the drawn circles and not from the target's own state, so a plus
            // beside a wrong sum would be noticed. In the finished second row, for example, the
            // kept 1 and 2 give 3.
            const bool isRow = target->property("row").toInt() >= 0;
            const int line = target->property(isRow ? "row" : "column").toInt();
            int sum = 0;
            for (QQuickItem* digit : game.FindAll("tutorialDigit")) {
                const QObject* face = digit->property("face").value<QObject*>();
                if (digit->property(isRow ? "row" : "column").toInt() == line && face->property("kept") == 1)
                    sum += TestGame::TextOf(digit).toInt();
            }
            if (sum != game.TextOf(target).toInt()) wrong.append(game.TextOf(target));
        }
        return wrong;
    }

    QString Line() const { return game.TextOf("tutorialText"); }
    QSizeF SizeOf(const QString& name) const { return game.Find(name)->size(); }
    QObject* Sequencer() const { return game.Find("tutorialSequencer"); }
    int Stage() const { return Sequencer()->property("eventIndex").toInt(); }
    NumbersSumCellDisplayStatus Tool() const {
        return game.Find("tutorialToolSwitch")
            ->property("selectedStatus")
            .value<NumbersSumCellDisplayStatus>();
    }
};

TEST_F(NumbersSumTutorial, ANewcomerWhoFollowsTheHandLearnsToKeepAndEraseAndGoesOnToPlay) {
    EXPECT_EQ(Line(),
              "Make each row add up to the number on its left. Circle 4 and 5 with the pencil: they make 9.");
    const QPointF firstRow = TestGame::CenterOf(Digit(0, 0));
    EXPECT_EQ(Targets(), "9");
    EXPECT_EQ(Marks(), "....");
    EXPECT_EQ(Tool(), Active);

    FollowHandToDigit(0, 0);
    FollowHandToDigit(2, 0);
    EXPECT_EQ(Marks(), "o.o.");
    EXPECT_EQ(Line(), "4 + 5 = 9. Now switch to the eraser.");
    EXPECT_EQ(game.TextOf("tutorialSum"), "4 + 5 = 9");

    FollowHandTo("eraser");
    EXPECT_EQ(Tool(), Erased);
    EXPECT_EQ(Line(), "A row is done only when every digit is circled or erased. Erase 8 and 6.");
    EXPECT_FALSE(game.IsShown("tutorialSum"));
    EXPECT_EQ(SizeOf("tutorialBoard"), QSizeF(1300, 875));
    EXPECT_EQ(SizeOf("tutorialDigits"), QSizeF(1000, 492.5));
    // The second row arrives with its 1 and 2 already circled. Its target 3 has no plus yet,
    // because 7 and 9 are still undecided.
    EXPECT_EQ(Marks(), "o.o..o.o");
    EXPECT_EQ(Targets(), "9 3");

    EXPECT_EQ(FramedRow(), 0) << "the row to work on, not the one that has just come";

    FollowHandToDigit(1, 0);
    FollowHandToDigit(3, 0);
    EXPECT_EQ(Targets(), "9+ 3 8");
    EXPECT_EQ(Line(), "Here 1 + 2 = 3. Erase 7 and 9, then switch back to the pencil.");
    EXPECT_EQ(SizeOf("tutorialBoard"), QSizeF(1300, 1080));
    EXPECT_EQ(SizeOf("tutorialDigits"), QSizeF(1000, 738.75));
    EXPECT_EQ(FramedRow(), 1);
    FollowHandToDigit(0, 1);
    FollowHandToDigit(2, 1);
    // The third row comes with two digits already erased, so its marks read .x.x and just two
    // circles are left to ask for.
    EXPECT_EQ(Marks(), "oxoxxoxo.x.x");
    EXPECT_EQ(Targets(), "9+ 3+ 8");

    FollowHandTo("pencil");
    EXPECT_EQ(Tool(), Active);
    EXPECT_EQ(Line(), "Circle the digits that add up to 8.");
    EXPECT_EQ(SizeOf("tutorialBoard"), QSizeF(1300, 1300));
    EXPECT_EQ(SizeOf("tutorialDigits"), QSizeF(1000, 1000));
    // The rows' 9, 3, 8 and 5 are followed by the columns' 7, 5, 11 and 2. The column targets come
    // together with the last row, since their sums need all four rows: the third column, for one,
    // ends as 5 + 5 + 1 = 11.
    EXPECT_EQ(Targets(), "9+ 3+ 8 5 7 5 11 2");

    FollowHandToDigit(0, 2);
    FollowHandToDigit(2, 2);
    EXPECT_EQ(Line(), "The numbers on top are the sums of the columns. Circle 4 and 1.");
    EXPECT_EQ(Targets(), "9+ 3+ 8+ 5 7 5 11 2");

    FollowHandToDigit(1, 3);
    FollowHandToDigit(2, 3);
    EXPECT_EQ(Line(), "Switch to the eraser once more.");
    FollowHandTo("eraser");
    EXPECT_EQ(Tool(), Erased);
    EXPECT_EQ(Line(), "Erase the digits that are left.");

    EXPECT_EQ(FramedRow(), 3);

    FollowHandToDigit(0, 3);
    // The tutorial ends as soon as the last line is shown.
    FollowHandToDigit(3, 3, 0.3);
    EXPECT_EQ(Line(), "Every row and column adds up. Well done!");
    EXPECT_EQ(Marks(), "oxoxxoxooxoxxoox");
    EXPECT_EQ(Targets(), "9+ 3+ 8+ 5+ 7+ 5+ 11+ 2+");
    EXPECT_THAT(WrongSums(), IsEmpty());
    EXPECT_EQ(TestGame::CenterOf(Digit(0, 0)), firstRow) << "the board grew without moving the first row";

    game.WaitUntil([this] { return game.CurrentPage() == PageName::Play && game.IsShown("sumDigit"); });
    EXPECT_EQ(game.services.preferences->GetInt("TutorialNumbersSum", 0), 1);
    EXPECT_THAT(Reported("Tutorial completed"),
                ElementsAre(QVariantMap{{"Tutorial name", "NumbersSumTutorial"}, {"SkipUsed", "False"}}));
    EXPECT_THAT(Reported("TutorialPageCompleted"), IsEmpty());
}

TEST_F(NumbersSumTutorial, TakesOnlyThePressThatTheHandAsksForAndEachOnce) {
    // Neither the 8 nor the switch is asked for at this stage, so these presses must leave no
    // trace.
    TapDigit(1, 0);
    game.Tap("tutorialToolSwitch");
    EXPECT_EQ(Marks(), "....");
    EXPECT_EQ(Tool(), Active);

    TapDigit(0, 0);
    // The repeated tap must neither clear the circle nor count as the second one, or the stage
    // would end with the 5 still unmarked.
    TapDigit(0, 0);
    EXPECT_EQ(Marks(), "o...");
    TapDigit(2, 0);
    TapDigit(2, 0);
    EXPECT_EQ(Marks(), "o.o.");
    EXPECT_EQ(Stage(), 1);

    game.Tap("tutorialToolSwitch");
    // A second press would swap the tools back if the switch were still listening.
    game.Tap("tutorialToolSwitch");
    EXPECT_EQ(Tool(), Erased);
    EXPECT_EQ(Stage(), 2);
}

TEST_F(NumbersSumTutorial, TheSwitchActsAtThePressAsTheDigitsDo) {
    TapDigit(0, 0);
    TapDigit(2, 0);
    const QPointF toolSwitch = game.CenterOf("tutorialToolSwitch");
    game.Press(toolSwitch);
    // The finger leaves the switch before it lifts, so a switch that waited for a complete tap
    // would still hold the pencil.
    game.GlideTo(toolSwitch + QPointF(0, 600));
    game.Release();
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(Tool(), Erased);
    EXPECT_EQ(Stage(), 2);
}

TEST_F(NumbersSumTutorial, KeepsItsLastLineForLaterStages) {
    // Two lines have to serve three completions. The first completion leads to the second line,
    // and the other two must stay on it rather than run past the end of the list.
    Sequencer()->setProperty("bottomTextLocalizations", QStringList{"first", "second"});
    EXPECT_EQ(Line(), "first");
    for (const char* expected : {"second", "second", "second"}) {
        QMetaObject::invokeMethod(Sequencer(), "OnTutorialPartCompleted");
        EXPECT_EQ(Line(), expected);
    }
}

TEST_F(NumbersSumTutorial, StopsBeckoningWhileHiddenAndStartsAgainWhenShown) {
    QQuickItem* hand = game.Find("tutorialHand");
    QQuickItem* board = game.Find("tutorialBoard");
    // The hand's movement is read from its parent item. Two equal readings 0.3 apart mean that it
    // stands still.
    const auto handPlace = [hand] { return hand->parentItem()->position(); };

    Scene::SetActive(board, false);
    const QPointF stopped = handPlace();
    game.Wait(0.3);
    EXPECT_EQ(handPlace(), stopped);

    Scene::SetActive(board, true);
    game.Wait(0.3);
    EXPECT_NE(handPlace(), stopped);
    // Moving again is not enough: the hand must also still point at the digit that is due, and
    // pressing there must count.
    FollowHandToDigit(0, 0);
    EXPECT_EQ(Marks(), "o...");
}

} // namespace
