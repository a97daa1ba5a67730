/*
 * Runs the HTTP client against a real server on the loopback interface. One event loop serves both
 * ends: it accepts the connection, writes the prepared answer when the request arrives, and quits
 * once the client hands over its reply. The tests judge that reply alone.
 */
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/desktop/QtHttpClient.h"
#include "support/GameTest.h"

namespace {

/// Asks a loopback server that answers with the given bytes and then keeps the connection open.
HttpReply Fetch(const QByteArray& answer, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    QTcpServer server;
    // Without a port given, the system picks a free one, which serverPort() tells below.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [socket, &answer] { socket->write(answer); });
    });

    QtHttpClient client(timeout);
    QEventLoop loop;
    HttpReply result;
    client.Send({QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort()))}, &loop,
                [&](const HttpReply& reply) {
                    result = reply;
                    loop.quit();
                });
    loop.exec();
    return result;
}

TEST(HttpClient, HandsOverStatusAndBody) {
    const HttpReply found = Fetch("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_TRUE(found.Succeeded());
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, "hello");

    const HttpReply failed = Fetch("HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nwhy");
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "why");
}

TEST(HttpClient, GivesUpOnAReplyThatStallsOrIsTooLarge) {
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 99000000\r\n\r\n";
    // The head promises 99,000,000 bytes and none follow, while the connection stays open: only
    // the timeout can end this request.
    EXPECT_EQ(Fetch(head, std::chrono::milliseconds(20)).error, "The request timed out");
    // A single byte beyond the limit must be enough, even though the status was 200.
    EXPECT_EQ(Fetch(head + QByteArray(QtHttpClient::MaxReplyBytes + 1, 'x')).error, "The reply is too large");
}

} // namespace
