#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <variant>

enum class AnalyticsConsent { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

struct AnalyticsParameter {
    QString name;
    std::variant<QString, qint64, double> value;
};

/// The analytics and crash-reporting service.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    /// Answers with what keeps the service from working, or with an empty text.
    virtual void CheckDependencies(QObject* owner, std::function<void(const QString& problem)> onChecked) = 0;

    virtual void SetConsent(AnalyticsConsent kind, bool granted) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) = 0;
    virtual void ReportFatalError(const QString& message) = 0;
};
