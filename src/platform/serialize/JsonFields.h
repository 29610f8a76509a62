#pragma once
#include "platform/serialize/LoadError.h"
#include "platform/serialize/TypeRegistry.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace wb {

/// What reading fields needs besides the JSON: where it comes from and how to resolve references.
struct FieldReadContext {
    std::string file;
    LoadErrors* errors = nullptr;
    /// Called for each object reference (a path inside the same file); resolution happens once the
    /// whole tree exists. When unset, references are reported as errors.
    std::function<void(const std::string& refPath, const FieldInfo& field, void* address,
                       const std::string& jsonPath)>
        deferRef;
    /// Called for each asset path read, so a checker can see that the file exists.
    std::function<void(const std::string& assetPath, const std::string& jsonPath)> onAsset;
    /// Allows keys that are not fields (the caller reads them itself, e.g. "type").
    std::vector<std::string> reservedKeys;
};

/// Reads the fields present in `json` (an object) into `object` of type `type`. Fields that are
/// missing keep their values; unknown keys and values of the wrong shape are reported.
void ReadFields(const TypeInfo& type, void* object, const nlohmann::json& json, FieldReadContext& ctx,
                const std::string& jsonPath);

/// Writes every field of `object`; object references become paths through `refPath`.
nlohmann::json WriteFields(const TypeInfo& type, const void* object,
                           const std::function<std::string(const GameObject*)>& refPath);

} // namespace wb
