/*
 * Signs this device in to a Nakama server and exchanges JSON with it. Send puts the current token
 * on a request; if the server answers 401, Authenticate fetches a new token with the device id and
 * the request goes out once more. Both go through Exchange, which turns a reply into a JSON object
 * or an error for the requester. The device id lives in a file and is created when there is none
 * that can be used.
 */
#include "platform/desktop/leaderboards/NakamaSession.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include "platform/desktop/DamagedFiles.h"

namespace {

constexpr int Unauthorized = 401;

/// Printable and without spaces: fit for a device id, and for a header.
bool IsPlainWord(const QByteArray& text) {
    // Accepts '!' to '~' only, so spaces, line breaks and bytes outside ASCII fail, as does an
    // empty text.
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

NakamaSession::NakamaSession(IHttpClient& http, NakamaServer server, const QDir& dataFolder)
    : http(http), server(std::move(server)), deviceIdPath(dataFolder.filePath("device-id")) {}

bool NakamaSession::IsReachable() const {
    const QString host = server.address.host();
    // A server on this machine can be reached with no network at all, so loopback is tested first.
    // QHostAddress parses numeric addresses and resolves no names, hence the separate test for
    // "localhost".
    return host == "localhost" || QHostAddress(host).isLoopback() || http.IsNetworkReachable();
}

void NakamaSession::Authenticate(Requester<> requester) {
    const std::optional<QString> deviceId = DeviceId();
    if (!deviceId) return requester.Fail("The device id cannot be kept in " + deviceIdPath);

    // Basic authorization takes "user:password". The server key is the user and the password is
    // empty, so the colon has to stay.
    const HttpRequest request = Request("POST", "/v2/account/authenticate/device?create=true",
                                        {{"id", *deviceId}}, "Basic " + (server.key + ':').toBase64());
    // No action for a 401 is passed here: a refused sign-in fails at once instead of starting
    // another sign-in.
    Exchange(request, requester.Then<QJsonObject>([this, requester](const QJsonObject& session) {
        const QByteArray newToken = session["token"].toString().toUtf8();
        // A missing token reads as an empty text and fails here too. The check comes before the
        // assignment, so a bad reply leaves the earlier token in place.
        if (!IsPlainWord(newToken)) return requester.Fail("The server sent no token");
        token = newToken;
        requester.Succeed();
    }));
}

void NakamaSession::Send(const QByteArray& method, const QString& path, const QJsonObject& body,
                         Requester<QJsonObject> requester) {
    // Builds the request anew at each call: the token is read through `this`, so the second try
    // carries the one that Authenticate has just stored.
    const auto request = [=, this] { return Request(method, path, body, "Bearer " + token); };
    // Only this first try gets an action for a 401. The repeat has none, so a second 401 reaches
    // the requester as a failure and the two cannot loop.
    Exchange(request(), requester,
             [=, this] { Authenticate(requester.Then([=, this] { Exchange(request(), requester); })); });
}

HttpRequest NakamaSession::Request(const QByteArray& method, const QString& path, const QJsonObject& body,
                                   const QByteArray& authorization) const {
    HttpRequest request{.url = QUrl(server.address.toString(QUrl::StripTrailingSlash) + path),
                        .method = method,
                        .headers = {{"Authorization", authorization}}};
    if (!body.isEmpty()) {
        request.headers["Content-Type"] = "application/json";
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
    return request;
}

void NakamaSession::Exchange(const HttpRequest& request, const Requester<QJsonObject>& requester,
                             Action onUnauthorized) {
    http.Send(request, requester.owner, [requester, onUnauthorized](const HttpReply& reply) {
        // The requester hears nothing yet; whoever passed the action now owes it the answer.
        if (reply.status == Unauthorized && onUnauthorized) return onUnauthorized();
        if (!reply.Succeeded()) return requester.Fail(reply.error);

        const QJsonDocument document = QJsonDocument::fromJson(reply.body);
        // An array, invalid JSON and an empty body all count as malformed, even when the status
        // was a success.
        document.isObject() ? requester.Succeed(document.object()) : requester.Fail("The reply is malformed");
    });
}

std::optional<QString> NakamaSession::DeviceId() const {
    if (QFile existing(deviceIdPath); existing.exists()) {
        // Reads one byte more than the 128 allowed: a file of 500 bytes yields 129 and is turned
        // down without being read whole. A file that won't open yields an empty id, which is
        // turned down as well.
        const QByteArray id = existing.open(QIODevice::ReadOnly) ? existing.read(129) : QByteArray();
        if (IsPlainWord(id) && id.size() >= 10 && id.size() <= 128) return id;
        // If the unusable file cannot be put aside, sign-in fails rather than writing over it.
        if (!KeepDamagedFileAside(deviceIdPath)) return std::nullopt;
    }

    // Without braces a UUID has 36 characters, so it passes the check for 10 to 128 on the next
    // run.
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QSaveFile file(deviceIdPath);
    // QSaveFile replaces the target only at commit, so a failure at any step leaves no
    // half-written id behind. The permissions are narrowed before the id is written.
    const bool isKept = file.open(QIODevice::WriteOnly) &&
                        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                        file.write(id) == id.size() && file.flush() && file.commit();
    return isKept ? std::optional<QString>(id) : std::nullopt;
}
