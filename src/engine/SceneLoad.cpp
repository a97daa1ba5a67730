/*
 * Compiles a scene asynchronously, then builds its objects in short slices on a timer. The
 * constructor makes this load the engine's incubation controller, a status change starts the
 * timer, and Work runs until the load is done. Activate hands the root to the stage; without it,
 * the destructor deletes a finished root.
 */
#include "engine/SceneLoad.h"

#include "engine/Stage.h"

namespace {

constexpr int SliceMilliseconds = 8;

} // namespace

SceneLoad::SceneLoad(const QUrl& address)
    : component(&Stage::Current().Engine(), address, QQmlComponent::Asynchronous) {
    Stage::Current().Engine().setIncubationController(this);
    slices.callOnTimeout([this] { Work(); });
    QObject::connect(&component, &QQmlComponent::statusChanged, &slices, qOverload<>(&QTimer::start));
    // A component that is already loaded or failed sends no further status change to start the
    // timer.
    if (!component.isLoading()) slices.start();
}

SceneLoad::~SceneLoad() {
    if (incubator.isReady() && !isActivated) delete incubator.object();
}

bool SceneLoad::IsAnyRunning() {
    // The cast relies on every controller set on this engine being a SceneLoad.
    const auto* load = static_cast<SceneLoad*>(Stage::Current().Engine().incubationController());
    return load && !load->IsDone();
}

bool SceneLoad::IsDone() const { return component.isError() || incubator.isError() || incubator.isReady(); }

QString SceneLoad::Error() const {
    QStringList lines;
    for (const QQmlError& error : component.errors() + incubator.errors()) lines.append(error.toString());
    return lines.join('\n');
}

void SceneLoad::Activate() {
    auto* root = qobject_cast<QQuickItem*>(incubator.object());
    if (!root) throw std::runtime_error("The scene did not load, so it cannot be activated");
    isActivated = true;
    Stage::Current().ShowScene(root);
}

void SceneLoad::Work() {
    // The incubator is null only until create is called, so creation starts once.
    if (component.isReady() && incubator.isNull()) component.create(incubator);
    incubateFor(SliceMilliseconds);
    if (!IsDone()) return;

    slices.stop();
    // Without a controller, what lists create from now on is created at once.
    Stage::Current().Engine().setIncubationController(nullptr);
}
