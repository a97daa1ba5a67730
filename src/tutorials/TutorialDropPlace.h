#pragma once

#include <QColor>

#include "engine/Node.h"

/// A place of a tutorial's mock board on which something dragged can be dropped. It lights up in the theme
/// colour while it is covered.
class TutorialDropPlace : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* mainImage MEMBER mainImage REQUIRED)
    Q_PROPERTY(QColor defaultColor MEMBER defaultColor REQUIRED)

public:
    const QQuickItem* Rect() const { return this; }
    void UpdatePreviewColor(bool isOverlapping);

protected:
    void OnCreated() override { UpdatePreviewColor(false); }

private:
    QQuickItem* mainImage = nullptr;
    QColor defaultColor;
};
