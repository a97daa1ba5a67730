/*
 * Passes the colour mixed in the picker to the colours page, which keeps it, and then goes back to
 * that page.
 */
#include "pages/colors/ColorsCreatorPage.h"

#include "shell/navigation/NavigationManager.h"

void ColorsCreatorPage::StartInit() { colorPreview->Initialize(); }

void ColorsCreatorPage::OnActivated() {
    PageData::OnActivated();
    colorPicker->Initialise();
}

void ColorsCreatorPage::Setup() {
    saveButton->AssignClickEvent([this] { Save(); });
}

void ColorsCreatorPage::Save() {
    NavigationManager& navigation = NavigationManager::Instance();
    // A tap while pages are changing saves nothing.
    if (navigation.IsAnimating()) return;
    colorsPage->CustomColorCreated(ColorPicker::Color32(colorPicker->Color()));
    navigation.MoveTo(PageName::Colors);
}
