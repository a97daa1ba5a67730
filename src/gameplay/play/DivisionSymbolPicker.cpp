/*
 * Shows the child that stands at the sign's place in the list, on activation and at each new
 * selection.
 */
#include "gameplay/play/DivisionSymbolPicker.h"

#include "framework/player/GameOptions.h"
#include "shell/widgets/DivisionSymbolSelection.h"

void DivisionSymbolPicker::OnActivated() {
    Show(GameOptions::DivisionSign());
    ListenWhileActive(DivisionSymbolSelection::OnDivisionSymbolSelected, this, &DivisionSymbolPicker::Show);
}

void DivisionSymbolPicker::Show(const QString& sign) {
    const QList<QQuickItem*> divisionSymbols = childItems();
    // The children must keep the list's order. An unknown sign gives -1, which hides them all.
    const qsizetype shown = GameOptions::AvailableDivisionSigns.indexOf(sign);
    for (qsizetype i = 0; i < divisionSymbols.size(); ++i) divisionSymbols[i]->setVisible(i == shown);
}
