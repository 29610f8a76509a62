/*
 * Moves values between JSON and the fields of registered types, guided by their type descriptions.
 * ReadFields looks up each JSON key and hands the field's address to ReadValue, which checks the
 * value by kind before storing it and calls back into ReadFields for structs and itself for lists.
 * Problems are collected in the context with their JSON path, and reading goes on with the next
 * value. WriteFields and WriteValue make the same walk in the other direction. Both rely on the
 * field's kind matching the real type behind the untyped address.
 */
#include "platform/serialize/JsonFields.h"

#include "platform/core/MathUtil.h"
#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace wb {

using nlohmann::json;

namespace {

bool InRange(FieldRange range, float v) {
    return range == FieldRange::Any || (range == FieldRange::NotNegative && v >= 0.0f) ||
           (range == FieldRange::Positive && v > 0.0f);
}

/// `n` numbers into `out`, all or none.
bool ReadFloats(const json& j, float* out, std::size_t n, FieldRange range = FieldRange::Any) {
    if (!j.is_array() || j.size() != n)
        return false;
    // Values gather here first, so a bad third number leaves `out` untouched. The buffer limits
    // `n` to 4.
    float read[4] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const auto v = JsonFloat(j[i]);
        if (!v || !InRange(range, *v))
            return false;
        read[i] = *v;
    }
    std::copy(read, read + n, out);
    return true;
}

bool ReadColor(const json& j, Color& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is tested as well because sscanf ignores trailing text and %02x also accepts
        // a single digit. "#ff8000" gives 255, 128, 0, so about (1, 0.5, 0), with alpha left at
        // 255.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok)
            return false;
        c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    // Three numbers mean an opaque colour. Anything else falls to the four-number read below,
    // which also turns away values that are not arrays. Channels given as numbers are not limited
    // to 0..1.
    if (j.is_array() && j.size() == 3 && ReadFloats(j, v, 3)) {
        c = {v[0], v[1], v[2], 1.0f};
        return true;
    }
    if (ReadFloats(j, v, 4)) {
        c = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

void ReadValue(const FieldInfo& f, void* addr, const json& j, FieldReadContext& ctx, const std::string& path);

/// "a number above 0", "[x, y] of numbers above 0"
std::string Expected(const std::string& kind, FieldRange range) {
    // Only the bracketed kinds need "of numbers"; "a number" already says so and becomes "a number
    // above 0".
    const std::string of = kind.starts_with('[') ? " of numbers" : "";
    switch (range) {
    case FieldRange::NotNegative:
        return kind + of + " of 0 or more";
    case FieldRange::Positive:
        return kind + of + " above 0";
    case FieldRange::Any:
        break;
    }
    return kind;
}

// Returns void so that callers can report and leave in one statement. Without an error list the
// value is still refused, only silently.
void Fail(FieldReadContext& ctx, const std::string& path, const std::string& expected, const json& got) {
    if (ctx.errors)
        ctx.errors->push_back({ctx.file, path, "expected " + expected + ", got " + DescribeJson(got)});
}

// `addr` must point to a live object of the type that `f.kind` names, as the casts check nothing.
// A refused single value leaves its field as it was; structs and lists may be filled in part,
// since their members are judged one by one.
void ReadValue(const FieldInfo& f, void* addr, const json& j, FieldReadContext& ctx,
               const std::string& path) {
    switch (f.kind) {
    case FieldKind::Bool:
        if (!j.is_boolean())
            return Fail(ctx, path, "true or false", j);
        *static_cast<bool*>(addr) = j.get<bool>();
        return;
    case FieldKind::Int: {
        const auto v = JsonInt(j);
        // JsonInt refuses 3.0 as well as 3.5, because it accepts only numbers stored as integers.
        // The cast to float may round a large value but never changes its sign or makes it zero,
        // which is all InRange looks at.
        if (!v || !InRange(f.range, static_cast<float>(*v)))
            return Fail(ctx, path, Expected("an integer", f.range), j);
        *static_cast<int*>(addr) = *v;
        return;
    }
    case FieldKind::Float: {
        const auto v = JsonFloat(j);
        if (!v || !InRange(f.range, *v))
            return Fail(ctx, path, Expected("a number", f.range), j);
        *static_cast<float*>(addr) = *v;
        return;
    }
    case FieldKind::String:
        if (!j.is_string())
            return Fail(ctx, path, "a string", j);
        *static_cast<std::string*>(addr) = j.get<std::string>();
        return;
    case FieldKind::Vec2:
        // Passes the address of the first component and lets ReadFloats write the others behind
        // it, so the vector's floats must lie next to each other in order.
        if (!ReadFloats(j, &static_cast<glm::vec2*>(addr)->x, 2, f.range))
            return Fail(ctx, path, Expected("[x, y]", f.range), j);
        return;
    case FieldKind::Vec3:
        if (!ReadFloats(j, &static_cast<glm::vec3*>(addr)->x, 3, f.range))
            return Fail(ctx, path, Expected("[x, y, z]", f.range), j);
        return;
    case FieldKind::Vec4:
        if (!ReadFloats(j, &static_cast<glm::vec4*>(addr)->x, 4, f.range))
            return Fail(ctx, path, Expected("[x, y, z, w]", f.range), j);
        return;
    case FieldKind::Quat: {
        glm::vec3 e;
        // Read as three angles and converted, not as four raw components. The field's range is not
        // applied, so negative angles are accepted.
        if (!ReadFloats(j, &e.x, 3))
            return Fail(ctx, path, "Euler angles [x, y, z] in degrees", j);
        *static_cast<glm::quat*>(addr) = math::Euler(e);
        return;
    }
    case FieldKind::Color:
        if (!ReadColor(j, *static_cast<Color*>(addr)))
            return Fail(ctx, path, "a colour [r, g, b(, a)] or \"#rrggbb\"", j);
        return;
    case FieldKind::Enum: {
        int* out = static_cast<int*>(addr);
        // A number is accepted if the enumeration names it, or if there is no table of names to
        // check against. Everything else goes on to the name lookup, and from there to the error.
        if (const auto v = JsonInt(j); v && (!f.enumInfo || f.enumInfo->NameOf(*v))) {
            *out = *v;
            return;
        }
        if (j.is_string() && f.enumInfo)
            if (const int* v = f.enumInfo->ValueOf(j.get<std::string>())) {
                *out = *v;
                return;
            }
        // Builds the list for the message, such as "A, B, C"; with no names to show, the message
        // speaks of numbers instead.
        std::string names;
        if (f.enumInfo)
            for (auto& [n, v] : f.enumInfo->values)
                names += (names.empty() ? "" : ", ") + n;
        return Fail(ctx, path, "one of " + (names.empty() ? std::string("the enumeration's numbers") : names),
                    j);
    }
    case FieldKind::Asset:
        if (!j.is_string())
            return Fail(ctx, path, "an asset path", j);
        static_cast<AssetPath*>(addr)->path = j.get<std::string>();
        // An empty path is stored like any other but not announced, so a checker is not asked to
        // find a file for it.
        if (ctx.onAsset && !j.get<std::string>().empty())
            ctx.onAsset(j.get<std::string>(), path);
        return;
    case FieldKind::ObjectRef:
        if (j.is_null()) {
            // Null needs no lookup, so it is assigned at once, while a path must wait for its
            // target to exist.
            f.assignRef(addr, nullptr);
            return;
        }
        if (!j.is_string())
            return Fail(ctx, path, "a path to an object of this file or null", j);
        // The field is not written here. Whoever resolves the reference later uses `addr` and `f`,
        // so both must still be valid by then.
        if (ctx.deferRef)
            ctx.deferRef(j.get<std::string>(), f, addr, path);
        else if (ctx.errors)
            ctx.errors->push_back({ctx.file, path, "object references are not allowed here"});
        return;
    case FieldKind::Struct:
        if (!f.structInfo) {
            if (ctx.errors)
                ctx.errors->push_back({ctx.file, path, "field type is not registered"});
            return;
        }
        if (!j.is_object())
            return Fail(ctx, path, "an object", j);
        // The same context goes down, so the error list, callbacks and reserved keys apply inside
        // nested structs too.
        ReadFields(*f.structInfo, addr, j, ctx, path);
        return;
    case FieldKind::List:
        if (!j.is_array())
            return Fail(ctx, path, "a list", j);
        // Sized once before any element is read, so that no later growth in this loop moves
        // elements whose addresses were handed to `deferRef`.
        f.listResize(addr, j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            ReadValue(*f.element, f.listAt(addr, i), j[i], ctx, path + "/" + std::to_string(i));
        return;
    }
}

json WriteValue(const FieldInfo& f, const void* addrC,
                const std::function<std::string(const GameObject*)>& refPath) {
    // The field accessors take a mutable address; nothing is modified through it here.
    void* addr = const_cast<void*>(addrC);
    switch (f.kind) {
    case FieldKind::Bool:
        return *static_cast<bool*>(addr);
    case FieldKind::Int:
        return *static_cast<int*>(addr);
    case FieldKind::Float:
        return *static_cast<float*>(addr);
    case FieldKind::String:
        return *static_cast<std::string*>(addr);
    case FieldKind::Vec2: {
        auto v = *static_cast<glm::vec2*>(addr);
        return json::array({v.x, v.y});
    }
    case FieldKind::Vec3: {
        auto v = *static_cast<glm::vec3*>(addr);
        return json::array({v.x, v.y, v.z});
    }
    case FieldKind::Vec4: {
        auto v = *static_cast<glm::vec4*>(addr);
        return json::array({v.x, v.y, v.z, v.w});
    }
    case FieldKind::Quat: {
        // Mirrors the reader, which expects Euler degrees.
        auto e = math::ToEuler(*static_cast<glm::quat*>(addr));
        return json::array({e.x, e.y, e.z});
    }
    case FieldKind::Color: {
        auto c = *static_cast<Color*>(addr);
        // Always four numbers, even if the colour was read from a string or from three.
        return json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Enum: {
        const int v = *static_cast<int*>(addr);
        // Prefers the name, and falls back to the number when there is no table or no name for the
        // value.
        if (f.enumInfo)
            if (const std::string* n = f.enumInfo->NameOf(v))
                return *n;
        return v;
    }
    case FieldKind::Asset:
        return static_cast<AssetPath*>(addr)->path;
    case FieldKind::ObjectRef: {
        const GameObject* target = f.readRef(addr);
        // Without `refPath` there is no way to name the target, so the reference is written as
        // null.
        return target && refPath ? json(refPath(target)) : json(nullptr);
    }
    case FieldKind::Struct:
        return f.structInfo ? WriteFields(*f.structInfo, addr, refPath) : json::object();
    case FieldKind::List: {
        json out = json::array();
        for (std::size_t i = 0, n = f.listSize(addr); i < n; ++i)
            out.push_back(WriteValue(*f.element, f.listAt(addr, i), refPath));
        return out;
    }
    }
    // Reached only if the kind is none of those listed above.
    return nullptr;
}

} // namespace

void ReadFields(const TypeInfo& type, void* object, const json& j, FieldReadContext& ctx,
                const std::string& jsonPath) {
    if (!j.is_object()) {
        Fail(ctx, jsonPath, "an object", j);
        return;
    }
    // Walks the JSON keys rather than the type's fields, which is why a field absent from the JSON
    // is never touched.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string path = jsonPath + "/" + it.key();
        const FieldInfo* f = type.Field(it.key());
        if (!f) {
            // Checked only after the field lookup, so a key that is both a field and reserved is
            // read as a field.
            const bool reserved = std::find(ctx.reservedKeys.begin(), ctx.reservedKeys.end(), it.key()) !=
                                  ctx.reservedKeys.end();
            if (!reserved && ctx.errors)
                ctx.errors->push_back({ctx.file, path, "unknown field of " + type.name});
            continue;
        }
        ReadValue(*f, f->address(object), it.value(), ctx, path);
    }
}

json WriteFields(const TypeInfo& type, const void* object,
                 const std::function<std::string(const GameObject*)>& refPath) {
    json out = json::object();
    // The library's default object type sorts its keys, so the output follows the names and not
    // the order of `type.fields`.
    for (const FieldInfo& f : type.fields)
        out[f.name] = WriteValue(f, f.address(const_cast<void*>(object)), refPath);
    return out;
}

} // namespace wb
