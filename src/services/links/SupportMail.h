#pragma once

#include "engine/Basics.h"
#include "platform/OtherApps.h"

/// The three mails that a player can write to the maker.
namespace SupportMail {

Mail Contact();
/// From the play page it also names the puzzle, and carries a picture of it where a mail can.
Mail IssueReport(bool includeScreenshot);
Mail DeleteRequest();

/// Through the phone's composer, or else as a "mailto:" link. `done` runs afterwards, sent or not.
void Send(const Mail& mail, QObject* owner, Action done = {});

} // namespace SupportMail
