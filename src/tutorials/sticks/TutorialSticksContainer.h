#pragma once

#include <QColor>

#include "engine/Node.h"

/// A free place of the tutorial's equation, on which the stick can be dropped.
class TutorialSticksContainer : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainImage MEMBER mainImage REQUIRED)
    Q_PROPERTY(QColor defaultColor MEMBER defaultColor REQUIRED)

public:
    const QQuickItem* Rect() const { return this; }
    /// Lights the place up in the theme colour while a dragged stick covers it.
    void UpdatePreviewColor(bool isOverlapping);

protected:
    void OnCreated() override { UpdatePreviewColor(false); }

private:
    QQuickItem* mainImage = nullptr;
    QColor defaultColor;
};
