/*
 * Performs single steps in 64 bits, writes them as text and reads them back. PlayLines parses
 * loosely and then demands that StepLine produce the very same line, so a wrong result or stray
 * character is caught there. Signs is indexed by the enum's values, so the two orders must change
 * together.
 */
#include "gameplay/interactive/InteractiveCalculationUtils.h"

#include <stdexcept>

namespace {

/// In the order of `MathOperation`.
const QStringList Signs{"/", "x", "-", "+"};

} // namespace

std::optional<qint64> InteractiveCalculationUtils::TryPerformOperation(MathOperation operation,
                                                                       qint64 numberOne, qint64 numberTwo) {
    switch (operation) {
        case MathOperation::Division:
            // The zero test guards the remainder after it. 12 by 5 is refused for its remainder, 5
            // by 12 for its order.
            if (numberTwo == 0 || numberOne < numberTwo || numberOne % numberTwo != 0) return std::nullopt;
            return numberOne / numberTwo;
        case MathOperation::Multiplication: return numberOne * numberTwo;
        case MathOperation::Subtraction:
            if (numberOne < numberTwo) return std::nullopt;
            return numberOne - numberTwo;
        case MathOperation::Addition: return numberOne + numberTwo;
    }
    throw std::out_of_range("operation");
}

// Throws std::bad_optional_access if the step is not an allowed one.
QString InteractiveCalculationUtils::StepLine(MathOperation operation, qint64 numberOne, qint64 numberTwo) {
    return QString("%1 %2 %3 = %4")
        .arg(numberOne)
        .arg(Signs.value(qToUnderlying(operation)))
        .arg(numberTwo)
        .arg(TryPerformOperation(operation, numberOne, numberTwo).value());
}

std::optional<qint64> InteractiveCalculationUtils::PlayLines(const QList<int>& entries,
                                                             const QStringList& lines) {
    QList<qint64> tiles(entries.begin(), entries.end());
    std::optional<qint64> result;
    for (const QString& line : lines) {
        const QStringList words = line.split(' ');
        const qint64 first = words.value(0).toLongLong();
        const qsizetype sign = Signs.indexOf(words.value(1));
        const qint64 second = words.value(2).toLongLong();
        // Each removal takes one copy, so "5 + 5 = 10" needs two tiles of 5.
        if (sign < 0 || !tiles.removeOne(first) || !tiles.removeOne(second)) return std::nullopt;

        const auto operation = static_cast<MathOperation>(sign);
        result = TryPerformOperation(operation, first, second);
        if (!result || line != StepLine(operation, first, second)) return std::nullopt;
        // The result becomes a tile for later lines: 12, 5 and 3 become 3 and 60 after "12 x 5 =
        // 60", and then "60 - 3 = 57" can be played.
        tiles.append(*result);
    }
    return result;
}
