/*
 * Plays preloaded clips through Qt sound effects. Load fills the map of players, and the other
 * calls look clips up there, so a clip that was not loaded is passed over.
 */
#include "platform/desktop/QtAudioOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

/// Qt warns when it finds no sound server, which is no fault here.
bool QuietlyFindAudioDevice() {
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(handler);
    return found;
}

} // namespace

void QtAudioOutput::Load(const QUrl& clip, double volume) {
    // The search runs once, at the first Load. A device plugged in later is not noticed.
    static const bool hasDevice = QuietlyFindAudioDevice();
    if (!hasDevice) return;

    Player& player = players[clip];
    player.volume = volume;
    player.effect.setSource(clip);
    player.effect.setVolume(static_cast<float>(volume * mixerGain));
}

void QtAudioOutput::Play(const QUrl& clip) {
    Stop(clip);
    if (players.contains(clip)) players.at(clip).effect.play();
}

void QtAudioOutput::Stop(const QUrl& clip) {
    if (players.contains(clip)) players.at(clip).effect.stop();
}

void QtAudioOutput::SetMixerVolume(double decibels) {
    // Decibels become a linear gain: -20 gives 0.1, so a clip loaded at 0.5 plays at 0.05.
    mixerGain = std::pow(10, decibels / 20);
    for (auto& [clip, player] : players)
        player.effect.setVolume(static_cast<float>(player.volume * mixerGain));
}
