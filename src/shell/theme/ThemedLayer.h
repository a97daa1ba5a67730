#pragma once

#include "engine/Node.h"
#include "shell/theme/ColorEngineUtils.h"

/// Keeps what stands inside it in the theme colour, for what is neither page nor popup.
class ThemedLayer : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override {
        ThemeColor::OnColorChanged.Subscribe(
            this, [this] { ColorEngineUtils::ChangeColorsInParent(this, currentColor, false); });
    }

private:
    QColor currentColor = ColorEngineUtils::DefaultColor;
};
