#pragma once

#include <QPointer>

#include "shell/widgets/ScrollDots.h"
#include "shell/widgets/SnapCarousel.h"

/// Sample screens that show how a colour would look, turned by a swipe, with dots that tell which is showing.
class ColorPreview : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// Where the elements to tint are looked for; the preview itself unless set.
    Q_PROPERTY(QQuickItem* parentTransform MEMBER parentTransform)
    Q_PROPERTY(SnapCarousel* contentTransform MEMBER contentTransform REQUIRED)

public:
    /// Joins the dots, if there are any, to the sample screens.
    void Initialize();
    /// Tints every element tagged "MainColor".
    void UpdateColor(const QColor& color, bool withAnimation);

protected:
    void OnDeactivated() override;

private:
    QQuickItem* parentTransform = nullptr;
    SnapCarousel* contentTransform = nullptr;
    bool dataIsLoaded = false;
    QList<QPointer<QQuickItem>> tintedElements;
};
