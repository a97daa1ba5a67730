/*
 * Runs a clip from a list of puzzles read once at creation. A finished puzzle moves the index on;
 * the mode on show keeps playing while it handles the next category, and otherwise fades out while
 * the first mode that handles it fades in. The score runs beside this: `iqValue` jumps to its new
 * value at once, and tweens bring the number and the colour on screen after it.
 */
#include "gameplay/recording/RecordingPlayPage.h"

#include <QFile>
#include <QJsonDocument>

#include "engine/Graphic.h"
#include "engine/Tweens.h"

namespace {

constexpr Seconds ColorChange = 1.25;
constexpr Seconds ResetCount = 1.25;

/// A broken list is the designer's to mend, so it stops the scene with the reason.
QList<PuzzlePtr> ReadPuzzles(const QUrl& address) {
    // Qt opens resources by a colon path, so `qrc:/clips/a.json` is read as `:/clips/a.json`.
    QFile file(address.scheme() == "qrc" ? ":" + address.path() : address.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("No puzzle list at " + address.toString().toStdString());
    try {
        return Json::Decode<QList<PuzzlePtr>>(QJsonDocument::fromJson(file.readAll()).array());
    } catch (const SaveFormatError& error) {
        throw std::runtime_error(address.fileName().toStdString() + ": " + error.what());
    }
}

} // namespace

void RecordingPlayPage::UpdateBrainPoints(bool increaseValue, Seconds duration, int points) {
    // Remembers one step back: after 100, 95 and 90 a reset returns to 95, and a second reset
    // changes nothing.
    resetIqValue = iqValue;
    CountTo(increaseValue ? iqValue + points : iqValue - points, duration);
}

void RecordingPlayPage::ResetBrainPoints() { CountTo(resetIqValue, ResetCount); }

void RecordingPlayPage::PuzzleCompleted() {
    // Past the end of the list the last puzzle stays on show.
    if (++currentPuzzleIndex >= availablePuzzles.size()) return;
    const PuzzlePtr& puzzle = availablePuzzles[currentPuzzleIndex];
    if (currentPlayManager && currentPlayManager->IsCategoryPlayable(puzzle->Category())) {
        currentPlayManager->DisplayPuzzle(puzzle);
        return;
    }
    if (currentPlayManager) currentPlayManager->AnimateExit();
    // Cleared because `SwitchManager` leaves the pointer alone when it finds no mode for the
    // category.
    currentPlayManager = nullptr;
    SwitchManager(puzzle);
}

void RecordingPlayPage::OnCreated() {
    Singleton::OnCreated();
    if (!IsInstance()) return;
    availablePuzzles = ReadPuzzles(puzzleList);
    playManagers = Scene::FindAll<IRecordingPlayManager>(this);
    for (IRecordingPlayManager* manager : playManagers) manager->SetActive(false);
    ShowValue(iqValue);
    for (QQuickItem* text : {iqText, iqValueText}) Graphic::SetColor(text, ScoreColor(iqValue));
    if (!availablePuzzles.isEmpty()) SwitchManager(availablePuzzles.first());
}

void RecordingPlayPage::CountTo(int value, Seconds duration) {
    // The count has the address of `iqValue` as its id, so a new change can end a running count
    // without touching other tweens of the page.
    Tweens::KillById(&iqValue);
    // Counting starts from the last target, even if the number on screen had not reached it yet.
    const int from = std::exchange(iqValue, value);
    Tweens::Value(this, from, value, duration, Ease::Linear, [this](double shown) {
        ShowValue(qRound(shown));
    }).SetId(&iqValue);

    for (QQuickItem* text : {iqText, iqValueText}) {
        Tweens::Kill(text);
        Tweens::Color(text, ScoreColor(value), ColorChange, Ease::Linear);
    }
}

// With the default threshold of 70, a score of 70 is red and 71 is blue.
QColor RecordingPlayPage::ScoreColor(int value) const { return value > redIqValue ? blueColor : redColor; }

void RecordingPlayPage::ShowValue(int value) const {
    iqValueText->setProperty("text", QString::number(value));
}

void RecordingPlayPage::SwitchManager(const PuzzlePtr& puzzle) {
    const auto plays = [&puzzle](const IRecordingPlayManager* manager) {
        return manager->IsCategoryPlayable(puzzle->Category());
    };
    const auto found = std::ranges::find_if(playManagers, plays);
    if (found == playManagers.end()) return;
    currentPlayManager = *found;
    currentPlayManager->AnimateEntry();
    currentPlayManager->DisplayPuzzle(puzzle);
}
