/*
 * Draws numbers and identifiers from one generator, securely seeded on first use. Seed resets that
 * generator, so it makes later identifiers repeatable as well as numbers.
 */
#include "engine/SharedRandom.h"

#include <QRandomGenerator>
#include <QUuid>

namespace {

QRandomGenerator& Generator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

int SharedRandom::Range(int min, int maxExclusive) {
    return maxExclusive <= min ? min : Generator().bounded(min, maxExclusive);
}

double SharedRandom::Range(double min, double max) {
    // The quotient runs from 0 to 1 with both ends included, so `max` itself can come up.
    return std::lerp(min, max, static_cast<double>(Generator().generate()) / QRandomGenerator::max());
}

QString SharedRandom::NewUuid() {
    QByteArray bytes;
    for (int i = 0; i < 16; ++i) bytes.append(static_cast<char>(Range(0, 256)));
    // Only the upper half of the byte is replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

void SharedRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }
