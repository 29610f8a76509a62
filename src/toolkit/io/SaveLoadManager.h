#pragma once
#include "platform/serialize/TypeRegistry.h"
#include "toolkit/io/RecordJson.h"

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

/// Records kept as JSON files in the persistent data folder, one file per type and suffix:
/// "<type name><suffix>.json" (a PlayerSave with the suffix "_1" is "PlayerSave_1.json"). The type is a
/// struct registered with the type registry; its fields are what is written. A name that could
/// leave the folder (a '/' or '\\', "..") is refused with an error and nothing is read or written.
class SaveLoadManager {
public:
    /// Writes the save file of the object's own type, pretty-printed, replacing an old one. False
    /// (logged) when the type is not registered, the name is refused or the file cannot be written.
    template <class T> static bool SaveAsJson(const T& objectToSave, const std::string& postFix) {
        if constexpr (std::is_polymorphic_v<T>)
            return Save(wb::TypeRegistry::Global().Of(typeid(objectToSave)),
                        dynamic_cast<const void*>(&objectToSave), postFix);
        else
            return Save(wb::TypeRegistry::Global().Of(typeid(T)), &objectToSave, postFix);
    }
    /// The T read from T's save file; none when the file does not exist or cannot be read as a T
    /// (logged).
    template <class T>
    [[nodiscard]] static std::optional<T> LoadFromJsonAtPersistentDataPath(const std::string& postFix) {
        T value{};
        if (!Load(wb::TypeRegistry::Global().Of(typeid(T)), &value, postFix))
            return std::nullopt;
        return value;
    }
    /// Deletes T's save file (nothing when there is none). False when the name is refused or the file
    /// cannot be deleted.
    template <class T> static bool RemoveSavedFile(const std::string& postFix) {
        return Remove(wb::TypeRegistry::Global().Of(typeid(T)), postFix);
    }
    /// Deletes every file directly in the persistent data folder; folders inside it are left alone.
    static void ClearPersistentData();

    /// The save file's path for a type name and suffix; none (logged) when the name is refused.
    [[nodiscard]] static std::optional<std::string> SaveFilePath(const std::string& typeName,
                                                                 const std::string& postFix);

private:
    static bool Save(const wb::TypeInfo* type, const void* record, const std::string& postFix);
    static bool Load(const wb::TypeInfo* type, void* record, const std::string& postFix);
    static bool Remove(const wb::TypeInfo* type, const std::string& postFix);
};
