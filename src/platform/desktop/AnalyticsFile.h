#pragma once

#include <QDir>

#include "platform/AnalyticsSink.h"

/// Writes events to analytics.jsonl in the data folder, one JSON object a line. Nothing leaves the device.
class AnalyticsFile : public IAnalyticsSink {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr qint64 MaxBytes = 512 * 1024;

    explicit AnalyticsFile(const QDir& folder) : path(folder.filePath("analytics.jsonl")) {}

    void CheckDependencies(QObject* owner, std::function<void(const QString& problem)> onChecked) override;
    void SetConsent(AnalyticsConsent kind, bool granted) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) override;
    void ReportFatalError(const QString& message) override;

private:
    void DropOlderHalf() const;

    QString path;
    bool mayStore = false;
    bool isCollecting = false;
};
