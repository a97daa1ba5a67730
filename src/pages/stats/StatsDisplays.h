#pragma once

#include "engine/Node.h"

/// A figure of the statistics page, which counts from what it shows to its new value.
class StatsAnimation : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ Text NOTIFY ValueChanged)
    Q_PROPERTY(double currentValue READ CurrentValue NOTIFY ValueChanged)

public:
    void Animate(double newValue, bool withAnimation);

signals:
    void ValueChanged();

protected:
    double CurrentValue() const { return currentValue; }
    virtual QString Text() const = 0;
    /// What shows at some fraction of the way between two values.
    virtual double Between(double from, double to, double fraction) const {
        return std::lerp(from, to, fraction);
    }

private:
    double currentValue = 0;
};

class StatsIntegerAnimation : public StatsAnimation {
    Q_OBJECT
    QML_ELEMENT

    QString Text() const override { return QString::number(qRound64(CurrentValue())); }
};

class StatsPercentAnimation : public StatsAnimation {
    Q_OBJECT
    QML_ELEMENT

    QString Text() const override { return QString::number(qRound64(CurrentValue())) + '%'; }
};

/// Minutes and seconds, each counting on its own. Whole hours are not shown.
class StatsTimeAnimation : public StatsAnimation {
    Q_OBJECT
    QML_ELEMENT
    /// Markup with %1 for the minutes and %2 for the seconds.
    Q_PROPERTY(QString format MEMBER format NOTIFY ValueChanged REQUIRED)

    QString Text() const override;
    double Between(double from, double to, double fraction) const override;

    QString format;
};
