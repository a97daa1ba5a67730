#include "gameplay/numberssum/SweptRing.h"

#include <QPainter>

namespace {

/// `QPainter` measures arcs in sixteenths of a degree, counter-clockwise from the right.
constexpr int FullTurn = 360 * 16;
constexpr int Top = FullTurn / 4;

} // namespace

SweptRing::SweptRing(QQuickItem* parent) : Drawing(parent) {}

void SweptRing::paint(QPainter* painter) {
    // Half of the inset is the pen's, and the rest leaves room for its smoothed edge.
    const QRectF path = boundingRect().adjusted(thickness, thickness, -thickness, -thickness);
    painter->setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(path, Top, -qRound(fillAmount * FullTurn));
}
