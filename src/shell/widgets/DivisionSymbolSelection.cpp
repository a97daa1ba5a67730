/*
 * Tiles coordinate through a shared static event: a tap raises it with the tile's sign, and each
 * active tile compares that sign with its own and recolours itself.
 */
#include "shell/widgets/DivisionSymbolSelection.h"

#include "engine/Graphic.h"
#include "framework/player/GameOptions.h"
#include "framework/player/ThemeColor.h"
#include "framework/services/AudioManager.h"

namespace {

constexpr QColor DefaultColor{89, 89, 91};

} // namespace

void DivisionSymbolSelection::OnActivated() {
    // A tile hears no event while inactive, so it catches up from the stored sign first.
    SetSelection(GameOptions::DivisionSign());
    ListenWhileActive(OnDivisionSymbolSelected, this, &DivisionSymbolSelection::SetSelection);
}

void DivisionSymbolSelection::OnPointerClick(const Pointer&) {
    if (isSelected) return;
    AudioManager::Instance().PlaySound(SoundName::Key);
    // The option is updated only after this, so listeners should rely on the sign passed to them.
    OnDivisionSymbolSelected.Raise(selectionSymbol);
    GameOptions::Current().UpdateDivisionSign(selectionSymbol);
}

void DivisionSymbolSelection::SetSelection(const QString& sign) {
    isSelected = sign == selectionSymbol;
    Graphic::SetColor(mainImage, isSelected ? ThemeColor::MainColor() : DefaultColor);
}
