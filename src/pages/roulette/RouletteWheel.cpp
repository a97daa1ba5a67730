/*
 * Draws where a spin will stop, turns the wheel there, and finds the sector that pays. The
 * stopping angle is fixed before the wheel moves; the animation only leads up to it, and the prize
 * is then looked up from the angle at which the wheel stands. The sectors must therefore be
 * initialised before a spin, since that sets their coins and angle windows. `WheelFace` paints
 * slices and lines on its own and has no part in choosing the prize.
 */
#include "pages/roulette/RouletteWheel.h"

#include <QPainter>
#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SharedRandom.h"
#include "engine/Tweens.h"

namespace {

/// Half a sector either side of where a sector points.
constexpr int HalfSector = RouletteRules::SectorDegrees / 2;

// In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

SpinDraw RouletteRules::DrawSpin() {
    // The integer ranges leave out their upper bound: steps run from 0 to 12 and turns from 6 to
    // 11.
    const int step = SharedRandom::Range(0, 13);
    const double offset = SharedRandom::Range(5.0, 25.0);
    const int turns = SharedRandom::Range(6, 12);
    const double target = offset + SectorDegrees * step;
    // Offset 12.4, step 3 and 7 turns give target 102.4 and total 2622.4, rounded to 2622.
    // Rounding moves only the start of the spin, never the stop.
    return {.target = target, .total = static_cast<double>(RoundHalfToEven(target + 360 * turns))};
}

double RouletteRules::FoldAngle(double degrees) {
    const double folded = std::fmod(degrees, 360);
    // `fmod` keeps the sign of its input, so -30 stays -30 and needs a turn added to become 330.
    return folded < 0 ? folded + 360 : folded;
}

void RouletteReward::Initialise() {
    rewardValue = SharedRandom::Range(minReward, maxReward);
    Graphic::SetNumber(rewardText, rewardValue);

    // The wheel brings this sector under the pointer when it stands at the sector's own angle short of a
    // turn.
    const int ownAngle = RoundHalfToEven(RouletteRules::FoldAngle(Angle()));
    const int stopAngle = 360 - ownAngle;
    // A sector at 90 degrees has stop angle 270 and the window from 255 up to, but not including,
    // 285. Its neighbour at 120 ends at 255, so the shared edge belongs to one sector only.
    minAngle = stopAngle - HalfSector;
    maxAngle = stopAngle + HalfSector;
}

void FreeRouletteDisplay::Initialise() {
    rewards = Scene::FindAll<RouletteReward>(rouletteTransform);
    for (RouletteReward* reward : rewards) reward->Initialise();
    ShowAngle(SharedRandom::Range(0.0, 360.0));
}

void FreeRouletteDisplay::SpinRoulette(OnStopped onStopped) {
    if (winningGlow) Tweens::FadeOut(winningGlow, 0.2);
    Rotation(RouletteRules::DrawSpin(), std::move(onStopped));
}

void FreeRouletteDisplay::UpdateVisualData(int freeSpins, int adSpins, bool withTotal) {
    // Free spins are used first, so the ad icon waits until none are left.
    adIcon->setVisible(freeSpins <= 0 && adSpins > 0);
    hasSpins = freeSpins + adSpins > 0;
    emit SpinsChanged();
    const QString count = QString::number(freeSpins + adSpins);
    if (withTotal) return Graphic::SetText(spinsText, count + " / " + count);

    // "3 / 3" splits into "3 " and " 3". With 2 spins left the first part becomes "2", and joining
    // with " /" gives "2 / 3", as the second part still has its leading space.
    QStringList parts = spinsText->property("text").toString().split('/');
    if (parts.size() < 2) return;
    parts.first() = count;
    Graphic::SetText(spinsText, parts.join(" /"));
}

void FreeRouletteDisplay::Rotation(SpinDraw draw, OnStopped onStopped) {
    routine.Kill();
    // Held by shared pointers because the callback captures by value, and progress and time must
    // last from one tick to the next.
    auto progress = std::make_shared<double>(0);
    auto lastTime = std::make_shared<Seconds>(FrameLoop::Current().GameTime());
    routine = Scheduler::Current().Every(Timebase::Game, 0, this, [=, this] {
        // Reached on the tick after progress passes 1, so the wheel already stands exactly on its
        // target when the prize is looked up.
        if (*progress >= 1) {
            routine.Kill();
            // A target can exceed a full turn: 370 is folded to 10 before it is compared with the
            // windows.
            const double angle = RouletteRules::FoldAngle(std::abs(rouletteTransform->Angle()));
            const auto chosen = std::ranges::find_if(
                rewards, [angle](const RouletteReward* reward) { return reward->IsRewardSelected(angle); });
            if (chosen == rewards.end()) {
                // The sectors leave a gap: a designer's mistake, which must not keep the player waiting.
                Log::Error(QString("No sector of the wheel holds the angle %1").arg(angle));
                return onStopped(0);
            }
            if (winningGlow) Tweens::FadeIn(winningGlow, 0.25);
            return onStopped((*chosen)->RewardValue());
        }
        const Seconds now = FrameLoop::Current().GameTime();
        *progress += (now - std::exchange(*lastTime, now)) / RouletteRules::SpinDuration;
        // The last step can overshoot 1, and the clamp keeps the wheel from passing its target.
        const double eased = rotationCurve.valueForProgress(std::clamp(*progress, 0.0, 1.0));
        // The angle falls from total to target. From 2622 to 102.4, half the time gives an eased
        // value of 0.9375 and an angle of about 259.9, so the last quarter-thousand degrees or
        // less take the second half.
        ShowAngle(draw.total + (draw.target - draw.total) * eased);
    });
}

void FreeRouletteDisplay::ShowAngle(double angle) { rouletteTransform->SetAngle(angle); }

WheelFace::WheelFace(QQuickItem* parent) : Drawing(parent) {}

void WheelFace::paint(QPainter* painter) {
    // Also keeps the division below from dividing by zero.
    if (slices <= 0) return;
    // `QPainter` measures angles in sixteenths of a degree, counter-clockwise from the right.
    const double sliceDegrees = span / slices;
    // 90 is the top, so a span of 90 runs from 45 to 135, and a full turn starts at the bottom, at
    // -90.
    const double start = 90 - span / 2;
    const QRectF disc = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int slice = 0; slice < slices; ++slice) {
        // Without a valid alternate colour, every slice takes the main one.
        painter->setBrush(slice % 2 == 0 || !alternateColor.isValid() ? color : alternateColor);
        painter->drawPie(disc, qRound((start + slice * sliceDegrees) * 16), qRound(sliceDegrees * 16));
    }
    if (lineWidth <= 0) return;

    painter->setPen(QPen(lineColor, lineWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = disc.center();
    const double radius = disc.width() / 2;
    for (int line = 0; line <= slices; ++line) {
        // On a full circle the closing line would fall on the first; a narrower span needs it, so
        // three slices get four lines.
        if (line == slices && span >= 360) break;
        const double radians = qDegreesToRadians(start + line * sliceDegrees);
        // The sine is negated because y grows downwards on screen while the angles run
        // counter-clockwise.
        painter->drawLine(centre, centre + QPointF(std::cos(radians), -std::sin(radians)) * radius);
    }
}
