/*
 * Reads and writes visuals through Qt's properties by name, so that C++ needs no type for them.
 */
#include "engine/Graphic.h"

#include <QVariant>
#include <stdexcept>

namespace {

// Throws if the write fails, so that a misnamed property does not go unnoticed.
void Write(QObject* graphic, const char* property, const QVariant& value) {
    if (graphic->setProperty(property, value)) return;
    throw std::logic_error(std::string(graphic->metaObject()->className()) + " has no " + property);
}

} // namespace

void Graphic::SetText(QObject* graphic, const QString& text) { Write(graphic, "text", text); }

void Graphic::SetNumber(QObject* graphic, qint64 number) { SetText(graphic, QString::number(number)); }

// Without such a property the answer is an invalid colour.
QColor Graphic::ColorOf(const QObject* graphic) { return graphic->property("color").value<QColor>(); }

void Graphic::SetColor(QObject* graphic, const QColor& color) { Write(graphic, "color", color); }

bool Graphic::HasTag(const QObject* graphic, const QString& tag) {
    return graphic->property("tag").toString() == tag;
}

QColor Graphic::Mix(const QColor& from, const QColor& to, double fraction) {
    const auto channel = [fraction](int a, int b) {
        // A fraction outside 0 to 1 overshoots: from 200 to 250 at 1.5 gives 275, which is cut to
        // 255.
        return std::clamp(qRound(std::lerp(a, b, fraction)), 0, 255);
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
            channel(from.alpha(), to.alpha())};
}
