/*
 * Runs an HTTP server inside the test process and points the game's leaderboards at it. Serve
 * collects a whole request, records it, and replies either with a matching entry of faults or with
 * what Answer works out from the players in memory. A login ties a device to a player and makes
 * that player the one whom account changes and scores apply to. The client blocks in an event loop
 * of its own until the reply is in, which also lets the server run on the same thread.
 */
#include "support/NakamaStub.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUuid>

#include "platform/desktop/leaderboards/NakamaLeaderboards.h"

namespace {

const QByteArray ServerKey = "test key";

/// The real server leaves out what is empty or zero.
QJsonObject WithoutEmptyFields(QJsonObject object) {
    // keys() returns a list of its own, so removing fields does not disturb the loop.
    for (const QString& key : object.keys()) {
        const QJsonValue value = object[key];
        if (value == "" || value == "0" || value == QJsonArray()) object.remove(key);
    }
    return object;
}

// The leading line break ties the name to the start of a header line. A header that is absent
// gives an empty result, which Serve reads as a length of 0.
QByteArray HeaderOf(const QByteArray& head, const QString& name) {
    const QRegularExpression header("\r\n" + name + ": ([^\r]*)", QRegularExpression::CaseInsensitiveOption);
    return header.match(head).captured(1).toUtf8();
}

QString NewPlayerId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

NakamaStub::NakamaStub(PlatformServices& services, const QString& dataFolder) {
    // With no port given, the system picks a free one, so the address can only be built after this
    // call.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] { Serve(socket); });
    });
    const QUrl address(QString("http://127.0.0.1:%1").arg(server.serverPort()));
    services.leaderboards =
        std::make_unique<NakamaLeaderboards>(client, NakamaServer{address, ServerKey}, dataFolder);
}

void NakamaStub::AddRival(const QString& displayName, int score, const QString& location) {
    using namespace LeaderboardNames;
    players.append(
        {NewPlayerId(), displayName, location, {{Daily, score}, {Weekly, score}, {Global, score}}});
}

// The new token number turns down the old token, so the game has to log in again before Own() is
// used. Own() needs ownId to be among the players, and it is not after the list is cleared.
void NakamaStub::ForgetEveryone() {
    players.clear();
    playerOfDevice.clear();
    ExpireToken();
}

// The local loop keeps sockets working while the caller waits. The reply is then queued rather
// than passed on directly, so onReply runs after Send has returned, and not at all if the owner is
// destroyed first.
void NakamaStub::PatientClient::Send(const HttpRequest& request, QObject* owner, OnReply onReply) {
    QEventLoop loop;
    HttpReply result;
    QtHttpClient::Send(request, &loop, [&](const HttpReply& reply) {
        result = reply;
        loop.quit();
    });
    loop.exec();
    QMetaObject::invokeMethod(owner, std::bind_front(onReply, result), Qt::QueuedConnection);
}

void NakamaStub::Serve(QTcpSocket* socket) {
    // Peeking leaves the bytes in the socket. If the head or part of the body has yet to arrive,
    // the function returns, and the next readyRead looks at everything again from the start.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QByteArray head = received.left(headEnd);
    const QByteArray body = received.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < HeaderOf(head, "Content-Length").toInt()) return;
    socket->readAll();

    const QByteArrayList words = head.split(' ');
    const Request request{words[0], QUrl::fromEncoded(words[1]), HeaderOf(head, "Authorization"),
                          QJsonDocument::fromJson(body).object()};
    requests.append(request.method + ' ' + request.url.path());

    const QByteArray line = words[0] + ' ' + words[1];
    // Keys are tried in the map's sorted order, and the first one contained in the line wins.
    const auto fault = std::find_if(faults.keyBegin(), faults.keyEnd(),
                                    [&](const QString& key) { return line.contains(key.toUtf8()); });
    const auto answer = [&] {
        const auto [status, json] = Answer(request);
        return std::pair(status, QJsonDocument(json).toJson());
    };
    // A fault takes the place of Answer altogether, so a faulted score or login changes nothing
    // here, though the request is still listed.
    const auto [status, content] = fault == faults.keyEnd() ? answer() : faults[*fault];
    socket->write(
        QString("HTTP/1.1 %1 Answer\r\nContent-Length: %2\r\n\r\n").arg(status).arg(content.size()).toUtf8() +
        content);
}

std::pair<int, QJsonObject> NakamaStub::Answer(const Request& request) {
    const QString path = request.url.path();
    const QUrlQuery query(request.url);
    // The token follows from the counter: after one ExpireToken, "token-0" gets a 401 and the next
    // login hands out "token-1".
    const QString token = "token-" + QString::number(tokenNumber);

    if (path == "/v2/account/authenticate/device") {
        if (request.authorization != "Basic " + (ServerKey + ':').toBase64()) return {401, {{"code", 16}}};
        const QString device = request.body["id"].toString();
        if (device.size() < 10 || device.size() > 128 || device.contains(' ')) return {400, {{"code", 3}}};
        // A device keeps its player across logins; only an unknown one adds a player, who starts
        // without a name or scores.
        if (!playerOfDevice.contains(device))
            playerOfDevice[device] = players.emplace_back(Player{NewPlayerId()}).id;
        ownId = playerOfDevice[device];
        return {200, {{"token", token}, {"refresh_token", "unused"}}};
    }
    if (request.authorization != "Bearer " + token)
        return {401, {{"code", 16}, {"message", "Auth token invalid"}}};

    if (path == "/v2/account" && request.method == "GET") return {200, {{"user", UserOf(Own())}}};
    if (path == "/v2/account") {
        // The current value serves as the default, so a field absent from the body stays as it
        // was.
        Own().displayName = request.body["display_name"].toString(Own().displayName);
        Own().location = request.body["location"].toString(Own().location);
        return {200, {}};
    }
    if (path == "/v2/user") {
        QJsonArray users;
        for (const Player& player : players) {
            // Prepending returns the users in the reverse of the order in which they joined,
            // whatever order the ids were asked in.
            if (query.allQueryItemValues("ids").contains(player.id)) users.prepend(UserOf(player));
        }
        return {200, {{"users", users}}};
    }

    // The last part of the path names the board: a path ending in "/abc" reads or writes "abc".
    const QString board = path.section('/', -1);
    if (request.method == "GET") return {200, ReadBoard(board, query)};
    // The score travels as text, and replaces the stored one even if it is lower.
    Own().scores[board] = request.body["score"].toString().toInt();
    return {200, {{"leaderboard_id", board}}};
}

// Ranks are positions after a stable sort, so equal scores get different ranks in joining order:
// 50, 80 and 50 rank 2, 1 and 3.
QJsonObject NakamaStub::ReadBoard(const QString& board, const QUrlQuery& query) const {
    QList<Player> ranked = players;
    ranked.removeIf([&](const Player& player) { return !player.scores.contains(board); });
    std::ranges::stable_sort(ranked, std::greater(),
                             [&](const Player& player) { return player.scores[board]; });

    QJsonArray records;
    QJsonArray ownerRecords;
    for (int i = 0; i < ranked.size(); ++i) {
        const QJsonObject record = WithoutEmptyFields({{"owner_id", ranked[i].id},
                                                       {"score", QString::number(ranked[i].scores[board])},
                                                       {"rank", QString::number(i + 1)}});
        if (i < query.queryItemValue("limit").toInt()) records.append(record);
        // The owner's record does not depend on the limit, so a player ranked 40th is still found
        // when only 10 records are asked for.
        if (ranked[i].id == query.queryItemValue("owner_ids")) ownerRecords.append(record);
    }
    return WithoutEmptyFields({{"records", records}, {"owner_records", ownerRecords}});
}

QJsonObject NakamaStub::UserOf(const Player& player) {
    return WithoutEmptyFields(
        {{"id", player.id}, {"display_name", player.displayName}, {"location", player.location}});
}
