#pragma once

#include <QQuickPaintedItem>

/// An item painted with `QPainter`, at the size the window really shows it and not at its size in units.
///
/// A subclass's designer fields notify `Changed`, which paints the item again.
class Drawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// "MainColor" lets the theme recolour it.
    Q_PROPERTY(QString tag MEMBER tag)

public:
    explicit Drawing(QQuickItem* parent = nullptr);

signals:
    void Changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void FitTexture();

    QString tag;
};
