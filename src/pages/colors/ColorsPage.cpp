#include "pages/colors/ColorsPage.h"

#include "framework/utility/DelayedActions.h"
#include "pages/colors/ColorEntry.h"

namespace {

/// All are light enough to carry black text, and to be read on black. Saves refer to them by position.
const QList<ColorDataSo> SystemColors{
    {ThemeColor::DefaultColor, "Sky"}, {{45, 212, 191}, "Lagoon"},      {{74, 222, 128}, "Mint"},
    {{178, 230, 64}, "Lime"},          {{255, 214, 10}, "Lemon"},       {{255, 159, 46}, "Tangerine"},
    {{255, 122, 102}, "Coral"},        {{255, 121, 176}, "Rose"},       {{226, 131, 255}, "Orchid"},
    {{171, 148, 255}, "Lavender"},     {{122, 162, 255}, "Cornflower"}, {{214, 200, 176}, "Sand"},
};

} // namespace

void ColorsPage::AwakeInit() { LoadTheme(SystemColors); }

void ColorsPage::StartInit() {
    // The scheduler's pass comes after every page's set-up.
    DelayedActions::DelayAction([this] { ApplySavedSelection(); }, 0);
}

void ColorsPage::Setup() {
    for (int index = 0; index < SystemColors.size(); ++index) {
        Scene::Instantiate<ColorEntry>(swatchTemplate, swatches)->Initialise(index, ColorType::SystemColor);
    }
}

void ColorsPage::OnActivated() {
    PageData::OnActivated();
    ListenWhileActive(ColorEntry::OnColorSelected, this, &ColorsPage::OnColorSelected);
}

void ColorsPage::OnColorSelected(int index, ColorType type) {
    SaveNewColor(index, type);
    ThemeColor::OnColorChanged.Raise();
    ReportSelection();
}
