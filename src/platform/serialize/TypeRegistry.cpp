/*
 * Looks up registered types, enumerations and operations, and calls an operation by name on a live
 * component. The builders in the header fill the entries that Add creates; lookups then hand out
 * pointers into storage the registry owns, or nullptr when nothing matches. Registration must
 * therefore come before any lookup that relies on it.
 */
#include "platform/serialize/TypeRegistry.h"

namespace wb {

// When two names share a value, the one listed first wins.
const std::string* EnumInfo::NameOf(int value) const {
    for (auto& [n, v] : values)
        if (v == value)
            return &n;
    return nullptr;
}

const int* EnumInfo::ValueOf(const std::string& n) const {
    for (auto& [name, v] : values)
        if (name == n)
            return &v;
    return nullptr;
}

const FieldInfo* TypeInfo::Field(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::Operation(const std::string& opName) const {
    for (auto& op : operations)
        if (op.name == opName)
            return &op;
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    // Registering twice (several tests, several engines) replaces the entry with an identical one.
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before the move below empties `info`; the heap object keeps its address.
    TypeInfo& ref = *info;
    // This map owns the entry, so reusing a name destroys the earlier TypeInfo and pointers to it
    // dangle.
    byName[name] = std::move(info);
    byType[type] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Of(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::EnumOf(std::type_index type) const {
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : it->second.get();
}

bool TypeRegistry::Call(wb::Component& target, const std::string& operation, const OperationArg& arg) const {
    // Matches the exact dynamic type: an unregistered subclass yields false even if its base has
    // the operation.
    const TypeInfo* type = OfComponent(target);
    const OperationInfo* op = type ? type->Operation(operation) : nullptr;
    if (!op)
        return false;
    op->call(target, arg);
    return true;
}

} // namespace wb
