/*
 * Finds the toast of the wanted type in the scene, looks up its texts by enum name and plays it in
 * place of whatever toast is showing.
 */
#include "shell/notices/AlertsManager.h"

#include "framework/services/AudioManager.h"
#include "framework/utility/ListExtensions.h"

namespace {

// Throws on an unknown name, where a plain lookup would quietly give an empty text.
QString TextIn(const QVariantMap& groups, const QString& name) {
    if (!groups.contains(name)) throw std::out_of_range("No alert text for " + name.toStdString());
    return groups[name].toString();
}

} // namespace

void AlertsManager::ShowAlert(AlertType type, AlertTitle title, std::optional<AlertDescription> description,
                              int coinsAmount) {
    const QList<Alert*> alerts = Scene::FindAll<Alert>(this);
    Alert* chosen = ListExtensions::FirstWith(alerts, &Alert::Type, type);
    if (!chosen) throw std::out_of_range("No alert of type " + NameOf(type).toStdString());
    // Both texts are looked up before a toast is touched, so a missing one throws and leaves the
    // current toast running.
    const QString titleText = TextIn(alertTitleGroups, NameOf(title));
    const QString descriptionText =
        description ? TextIn(alertDescriptionGroups, NameOf(*description)) : QString();

    for (Alert* alert : alerts) alert->DisableAlert();
    GiveTouchFeedback(SoundName::Alert);
    chosen->AnimateAlert(titleText, descriptionText, coinsAmount);
}
