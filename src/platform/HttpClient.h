#pragma once

#include <QMap>
#include <QObject>
#include <QUrl>
#include <functional>

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct HttpReply {
    /// 0 when no answer came.
    int status = 0;
    QByteArray body;
    /// Empty on success. An error status, a time-out and an oversized reply are all failures.
    QString error;

    bool Succeeded() const { return error.isEmpty(); }
};

class IHttpClient {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    virtual ~IHttpClient() = default;

    /// False only when the device knows that it is offline.
    virtual bool IsNetworkReachable() = 0;

    /// Answers once and never from inside this call, unless `owner` is destroyed first.
    virtual void Send(const HttpRequest& request, QObject* owner, OnReply onReply) = 0;
};
