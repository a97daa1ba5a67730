#pragma once

#include "engine/Drawing.h"

/// A ring as large as the item, drawn clockwise from the top as far as its `fillAmount`, from 0 to 1.
class SweptRing : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillAmount MEMBER fillAmount NOTIFY Changed)
    Q_PROPERTY(double thickness MEMBER thickness NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY Changed)

public:
    explicit SweptRing(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    double fillAmount = 1;
    double thickness = 1;
    QColor color;
};
