/*
 * Keeps the completed flag in preferences under tutorialKey; a key with no saved value reads as
 * not completed.
 */
#include "pages/tutorials/TutorialData.h"

#include "framework/utility/PreferencesExtensions.h"

void TutorialData::LoadData() { tutorialCompleted = PreferencesExtensions::GetBool(tutorialKey, false); }

void TutorialData::TutorialCompleted() {
    tutorialCompleted = true;
    PreferencesExtensions::SetBool(tutorialKey, true);
}
