/*
 * Renders an SVG from the resources afresh at each painting and tints it if asked.
 */
#include "engine/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(QQuickItem* parent) : Drawing(parent) {}

void Picture::paint(QPainter* painter) {
    if (art.isEmpty()) return;
    QSvgRenderer(QString(":/art/%1.svg").arg(art)).render(painter, boundingRect());
    if (!color.isValid()) return;
    // Keeps the drawing's opacity and takes only the colour from the fill.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), color);
}
