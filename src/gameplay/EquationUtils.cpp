/*
 * Works out the left side of an equation as an exact fraction and compares it with the text of the
 * right side. The parser descends from sums to products to operands, which gives products their
 * precedence. All three levels consume one shared view of the text, and each read also drops the
 * spaces that follow. Input that cannot be worked out ends the descent with an exception, which
 * the entry point logs and turns into false.
 */
#include "gameplay/EquationUtils.h"

#include <QStringList>
#include <numeric>
#include <stdexcept>

#include "engine/Log.h"

namespace {

// The bound is symmetric: -2147483647 passes and -2147483648 throws, so an accepted part can be
// negated and stay in range.
qint64 InRange(qint64 value) {
    if (std::abs(value) > std::numeric_limits<int>::max())
        throw std::overflow_error("The value is too large");
    return value;
}

/// An exact value in lowest terms. Both parts fit 32 bits, so no single operation overflows 64.
struct Fraction {
    explicit Fraction(qint64 top, qint64 bottom = 1) {
        if (bottom == 0) throw std::domain_error("Division by zero");
        // The divisor takes the sign of the bottom, so the denominator ends up positive: 6/-4 has
        // divisor -2 and becomes -3/2. A whole number therefore has denominator 1.
        const qint64 divisor = std::gcd(top, bottom) * (bottom < 0 ? -1 : 1);
        numerator = InRange(top / divisor);
        denominator = InRange(bottom / divisor);
    }

    Fraction operator-() const { return Fraction(-numerator, denominator); }
    Fraction operator*(Fraction other) const {
        return Fraction(numerator * other.numerator, denominator * other.denominator);
    }
    // A zero divisor needs no check here, because its reciprocal has bottom 0 and the constructor
    // throws.
    Fraction operator/(Fraction other) const { return *this * Fraction(other.denominator, other.numerator); }
    Fraction operator+(Fraction other) const {
        return Fraction(numerator * other.denominator + other.numerator * denominator,
                        denominator * other.denominator);
    }

    qint64 numerator;
    qint64 denominator;
};

class Evaluator {
public:
    static Fraction Evaluate(QStringView expression) {
        Evaluator evaluator(expression);
        const Fraction value = evaluator.Sum();
        // The sum stops at the first character it cannot use: "12 3" yields 12 and leaves "3"
        // behind.
        if (!evaluator.rest.isEmpty()) throw std::invalid_argument("An operator is missing");
        return value;
    }

private:
    explicit Evaluator(QStringView expression) : rest(expression.trimmed()) {}

    Fraction Sum() {
        Fraction value = Product();
        while (true) {
            if (Take(u"+")) {
                value = value + Product();
            } else if (Take(u"-")) {
                // Only one product is negated, so the chain runs from left to right: 9-4-3 is 5,
                // then 2.
                value = value + -Product();
            } else {
                return value;
            }
        }
    }

    Fraction Product() {
        Fraction value = Operand();
        while (true) {
            if (Take(u"*xX")) {
                value = value * Operand();
            } else if (Take(u"/:÷")) {
                value = value / Operand();
            } else {
                return value;
            }
        }
    }

    Fraction Operand() {
        // One minus belongs to the number: 2--3 gives 5, while 2---3 finds no digits after the
        // second sign and throws.
        const bool isNegative = Take(u"-");
        const auto digitsEnd = std::ranges::find_if(rest, [](QChar c) { return c < u'0' || c > u'9'; });
        const qsizetype length = digitsEnd - rest.begin();

        bool isNumber = false;
        const int number = rest.first(length).toInt(&isNumber);
        if (!isNumber) throw std::invalid_argument("A number is missing or too large");
        rest = rest.sliced(length).trimmed();
        return Fraction(isNegative ? -number : number);
    }

    /// Moves past the next character if it is one of these.
    bool Take(QStringView characters) {
        if (rest.isEmpty() || !characters.contains(rest.front())) return false;
        rest = rest.sliced(1).trimmed();
        return true;
    }

    QStringView rest;
};

} // namespace

bool EquationUtils::IsEquationValid(const QString& equation) {
    const QStringList sides = equation.split('=');
    if (sides.size() < 2) return false;

    try {
        const Fraction value = Evaluator::Evaluate(sides[0]);
        return value.denominator == 1 && QString::number(value.numerator) == sides[1].trimmed();
    } catch (const std::exception& error) {
        Log::Info(QString("Exception ") + error.what());
        return false;
    }
}
