/*
 * Events pass two gates, storage consent and the collection switch, both closed at first. One that
 * passes is appended to the file as a compact JSON line, after the older events are cut if the
 * line would not fit. The file is opened anew for each write, so no handle stays open in between.
 */
#include "platform/desktop/AnalyticsFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

void AnalyticsFile::CheckDependencies(QObject*, std::function<void(const QString&)> onChecked) {
    QFile file(path);
    // Append mode creates a missing file and leaves existing events alone; an empty text means no
    // problem.
    onChecked(file.open(QIODevice::Append) ? QString() : path + ": " + file.errorString());
}

void AnalyticsFile::SetConsent(AnalyticsConsent kind, bool granted) {
    if (kind == AnalyticsConsent::AnalyticsStorage) mayStore = granted;
}

void AnalyticsFile::SetCollectionEnabled(bool enabled) { isCollecting = enabled; }

void AnalyticsFile::LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) {
    if (!mayStore || !isCollecting) return;

    QJsonObject values;
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values.insert(parameter.name, value); }, parameter.value);
    }
    const QJsonObject event{{"event", name}, {"parameters", values}};
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';

    if (QFileInfo(path).size() + line.size() > MaxBytes) DropOlderHalf();
    QFile file(path);
    if (file.open(QIODevice::Append)) file.write(line);
}

void AnalyticsFile::ReportFatalError(const QString& message) {
    LogEvent("FatalError", {{"Message", message}});
}

void AnalyticsFile::DropOlderHalf() const {
    QFile old(path);
    QSaveFile trimmed(path);
    if (!old.open(QIODevice::ReadOnly) || !trimmed.open(QIODevice::WriteOnly)) return;

    old.seek(std::max<qint64>(0, old.size() - MaxBytes / 2));
    // The cut may fall inside a line, so the first piece is dropped.
    old.readLine();
    trimmed.write(old.readAll());
    trimmed.commit();
}
