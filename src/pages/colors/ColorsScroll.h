#pragma once

#include "framework/player/ThemeColor.h"
#include "shell/widgets/GroupedScroll.h"

/// The swatches of the designer's colours or of the player's own, in groups of three. The player's own end
/// with the button that makes another. The page loads it once, and again after a creation, so that it keeps
/// its place between visits.
class ColorsScroll : public GroupedScroll {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorType colorType MEMBER colorType REQUIRED)

public:
    ColorType Type() const { return colorType; }

private:
    int ColorCount() const { return static_cast<int>(ThemeColor::Current().ColorsOf(colorType).size()); }
    int EntryCount() const override;
    void FillEntry(QQuickItem* entry, int index) override;

    ColorType colorType = ColorType::SystemColor;
};
