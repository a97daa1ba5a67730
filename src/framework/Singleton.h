#pragma once

#include <QPointer>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

/// Base of a manager that the scene holds exactly once. A subclass's `OnCreated` calls this one first.
template <class T>
class Singleton : public Node {
public:
    Singleton() { everyone.append(this); }
    ~Singleton() override { everyone.removeOne(this); }

    /// The one `T`: found among the active scene objects, or else created with its defaults.
    static T& Instance() {
        if (!instance || Lifecycle::Current().IsDestroyed(instance)) FindOrCreate();
        return *instance;
    }

protected:
    void OnCreated() override {
        if (!IsInstance()) Scene::Destroy(this);
    }

    bool IsInstance() const { return &Instance() == this; }

private:
    static void FindOrCreate() {
        // Every T is listed as it is made, so that a look-up need not search the whole scene.
        QList<T*> found;
        for (Singleton* each : everyone) {
            if (each->window() && each->IsActive() && !Lifecycle::Current().IsDestroyed(each))
                found.append(static_cast<T*>(each));
        }
        if (found.isEmpty()) return Create();

        instance = found.takeFirst();
        if (found.isEmpty()) return;
        Log::Warning(
            "[Singleton] There should never be more than one Singleton! Reopening the scene might fix it.");
        for (T* extra : found) Scene::Destroy(extra);
    }

    static void Create() {
        instance = new T;
        instance->setObjectName(T::staticMetaObject.className());
        instance->setParent(Stage::Current().CurrentScene());
        instance->setParentItem(Stage::Current().CurrentScene());
        Log::Warning(instance->objectName() + " instance created!");
        Lifecycle::Current().Settle(instance);
    }

    static inline QPointer<T> instance;
    static inline QList<Singleton*> everyone;
};

/// A singleton that outlives the scene it came with, and so wins over a copy in a later scene.
template <class T>
class SingletonPersistent : public Singleton<T> {
protected:
    void OnCreated() override {
        if (this->IsInstance()) Stage::Current().KeepAcrossScenes(this);
        Singleton<T>::OnCreated();
    }
};
