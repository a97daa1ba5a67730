/*
 * Keeps the swatch lists, the saved choice and the preview in step with one theme colour. Start-up
 * loads the theme first, then fills the lists from it, and applies the saved selection last. A
 * tapped swatch arrives as an event while the page is active; the choice is stored before the
 * preview is tinted and the change announced, because the new colour is read back through
 * MainColor.
 */
#include "pages/colors/ColorsPage.h"

#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "pages/colors/ColorEntry.h"
#include "shell/navigation/NavigationManager.h"

namespace {

/// All are light enough to carry black text, and to be read on black. Saves refer to them by position.
const QList<ColorDataSo> SystemColors{
    {ThemeColor::DefaultColor, "Sky"}, {{45, 212, 191}, "Lagoon"},      {{74, 222, 128}, "Mint"},
    {{178, 230, 64}, "Lime"},          {{255, 214, 10}, "Lemon"},       {{255, 159, 46}, "Tangerine"},
    {{255, 122, 102}, "Coral"},        {{255, 121, 176}, "Rose"},       {{226, 131, 255}, "Orchid"},
    {{171, 148, 255}, "Lavender"},     {{122, 162, 255}, "Cornflower"}, {{214, 200, 176}, "Sand"},
};

} // namespace

void ColorsPage::CustomColorCreated(const QColor& color) {
    AddCustomColor(color);
    // Comes after the add, because the list takes its entry count from the stored colours.
    ScrollOf(ColorType::CustomColor)->Reload();
    AnalyticsServices::SendEvent("ColorCreated", {{"ColorHex", AnalyticsText(color)}});
}

void ColorsPage::Button_CreateColor() { NavigationManager::Instance().MoveTo(PageName::ColorsCreator); }

void ColorsPage::AwakeInit() {
    LoadTheme(SystemColors);
    colorsScrolls = Scene::FindAll<ColorsScroll>(this);
}

void ColorsPage::StartInit() {
    for (ColorsScroll* list : colorsScrolls) list->Reload();
    colorPreview->Initialize();
    // The scheduler's pass comes after every page's set-up.
    DelayedActions::DelayAction([this] { ApplySavedSelection(); }, 0);
}

void ColorsPage::OnActivated() {
    PageData::OnActivated();
    ListenWhileActive(ColorEntry::OnColorSelected, this, &ColorsPage::OnColorSelected);
    colorPreview->UpdateColor(MainColor(), false);
}

void ColorsPage::OnColorSelected(int index, ColorType type) {
    // A tap on the swatch already chosen ends here, with no save, event or report.
    if (IsSelected(index, type)) return;
    SaveNewColor(index, type);
    colorPreview->UpdateColor(MainColor(), true);
    ThemeColor::OnColorChanged.Raise();
    ReportSelection();
}

// Throws when no list has the type and never returns null, so the result can be used unchecked.
ColorsScroll* ColorsPage::ScrollOf(ColorType type) const {
    const auto found = std::ranges::find(colorsScrolls, type, &ColorsScroll::Type);
    if (found == colorsScrolls.end()) throw std::logic_error("The page has no list of that type");
    return *found;
}
