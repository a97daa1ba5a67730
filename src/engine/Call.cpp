/*
 * Finds a handler by name and parameter types through Qt's meta-object, calls it, and throws if
 * there is none.
 */
#include "engine/Call.h"

#include <QMetaMethod>
#include <stdexcept>

namespace {

QList<QMetaType> ParameterTypesOf(const QMetaMethod& method) {
    QList<QMetaType> types;
    for (int i = 0; i < method.parameterCount(); ++i) types.append(method.parameterMetaType(i));
    return types;
}

} // namespace

void Call::Invoke(const QList<QMetaType>& types, void** values) const {
    const QMetaObject* meta = target->metaObject();
    const QByteArray name = handler.toLatin1();
    // Inherited methods have the lower indexes, so going backwards finds a subclass's handler
    // before its base's.
    for (int index = meta->methodCount() - 1; index >= 0; --index) {
        // Types must match exactly: an int argument does not find a handler taking double.
        if (meta->method(index).name() != name || ParameterTypesOf(meta->method(index)) != types) continue;
        QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, index, values);
        return;
    }
    throw std::logic_error(std::string(meta->className()) + " has no handler " + name.toStdString());
}
