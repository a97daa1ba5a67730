/*
 * Full-screen sheets that each answer their caller through one callback. Open stores the callback
 * and activates the sheet; every way out goes through Close, which hides the sheet and reports
 * whether the player accepted. The ad card adds a count-down that decides this answer, and the
 * share sheet accepts once it has copied something.
 */
#include "platform/desktop/standins/DesktopSheets.h"

#include <QClipboard>
#include <QGuiApplication>

DesktopSheet::DesktopSheet() {
    setVisible(false);
    SetAnchorPreset(AnchorPresets::StretchAll);
}

void DesktopSheet::Open(OnClosed callback) {
    // Whoever still waits on an earlier opening gets an answer too.
    Close(false);
    onClosed = std::move(callback);
    SetActive(true);
}

void DesktopSheet::Close(bool accepted) {
    SetActive(false);
    // The member is emptied before the call, so a second Close reports nothing and the callback
    // may open the sheet again.
    if (const OnClosed callback = std::exchange(onClosed, {})) callback(accepted);
}

void AdCard::OnActivated() {
    secondsLeft = Duration;
    emit Ticked();
    countDown = Scheduler::Current().Every(Timebase::Game, 1, this, [this] {
        // Stops exactly at zero: Collect compares with 0, so counting on to -1 would forfeit the
        // reward.
        if (--secondsLeft == 0) countDown.Kill();
        emit Ticked();
    });
}

void AdCard::OnDeactivated() { countDown.Kill(); }

void ShareSheet::Offer(const QString& sharedText, const QImage& sharedPicture, OnClosed callback) {
    // Must come first: Open closes an earlier offer, and deactivation drops the picture.
    Open(std::move(callback));
    text = sharedText;
    picture = sharedPicture;
    emit Offered();
}

void ShareSheet::CopyText() {
    QGuiApplication::clipboard()->setText(text);
    Accept();
}

void ShareSheet::CopyPicture() {
    QGuiApplication::clipboard()->setImage(picture);
    Accept();
}
