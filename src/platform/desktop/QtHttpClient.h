#pragma once

#include <QNetworkAccessManager>
#include <chrono>

#include "platform/HttpClient.h"

/// Sends requests through Qt, and gives up on those that take too long or answer too much.
class QtHttpClient : public IHttpClient {
public:
    static constexpr qint64 MaxReplyBytes = 1 << 20;

    explicit QtHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10)) : timeout(timeout) {}

    bool IsNetworkReachable() override;
    void Send(const HttpRequest& request, QObject* owner, OnReply onReply) override;

private:
    std::chrono::milliseconds timeout;
    QNetworkAccessManager network;
};
