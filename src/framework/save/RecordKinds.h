/*
 * Saves records through a pointer to their base and restores them as their concrete kind. Writing
 * finds the registered name by the record's runtime type; reading finds the factory by that name,
 * makes an empty record and fills it. A kind must therefore be registered before either happens.
 */
#pragma once

#include <map>
#include <typeindex>

#include "framework/save/Json.h"

/// Stores records of any kind below `Base` together with the name of their concrete kind.
///
/// Each kind announces itself in its own source file: `const bool registered = Kinds::Add<MyKind>("MyKind");`
template <class Base>
class RecordKinds {
public:
    template <std::derived_from<Base> Kind>
    static bool Add(const QString& name) {
        // `insert` keeps the first entry when a name is added twice.
        All().insert({name, {typeid(Kind), [] { return std::make_shared<Kind>(); }}});
        return true;
    }

    static QJsonValue Encode(const std::shared_ptr<Base>& record) {
        const Base& content = *record;
        // Compares exact types, so a class derived from a registered kind needs its own
        // registration.
        const auto kind = std::ranges::find(All(), std::type_index(typeid(content)),
                                            [](const auto& entry) { return entry.second.type; });
        if (kind == All().end()) throw SaveFormatError("the record is of no known kind");

        QJsonObject json = Json::Fields::Write(content);
        json.insert(KindField, kind->first);
        return json;
    }

    static std::shared_ptr<Base> Decode(const QJsonValue& json) {
        const auto kind = All().find(json[KindField].toString());
        Json::Require(kind != All().end(), "not a record of a known kind");

        const std::shared_ptr<Base> record = kind->second.create();
        Json::Fields::Read(json, *record);
        return record;
    }

private:
    struct Kind {
        std::type_index type;
        std::function<std::shared_ptr<Base>()> create;
    };

    static constexpr QLatin1String KindField{"kind"};

    static std::map<QString, Kind>& All() {
        // Made on first use, because kinds register during static initialisation, whose order
        // across source files is not fixed.
        static std::map<QString, Kind> kinds;
        return kinds;
    }
};
