#pragma once

#include <QUrl>

#include "engine/Event.h"

/// The links with which the system opens the game.
struct DeepLinks {
    Event<const QUrl&> onCustomSchemeOpened;
    Event<const QUrl&> onUniversalLinkOpened;

    void Open(const QUrl& link) const {
        const bool isWebAddress = link.scheme() == "http" || link.scheme() == "https";
        (isWebAddress ? onUniversalLinkOpened : onCustomSchemeOpened).Raise(link);
    }
};
