#pragma once

#include <QDir>
#include <QJsonObject>

#include "platform/HttpClient.h"
#include "platform/Requester.h"

struct NakamaServer {
    QUrl address;
    QByteArray key;
};

/// This device's signed-in line to a Nakama server. The device id and the token are credentials: neither is
/// ever logged.
class NakamaSession {
public:
    NakamaSession(IHttpClient& http, NakamaServer server, const QDir& dataFolder);

    bool IsReachable() const;
    void Authenticate(Requester<> requester);

    /// A token lasts a minute, so a request that is turned away is repeated once with a new one.
    /// `path` is already percent-encoded.
    void Send(const QByteArray& method, const QString& path, const QJsonObject& body,
              Requester<QJsonObject> requester);

private:
    HttpRequest Request(const QByteArray& method, const QString& path, const QJsonObject& body,
                        const QByteArray& authorization) const;
    void Exchange(const HttpRequest& request, const Requester<QJsonObject>& requester,
                  Action onUnauthorized = {});
    std::optional<QString> DeviceId() const;

    IHttpClient& http;
    NakamaServer server;
    QString deviceIdPath;
    QByteArray token;
};
