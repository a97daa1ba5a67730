#pragma once

#include "engine/Pointer.h"

/// The tile of one division sign. A tap makes that sign the player's.
class DivisionSymbolSelection : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectionSymbol MEMBER selectionSymbol NOTIFY SymbolChanged REQUIRED)
    Q_PROPERTY(QQuickItem* mainImage MEMBER mainImage REQUIRED)

public:
    static inline Event<const QString&> OnDivisionSymbolSelected;

signals:
    void SymbolChanged();

protected:
    void OnActivated() override;

private:
    void OnPointerClick(const Pointer&) override;
    void SetSelection(const QString& sign);

    bool isSelected = false;
    QString selectionSymbol;
    QQuickItem* mainImage = nullptr;
};
