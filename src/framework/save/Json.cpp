/*
 * Checks the basic JSON values on their way in. Each decoder tests the type before it converts,
 * because Qt's conversions answer a wrong type with a default such as false, 0 or an empty text,
 * which would pass for real data.
 */
#include "framework/save/Json.h"

namespace Json {

void Require(bool rule, const char* otherwise) {
    if (!rule) throw SaveFormatError(otherwise);
}

bool Codec<bool>::Decode(const QJsonValue& json) {
    Require(json.isBool(), "not a boolean");
    return json.toBool();
}

double Codec<double>::Decode(const QJsonValue& json) {
    Require(json.isDouble(), "not a number");
    return json.toDouble();
}

QString Codec<QString>::Decode(const QJsonValue& json) {
    Require(json.isString(), "not a text");
    return json.toString();
}

QJsonValue Codec<QPoint>::Encode(QPoint value) { return QJsonArray{value.x(), value.y()}; }

QPoint Codec<QPoint>::Decode(const QJsonValue& json) {
    const auto pair = Json::Decode<QList<int>>(json);
    Require(pair.size() == 2, "not a pair");
    return {pair[0], pair[1]};
}

QJsonValue Codec<QColor>::Encode(const QColor& value) {
    return QJsonArray{value.red(), value.green(), value.blue(), value.alpha()};
}

QColor Codec<QColor>::Decode(const QJsonValue& json) {
    const auto bytes = Json::Decode<QList<int>>(json);
    // The size is tested before the items are used, and each channel must lie in 0 to 255, so
    // [255, 0, 0, 300] is refused.
    Require(bytes.size() == 4 && std::ranges::all_of(bytes, std::in_range<quint8, int>), "not a colour");
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

} // namespace Json
