#pragma once

#include <QColor>
#include <QObject>

/// What C++ sets on the plain visuals of a scene: anything with a `text`, a `color` or a `tag` property.
namespace Graphic {

void SetText(QObject* graphic, const QString& text);
void SetNumber(QObject* graphic, qint64 number);

QColor ColorOf(const QObject* graphic);
void SetColor(QObject* graphic, const QColor& color);

bool HasTag(const QObject* graphic, const QString& tag);

/// The colour that lies a fraction of the way between two others.
QColor Mix(const QColor& from, const QColor& to, double fraction);

} // namespace Graphic
