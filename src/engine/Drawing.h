#pragma once

#include <QQuickPaintedItem>

/// An item painted with `QPainter`, at the size the window really shows it and not at its size in units.
class Drawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Drawing(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void FitTexture();
};
