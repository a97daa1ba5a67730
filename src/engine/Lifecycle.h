#pragma once

#include <QHash>
#include <QPointer>

#include "engine/Ambient.h"
#include "engine/Node.h"

/// Runs the hooks of nodes, parents first. Qt tells children about visibility first, so a node only notes
/// that it changed, and the hooks follow here.
class Lifecycle : public Ambient<Lifecycle> {
public:
    /// Brings the nodes of a subtree up to date: all creation hooks first, then the activation hooks.
    void Settle(QQuickItem* root);

    /// For changes that QML makes on its own, such as a binding that hides a node: settled next frame.
    void NoteChange(Node* node);

    /// Deactivates an item now and deletes it at the end of the frame.
    void Destroy(QQuickItem* item);
    bool IsDestroyed(const QQuickItem* item) const;

private:
    friend class FrameLoop;
    using Nodes = QList<QPointer<Node>>;

    void BeginFrame();
    void EndFrame();
    bool HasWork() const;

    void Create(const Nodes& nodes);
    void UpdateActivity(Node* node);
    static bool IsSettled(const Node* node);

    Nodes changed;
    Nodes awaitingSetup;
    QHash<const QQuickItem*, QPointer<QQuickItem>> destroyed;
    bool isCreating = false;
};
