/*
 * Updates the single displays of the top bar. The level number and the author's credit stop their
 * own running tween before they take a new value, so an older count or fade cannot overwrite it.
 */
#include "gameplay/play/TopBarDisplays.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"

namespace {

constexpr Seconds LevelCountDuration = 0.5;
constexpr Seconds AuthorShowDuration = 3;

} // namespace

void LevelDisplay::SetIndex(int newIndex, bool animation) {
    const auto show = [this](double number) {
        levelNumber = qRound(number);
        emit NumberChanged();
    };
    Tweens::Kill(this);
    if (animation) {
        // The count starts from the number now shown; index 4 ends at 5.
        Tweens::Value(this, levelNumber, newIndex + 1, LevelCountDuration, Ease::Linear, show);
    } else {
        show(newIndex + 1);
    }
}

void DifficultyDisplay::SetData(PuzzleDifficulty difficulty) {
    for (QQuickItem* badge : childItems()) {
        badge->setVisible(badge->objectName().compare(NameOf(difficulty), Qt::CaseInsensitive) == 0);
    }
}

void TimerDisplay::UpdateSeconds(Seconds seconds) {
    // Fractions are cut off: 125.9 shows as 02:05, and so does 3725, whose full hour drops out.
    const auto whole = static_cast<qint64>(seconds);
    Graphic::SetText(
        timeText,
        QString::asprintf("<mspace=50>%02lld</mspace><mspace=32>:</mspace><mspace=50>%02lld</mspace>",
                          whole / 60 % 60, whole % 60));
}

void PuzzleAuthor::SetAuthor(const QString& name, Action callback) {
    Tweens::Kill(this);
    SetActive(!name.isEmpty());
    // The callback is dropped here, so the caller must itself show what would follow the credit.
    if (name.isEmpty()) return;

    author = name;
    emit AuthorChanged();
    setOpacity(1);
    Tweens::FadeOut(this, FadeDuration, Ease::InOutCubic, std::move(callback)).SetDelay(AuthorShowDuration);
}
