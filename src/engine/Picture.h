#pragma once

#include "engine/Drawing.h"

/// One of the game's SVG drawings, stretched over the item. A `color`, if set, replaces all of its own.
class Picture : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    /// The path below assets/art, without the extension.
    Q_PROPERTY(QString art MEMBER art NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY Changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    QString art;
    QColor color;
};
