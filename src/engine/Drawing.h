#pragma once

#include <QQuickItem>

class QPainter;

/// An item painted with `QPainter`, at the size the window really shows it and not at its size in units.
///
/// A subclass paints in `paint`, in the item's own coordinates; its designer fields notify `Changed`, which
/// paints it again. A drawing is painted only once it is shown: Qt would paint the hidden ones too, and most
/// of a scene is hidden.
class Drawing : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// "MainColor" lets the theme recolour it.
    Q_PROPERTY(QString tag MEMBER tag)
    /// The share of the window's pixels that it is painted with. A soft drawing, such as a glow, looks the
    /// same from far fewer of them.
    Q_PROPERTY(double detail MEMBER detail WRITE SetDetail)

public:
    explicit Drawing(QQuickItem* parent = nullptr);

    virtual void paint(QPainter* painter) = 0;
    /// The pixels that it is painted with.
    QSize TextureSize() const { return textureSize; }

signals:
    void Changed();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void SetDetail(double share);
    void FitTexture();
    void Repaint();
    QImage Painted();
    /// In whole units, as the window places it.
    QSize ShownSize() const { return {qRound(width()), qRound(height())}; }

    QString tag;
    double detail = 1;
    QSize textureSize;
    bool isPainted = false;
};
