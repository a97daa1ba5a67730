#pragma once

#include "framework/Singleton.h"
#include "framework/services/ServicesInitializer.h"
#include "platform/AnalyticsSink.h"

/// One parameter of an analytics event. Whole numbers and doubles stay numbers; anything else is sent as its
/// text.
struct AnalyticsValue : AnalyticsParameter {
    template <class T>
    AnalyticsValue(QString parameterName, const T& content) : AnalyticsParameter{std::move(parameterName)} {
        if constexpr (std::same_as<T, std::nullopt_t>) {
            value = QString("null");
        } else if constexpr (std::same_as<T, bool>) {
            value = QString(content ? "True" : "False");
        } else if constexpr (std::integral<T>) {
            value = static_cast<qint64>(content);
        } else if constexpr (NamedEnum<T>) {
            value = NameOf(content);
        } else if constexpr (std::floating_point<T> && !std::same_as<T, double>) {
            // Widened to a double, a float would report digits that it never had.
            value = QString::number(content);
        } else {
            value = content;
        }
    }
};

using AnalyticsValues = QList<AnalyticsValue>;

/// The wrapper through which the whole game reports. What is sent before it has started is lost.
class AnalyticsServices : public Singleton<AnalyticsServices>,
                          public IServiceManager,
                          Ambient<AnalyticsServices> {
    Q_OBJECT
    QML_ELEMENT

public:
    ServiceType Type() const override { return ServiceType::Analytics; }
    void Initialize() override;

    static void SendEvent(const QString& eventName, const AnalyticsValues& values = {});

    /// Adds the current selection, under `puzzleDataKeyName`, to the values.
    static void SendEvent(const QString& eventName, const QString& puzzleDataKeyName,
                          AnalyticsValues initialValues);

private:
    friend Ambient;

    void CheckDependencies();
    void OnDependenciesChecked(const QString& problem);
    void StartCollecting();

    bool isInitialized = false;
};
