#pragma once
#include "platform/serialize/TypeRegistry.h"
#include "toolkit/io/RecordJson.h"

#include <string>
#include <vector>

/// Arrays as JSON: the text of a record whose one member "Items" holds the array
/// (ToJson of 1, 2 is {"Items":[1,2]}). Elements are numbers, texts, vectors, colours, registered
/// enumerations or registered structs.
class JsonHelper {
public:
    /// The record that carries an array.
    template <class T> struct Wrapper { std::vector<T> Items; };

    /// Compact JSON text of the wrapper of `array`.
    template <class T> [[nodiscard]] static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }
    /// JSON text of the wrapper of `array`; indented when `prettyPrint`.
    template <class T>
    [[nodiscard]] static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        const Wrapper<T> wrapper{array};
        return WriteRecordJson(WrapperType<T>(), &wrapper, prettyPrint);
    }
    /// The `Items` of the wrapper in `json`; empty (logged) when the text is not such a wrapper.
    template <class T> [[nodiscard]] static std::vector<T> FromJson(const std::string& json) {
        Wrapper<T> wrapper;
        if (!ReadRecordJson(WrapperType<T>(), &wrapper, json, "JsonHelper"))
            return {};
        return std::move(wrapper.Items);
    }

private:
    /// Described afresh each time, so element types registered later are known.
    template <class T> static wb::TypeInfo WrapperType() {
        wb::TypeInfo type;
        type.name = "Wrapper";
        wb::FieldInfo items = wb::detail::Describe<std::vector<T>>(wb::TypeRegistry::Global());
        items.name = "Items";
        items.address = [](void* owner) -> void* { return &static_cast<Wrapper<T>*>(owner)->Items; };
        type.fields.push_back(std::move(items));
        return type;
    }
};
