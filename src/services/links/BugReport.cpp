/*
 * A click builds the mail and notes the page, packs both into a QVariant for the popup, and the
 * popup sends them when its action is chosen. The play page decides both whether a screenshot is
 * wanted and whether the player gets an alert afterwards.
 */
#include "services/links/BugReport.h"

#include "framework/services/AnalyticsServices.h"
#include "services/links/SupportMail.h"
#include "shell/InputGuard.h"
#include "shell/notices/AlertsManager.h"

namespace {

void OnReportWritten(PageName page) {
    if (page != PageName::Play) return AnalyticsServices::SendEvent("Bug", {{"BugPlace", page}});
    AnalyticsServices::SendEvent("Bug", "BugData", {{"BugPlace", page}});
    AlertsManager::Instance().ShowAlert(AlertType::Information, AlertTitle::IssueReported);
}

} // namespace

void BugReportButton::OnClickAction() {
    if (IsPageOrPopupAnimating()) return;
    CustomClickAnimation::OnClickAction();

    const PageName page = NavigationManager::Instance().CurrentPageName();
    const BugEmailComposer composer{SupportMail::IssueReport(page == PageName::Play), page};
    PopupManager::Instance().TryOpen(Popup::ReportIssue, {}, {QVariant::fromValue(composer)});
}

void ReportBugPopup::ProcessEntryParameters(const QVariantList& parameters) {
    // Drops the report of an earlier opening, so that an entry without a usable parameter leaves
    // OnAction nothing to send.
    emailComposer.reset();
    if (parameters.value(0).canConvert<BugEmailComposer>())
        emailComposer = parameters[0].value<BugEmailComposer>();
}

void ReportBugPopup::OnAction() {
    if (!emailComposer) return;
    SupportMail::Send(emailComposer->mail, this, std::bind_front(OnReportWritten, emailComposer->page));
    Close();
}
