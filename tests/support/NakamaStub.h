#pragma once

#include <QJsonObject>
#include <QTcpServer>
#include <QUrlQuery>

#include "platform/PlatformServices.h"
#include "platform/desktop/QtHttpClient.h"

/// A loopback server that answers in the shapes that a real Nakama 3.18 was seen to use.
class NakamaStub {
public:
    struct Player {
        QString id;
        QString displayName;
        QString location;
        /// By board.
        QMap<QString, int> scores;
    };

    /// Also makes the game use this server, over real HTTP. Each exchange ends before game time moves on.
    NakamaStub(PlatformServices& services, const QString& dataFolder);

    /// Adds a player with the same score on all three boards.
    void AddRival(const QString& displayName, int score, const QString& location = {});
    /// The player who logged in last.
    Player& Own() { return *std::ranges::find(players, ownId, &Player::id); }

    void ExpireToken() { ++tokenNumber; }
    /// As if the server's database had been replaced.
    void ForgetEveryone();

    /// Requests whose method, path and query, as in "GET /v2/user?ids=…", contain a key get this status and
    /// body in place of the real answer.
    QMap<QString, std::pair<int, QByteArray>> faults;
    /// Method and path of every request so far.
    QStringList requests;

private:
    struct Request {
        QByteArray method;
        QUrl url;
        QByteArray authorization;
        QJsonObject body;
    };

    /// Sends for real, and waits for the reply.
    struct PatientClient : QtHttpClient {
        void Send(const HttpRequest& request, QObject* owner, OnReply onReply) override;
    };

    void Serve(QTcpSocket* socket);
    std::pair<int, QJsonObject> Answer(const Request& request);
    QJsonObject ReadBoard(const QString& board, const QUrlQuery& query) const;
    static QJsonObject UserOf(const Player& player);

    QTcpServer server;
    PatientClient client;
    QList<Player> players;
    QMap<QString, QString> playerOfDevice;
    QString ownId;
    int tokenNumber = 0;
};
