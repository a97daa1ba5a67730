#pragma once

#include "platform/OtherApps.h"
#include "shell/navigation/PageName.h"
#include "shell/popups/ActionPopup.h"

/// An issue report, prepared before the popup covers what it is about.
struct BugEmailComposer {
    Mail mail;
    PageName page;
};

/// Prepares a report on the current page, and opens the popup that offers to send it.
class BugReportButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickAction() override;
};

/// Sends the report that it was opened with. Closing it sends nothing.
class ReportBugPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    void ProcessEntryParameters(const QVariantList& parameters) override;
    void OnAction() override;

private:
    std::optional<BugEmailComposer> emailComposer;
};
