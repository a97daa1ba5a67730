#pragma once

#include <QtGlobal>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// Publishes an object as the one of its kind for as long as it lives.
template <class T>
class Ambient {
public:
    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) throw std::logic_error(std::string("Nothing provides ") + typeid(T).name());
        return static_cast<T&>(*current);
    }

protected:
    Ambient() { current = this; }

    ~Ambient() {
        if (current == this) current = nullptr;
    }

private:
    Q_DISABLE_COPY_MOVE(Ambient)

    static inline Ambient* current = nullptr;
};
