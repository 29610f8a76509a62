#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace wb {

/// A path of an asset below the assets folder ("prefabs/Zombie1", "sounds/PistolShot_0.wav").
/// Typed asset references derive from it and resolve it on use.
struct AssetPath {
    std::string path;
    [[nodiscard]] bool Empty() const { return path.empty(); }
};

/// A colour as linear RGBA in [0, 1]; JSON takes [r, g, b] or [r, g, b, a] or "#rrggbb[aa]".
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Enum,
    ObjectRef,
    Asset,
    Struct,
    List
};

struct TypeInfo;

/// Names and values of a registered enumeration; JSON takes the name or the number.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    [[nodiscard]] const std::string* NameOf(int value) const;
    [[nodiscard]] const int* ValueOf(const std::string& name) const;
};

/// One serialised field: how to reach it inside its owner and what it holds.
/// Which numbers an Int or Float field takes; others are reported and leave the field as it was.
enum class FieldRange { Any, NotNegative, Positive };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldRange range = FieldRange::Any;
    /// Address of the field inside an owner of the declaring type.
    std::function<void*(void* owner)> address;
    const EnumInfo* enumInfo = nullptr;   // Enum
    const TypeInfo* structInfo = nullptr; // Struct
    /// ObjectRef: points the handle at `target` (or its component of the handle's type); false when it has
    /// none.
    std::function<bool(void* field, GameObject* target)> assignRef;
    /// ObjectRef to a component type: points the handle at `component` when it is of the handle's type.
    std::function<bool(void* field, wb::Component* component)> assignComponent;
    /// ObjectRef: the object the handle points at, or nullptr.
    std::function<GameObject*(const void* field)> readRef;
    std::string refType; // what an ObjectRef expects, for messages
    /// List: the element's description and the vector's operations.
    std::shared_ptr<FieldInfo> element;
    std::function<std::size_t(const void* list)> listSize;
    std::function<void*(void* list, std::size_t i)> listAt;
    std::function<void(void* list, std::size_t n)> listResize;
};

/// Argument of an operation called by name (buttons, relays, delayed calls, gesture senders).
using OperationArg = std::variant<std::monostate, bool, int, float, std::string, glm::vec2>;

/// A service field filled by the injection container: its interface type and how to set it.
struct InjectInfo {
    std::string name;
    std::type_index service = typeid(void);
    std::function<void(void* owner, void* service, const LifeWatch& life)> assign;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
};

/// A registered component or plain struct type.
/// A rule over a whole object of a type, checked when a template or scene file is read.
struct TypeCheck {
    std::string field; ///< the field a broken rule is reported at
    std::string message;
    std::function<bool(const void* object)> holds;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Components only: builds a fresh instance.
    std::function<std::unique_ptr<Component>()> create;
    /// Components only: the address of the registered type inside a component of it.
    std::function<void*(Component&)> self;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<InjectInfo> injects;
    std::vector<TypeCheck> checks;

    [[nodiscard]] const FieldInfo* Field(const std::string& fieldName) const;
    [[nodiscard]] const OperationInfo* Operation(const std::string& opName) const;
};

template <class T> class TypeBuilder;

/// Type name → factory, fields and operations of every registered component and struct type.
class TypeRegistry {
public:
    /// The registry of the program; types are static facts, like the C++ types they describe.
    static TypeRegistry& Global();

    /// Registers component type T under `name` (T must be default-constructible).
    template <class T> TypeBuilder<T> Component(const std::string& name);
    /// Registers a plain value struct usable as a field or list element.
    template <class T> TypeBuilder<T> Struct(const std::string& name);
    /// Registers an enumeration whose underlying type is int-sized.
    template <class E> void Enum(const std::string& name, std::vector<std::pair<std::string, E>> values);

    [[nodiscard]] const TypeInfo* Find(const std::string& name) const;
    [[nodiscard]] const TypeInfo* Of(std::type_index type) const;
    template <class T> [[nodiscard]] const TypeInfo* Of() const { return Of(typeid(T)); }
    [[nodiscard]] const EnumInfo* EnumOf(std::type_index type) const;
    /// Type of a live component (its most derived registered type), or nullptr.
    [[nodiscard]] const TypeInfo* OfComponent(const wb::Component& c) const { return Of(typeid(c)); }

    /// Calls the named operation on `target` (converting int ↔ float arguments). False when there is none.
    bool Call(wb::Component& target, const std::string& operation, const OperationArg& arg = {}) const;

private:
    TypeInfo& Add(const std::string& name, std::type_index type);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
};

namespace detail {

template <class M> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type {};
template <class M> struct IsHandle : std::false_type {};
template <class U> struct IsHandle<Handle<U>> : std::true_type { using Target = U; };

/// Describes a field of C++ type M (everything but name and address).
template <class M> FieldInfo Describe(const TypeRegistry& registry) {
    FieldInfo f;
    if constexpr (std::is_same_v<M, bool>)
        f.kind = FieldKind::Bool;
    else if constexpr (std::is_same_v<M, int>)
        f.kind = FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>)
        f.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<M, std::string>)
        f.kind = FieldKind::String;
    else if constexpr (std::is_same_v<M, glm::vec2>)
        f.kind = FieldKind::Vec2;
    else if constexpr (std::is_same_v<M, glm::vec3>)
        f.kind = FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, glm::vec4>)
        f.kind = FieldKind::Vec4;
    else if constexpr (std::is_same_v<M, glm::quat>)
        f.kind = FieldKind::Quat;
    else if constexpr (std::is_same_v<M, Color>)
        f.kind = FieldKind::Color;
    else if constexpr (std::is_enum_v<M>) {
        static_assert(sizeof(M) == sizeof(int), "serialised enums are int-sized");
        f.kind = FieldKind::Enum;
        f.enumInfo = registry.EnumOf(typeid(M));
    } else if constexpr (std::is_base_of_v<AssetPath, M>) {
        f.kind = FieldKind::Asset;
    } else if constexpr (IsHandle<M>::value) {
        using U = typename IsHandle<M>::Target;
        f.kind = FieldKind::ObjectRef;
        f.refType = typeid(U).name();
        f.assignRef = [](void* field, GameObject* target) {
            auto& h = *static_cast<M*>(field);
            if (!target) {
                h = M();
                return true;
            }
            if constexpr (std::is_same_v<U, GameObject>)
                h = M(target);
            else if constexpr (std::is_same_v<U, Transform>)
                h = M(&target->GetTransform());
            else
                h = M(target->GetComponent<U>());
            return !h.Empty();
        };
        if constexpr (std::is_base_of_v<wb::Component, U>)
            f.assignComponent = [](void* field, wb::Component* c) {
                auto* u = dynamic_cast<U*>(c);
                *static_cast<M*>(field) = M(u);
                return u != nullptr;
            };
        f.readRef = [](const void* field) -> GameObject* {
            auto* p = static_cast<const M*>(field)->Get();
            if (!p)
                return nullptr;
            if constexpr (std::is_same_v<U, GameObject>)
                return p;
            else
                return &p->Owner();
        };
    } else if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        f.kind = FieldKind::List;
        f.element = std::make_shared<FieldInfo>(Describe<E>(registry));
        f.element->address = [](void* e) { return e; };
        f.listSize = [](const void* l) { return static_cast<const M*>(l)->size(); };
        f.listAt = [](void* l, std::size_t i) -> void* { return &(*static_cast<M*>(l))[i]; };
        f.listResize = [](void* l, std::size_t n) { static_cast<M*>(l)->resize(n); };
    } else {
        f.kind = FieldKind::Struct;
        f.structInfo = registry.Of(typeid(M));
    }
    return f;
}

} // namespace detail

/// Declares the fields and operations of one registered type.
template <class T> class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry(registry), info(info) {}

    /// A serialised field; `member` may be a value, enum, asset path, handle, registered struct or a vector
    /// of them.
    template <class M> TypeBuilder& Field(const std::string& name, M T::*member) {
        FieldInfo f = detail::Describe<M>(registry);
        f.name = name;
        f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        info.fields.push_back(std::move(f));
        return *this;
    }
    /// The field declared last takes only numbers above 0 (a lifetime, a length; each number of a vector).
    TypeBuilder& Positive() { return Range(FieldRange::Positive); }
    /// The field declared last takes only numbers of 0 or more (a mass, a count).
    TypeBuilder& NotNegative() { return Range(FieldRange::NotNegative); }
    /// A rule over the whole object (fields that must agree); reported at `field` with `message`.
    TypeBuilder& Check(const std::string& field, const std::string& message,
                       std::function<bool(const T&)> holds) {
        info.checks.push_back({field, message, [holds = std::move(holds)](const void* o) {
                                   return holds(*static_cast<const T*>(o));
                               }});
        return *this;
    }
    /// Takes the fields and operations of a registered base type.
    template <class B> TypeBuilder& Base() {
        const TypeInfo* base = registry.Of(typeid(B));
        if (!base)
            return *this;
        for (FieldInfo f : base->fields) {
            auto inner = f.address;
            f.address = [inner](void* owner) { return inner(static_cast<B*>(static_cast<T*>(owner))); };
            info.fields.push_back(std::move(f));
        }
        for (const OperationInfo& op : base->operations)
            info.operations.push_back(op);
        for (TypeCheck check : base->checks) {
            auto inner = check.holds;
            check.holds = [inner](const void* o) {
                return inner(static_cast<const B*>(static_cast<const T*>(o)));
            };
            info.checks.push_back(std::move(check));
        }
        for (InjectInfo inj : base->injects) {
            auto inner = inj.assign;
            inj.assign = [inner](void* owner, void* service, const LifeWatch& life) {
                inner(static_cast<B*>(static_cast<T*>(owner)), service, life);
            };
            info.injects.push_back(std::move(inj));
        }
        return *this;
    }
    /// A service field (a `Service<I>`) that the injection container fills with the component bound to I.
    template <class M> TypeBuilder& Inject(const std::string& name, M T::*member) {
        using I = typename M::Interface;
        info.injects.push_back({name, typeid(I), [member](void* owner, void* service, const LifeWatch& life) {
                                    (static_cast<T*>(owner)->*member).Assign(static_cast<I*>(service), life);
                                }});
        return *this;
    }
    /// An operation callable by name with no argument.
    TypeBuilder& Operation(const std::string& name, void (T::*fn)()) {
        info.operations.push_back(
            {name, [fn](wb::Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    /// An operation callable by name with one argument (bool, int, float, string or 2D vector).
    template <class A> TypeBuilder& Operation(const std::string& name, void (T::*fn)(A)) {
        using V = std::remove_cvref_t<A>;
        info.operations.push_back({name, [fn](wb::Component& c, const OperationArg& arg) {
                                       V v{};
                                       if (auto* p = std::get_if<V>(&arg))
                                           v = *p;
                                       else if constexpr (std::is_same_v<V, float>) {
                                           if (auto* i = std::get_if<int>(&arg))
                                               v = static_cast<float>(*i);
                                       } else if constexpr (std::is_same_v<V, int>) {
                                           if (auto* x = std::get_if<float>(&arg))
                                               v = static_cast<int>(*x);
                                       }
                                       (static_cast<T&>(c).*fn)(v);
                                   }});
        return *this;
    }

private:
    TypeBuilder& Range(FieldRange range) {
        if (!info.fields.empty())
            info.fields.back().range = range;
        return *this;
    }

    TypeRegistry& registry;
    TypeInfo& info;
};

template <class T> TypeBuilder<T> TypeRegistry::Component(const std::string& name) {
    static_assert(std::is_base_of_v<wb::Component, T>);
    TypeInfo& info = Add(name, typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<wb::Component>(new T()); };
    info.self = [](wb::Component& c) -> void* { return static_cast<T*>(&c); };
    return TypeBuilder<T>(*this, info);
}

template <class T> TypeBuilder<T> TypeRegistry::Struct(const std::string& name) {
    return TypeBuilder<T>(*this, Add(name, typeid(T)));
}

template <class E>
void TypeRegistry::Enum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    auto info = std::make_unique<EnumInfo>();
    info->name = name;
    for (auto& [n, v] : values)
        info->values.emplace_back(n, static_cast<int>(v));
    enums[typeid(E)] = std::move(info);
}

} // namespace wb
