/*
 * Tests the connection in two steps: the platform's own reachability flag, then a request to the
 * connectivity address. Failures all pass through one helper that logs the reason before running
 * the failure callback.
 */
#include "framework/utility/NetworkConnectivity.h"

#include "engine/Log.h"
#include "platform/PlatformServices.h"

void NetworkConnectivity::CheckInternetConnection(QObject* owner, Action onInternetAvailable,
                                                  Action onInternetFailed) {
    const auto fail = [onInternetFailed](const QString& warning) {
        Log::Warning(warning);
        RunIfSet(onInternetFailed);
    };

    const PlatformServices& platform = PlatformServices::Current();
    if (!platform.http->IsNetworkReachable()) return fail("Internet not reachable!");

    // The handler may run after this function has returned, so it captures the callbacks by copy.
    platform.http->Send({platform.connectivityUrl}, owner, [=](const HttpReply& reply) {
        if (!reply.Succeeded()) return fail("Web request error: " + reply.error);
        // 204 means "No Content"; a network's login page answering with 200 therefore counts as no
        // connection.
        if (reply.status != 204)
            return fail("Received response, but not 204: " + QString::number(reply.status));
        RunIfSet(onInternetAvailable);
    });
}
