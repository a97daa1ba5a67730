/*
 * Sends one request and hands over one reply, whose body is gathered as it arrives. A time-out or
 * too large a body aborts the transfer, which ends in the same finished handler as a normal reply.
 */
#include "platform/desktop/QtHttpClient.h"

#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>

#include "engine/Guard.h"

bool QtHttpClient::IsNetworkReachable() {
    // Without a backend nothing is known, so the network counts as reachable.
    if (!QNetworkInformation::loadDefaultBackend()) return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void QtHttpClient::Send(const HttpRequest& request, QObject* owner, OnReply onReply) {
    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) outgoing.setRawHeader(name, value);
    QNetworkReply* transfer = network.sendCustomRequest(outgoing, request.method, request.body);

    const auto reply = std::make_shared<HttpReply>();
    const auto giveUp = [transfer, reply](const QString& reason) {
        reply->error = reason;
        transfer->abort();
    };

    // Qt's own time-out starts again with every byte, which a trickling server would never reach.
    QTimer::singleShot(timeout, transfer, [giveUp] { giveUp("The request timed out"); });
    QObject::connect(transfer, &QIODevice::readyRead, transfer, [transfer, reply, giveUp] {
        // The extra byte reveals an overrun: 1048576 bytes pass, 1048577 do not.
        reply->body += transfer->read(MaxReplyBytes + 1);
        if (reply->body.size() > MaxReplyBytes) giveUp("The reply is too large");
    });
    // Deletion waits for the event loop, so the handler below can still read the transfer.
    QObject::connect(transfer, &QNetworkReply::finished, transfer, &QObject::deleteLater);
    // With the owner as context, no callback runs once the owner is destroyed.
    QObject::connect(
        transfer, &QNetworkReply::finished, owner, [transfer, reply, onReply = std::move(onReply)] {
            reply->status = transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->Succeeded() && transfer->error()) reply->error = transfer->errorString();
            Guard::Run([&] { onReply(*reply); });
        });
}
