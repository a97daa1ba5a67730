#pragma once

#include "framework/player/ThemeColor.h"
#include "shell/widgets/GroupedScroll.h"

/// The swatches of the designer's colours or of the player's own, in groups of three. The player's own end
/// with the button that makes another.
class ColorsScroll : public GroupedScroll {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorType colorType MEMBER colorType REQUIRED)

public:
    ColorType Type() const { return colorType; }

protected:
    void OnActivated() override { Reload(); }

private:
    int ColorCount() const { return static_cast<int>(ThemeColor::Current().ColorsOf(colorType).size()); }
    int EntryCount() const override;
    void FillEntry(QQuickItem* entry, int index) override;

    ColorType colorType = ColorType::SystemColor;
};
