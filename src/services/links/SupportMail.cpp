/*
 * Builds mails as plain data and sends them in one of two ways: through the phone's composer where
 * it can be used, otherwise as a link opened by ExternalLinksManager. Player, device and puzzle
 * details are read while the mail is built, so a Mail describes that moment and not the moment of
 * sending.
 */
#include "services/links/SupportMail.h"

#include <QCoreApplication>

#include "framework/player/PlayerProfile.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/Localization.h"
#include "platform/PlatformServices.h"
#include "services/links/ExternalLinksManager.h"
#include "services/links/MakerAddresses.h"
#include "services/ranking/RankingManager.h"

namespace {

IOtherApps& OtherApps() { return *PlatformServices::Current().otherApps; }

QString MyEscapeURL(const QString& text) { return QUrl::toPercentEncoding(text); }

QString PuzzleInformation() {
    // The number goes in by itself because the multi-argument arg() takes only strings. It cannot
    // contain a marker that the second call would replace.
    const GameManager& game = GameManager::Instance();
    return QString("Puzzle Index: %1\nPuzzle Category: %2\nGamePlay Type: %3\n")
        .arg(game.PuzzleIndex())
        .arg(NameOf(game.Category()), NameOf(game.PlayType()));
}

QString DeviceInformation(bool includePuzzleData) {
    const DeviceDescription device = PlatformServices::Current().handset->Describe();
    const RankingManager& ranking = RankingManager::Instance();
    const QLocale locale(Localization::Current().SelectedLocale());
    // One arg() call fills all nine markers in a single pass, so a username that contains "%1"
    // stays as typed. The puzzle block ends with its own line break, so the closing line starts on
    // a new line with or without it.
    return QString(
               "\n\n\n\n\nPlease do not modify this if you are reporting a bug.\n________\n"
               "Model: %1\nOS: %2\nApp Version: %3\nMemory Size: %4\n"
               "Player Username: %5\nRanking ID: %6\nCC: %7\nLanguage: %8\n%9________")
        .arg(device.model, device.operatingSystem, QCoreApplication::applicationVersion(),
             QString::number(device.graphicsMemoryMegabytes), PlayerProfile::Current().Username(),
             ranking.RankingId(), ranking.CountryCode(), QLocale::languageToString(locale.language()),
             includePuzzleData ? PuzzleInformation() : QString());
}

} // namespace

Mail SupportMail::Contact() {
    return {MakerAddresses::ContactEmail, "Pelloquin - Contact", DeviceInformation(false)};
}

Mail SupportMail::IssueReport(bool includeScreenshot) {
    Mail mail{MakerAddresses::ContactEmail, "Pelloquin - Issue", DeviceInformation(includeScreenshot)};
    // Without a composer no picture is taken, since the link that Send falls back to carries only
    // a subject and a body. The puzzle details remain in the body either way.
    if (includeScreenshot && OtherApps().CanComposeMail()) {
        mail.attachments["Screenshot.png"] = Stage::Current().CaptureScreen();
    }
    return mail;
}

Mail SupportMail::DeleteRequest() {
    const QString body =
        "Dear Quenmoor Team,\n\n"
        "I have an account in your database with the username: %1.The unique ID linked to this username is: "
        "%2.\n\n"
        "Meanwhile, for some reasons, I have decided not to use the account again, therefore I request that "
        "you "
        "kindly delete my account from your database.\n\n\n\n\n\n"
        "Important mentions!\n"
        "1. Please do not modify the username and unique ID of your account, else your deletion will not be "
        "possible. \n"
        "2. It may take up to 3-4 days for the deletion to be completed. You will receive a reply when "
        "everything "
        "was deleted.\n"
        "3. If your unique ID is not mentioned, you do not have data on the servers and only your local data "
        "will "
        "be deleted!\n"
        "4. For more informations, please read our Terms & Conditions and Privacy Policy at %3";
    // An empty ranking ID leaves its place in the text blank, which is the case that the third
    // point explains to the player.
    return {MakerAddresses::DpoEmail, "Pelloquin - Delete request",
            body.arg(PlayerProfile::Current().Username(), RankingManager::Instance().RankingId(),
                     MakerAddresses::Website)};
}

void SupportMail::Send(const Mail& mail, QObject* owner, Action done) {
    // With the composer, `done` waits until it is closed; with the link it runs right after the
    // link is handed over, while the player may still be writing.
    if (OtherApps().CanComposeMail()) {
        return OtherApps().ComposeMail(mail, owner, [done](const QString& result) {
            Log::Info("Mail composer was closed. Result code: " + result);
            RunIfSet(done);
        });
    }
    // Escaping keeps characters of the text from ending a field early: "Terms & Conditions"
    // becomes "Terms%20%26%20Conditions", where a bare "&" would start a new field.
    ExternalLinksManager::OpenLink("mailto:" + mail.to + "?subject=" + MyEscapeURL(mail.subject) +
                                   "&body=" + MyEscapeURL(mail.body));
    RunIfSet(done);
}
