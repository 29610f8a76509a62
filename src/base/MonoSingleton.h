#pragma once
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Engine.h"

#include <string>

namespace detail {
/// Readable C++ name of T, used in the single-instance messages.
template <class T> std::string FullTypeName() {
    return wb::ReadableTypeName(typeid(T));
}
} // namespace detail

/// A component of which one instance serves the whole program run, reached through `Instance`.
/// The first instance survives scene loads; later ones destroy themselves as they are created.
template <class T> class MonoSingleton : public wb::Component {
public:
    /// The live instance, found in the scene or created as a temporary one when there is none.
    static T* Instance(wb::Engine& engine) {
        T* current = m_Instance.Get();
        if (!current) {
            current = engine.FindComponent<T>(true);
            m_Instance = current;
        }
        if (!current) {
            wb::log::Warning("No instance of " + detail::FullTypeName<T>() + ", a temporary one is created.");
            isTemporaryInstance = true;
            wb::GameObject& go = engine.CreateObject("Temp Instance of " + detail::FullTypeName<T>());
            current = &go.AddComponent<T>();
            m_Instance = current;
            if (!m_Instance) {
                wb::log::Error("Problem during the creation of " + detail::FullTypeName<T>());
                return nullptr;
            }
        }
        if (!_isInitialized) {
            _isInitialized = true;
            current->Init();
        }
        return current;
    }
    [[nodiscard]] static bool IsTemporaryInstance() { return isTemporaryInstance; }

    /// Called once per program run, on the first instance.
    virtual void Init() {}

    /// The application is quitting: the instance is forgotten (Init still runs only once per run).
    static void OnApplicationQuit() { m_Instance.Reset(); }
    /// Forgets every shared value, as at program start; for tests that run many engines in one process.
    static void ResetForTests() {
        m_Instance.Reset();
        isTemporaryInstance = false;
        _isInitialized = false;
    }

protected:
    void OnCreated() override {
        T* self = static_cast<T*>(this);
        if (!m_Instance) {
            m_Instance = self;
        } else if (m_Instance.Get() != self) {
            GetEngine().Destroy(*this);
            return;
        }
        if (!_isInitialized) {
            GetEngine().SurviveSceneLoad(Owner());
            _isInitialized = true;
            m_Instance->Init();
        }
    }

private:
    static inline wb::Handle<T> m_Instance;
    static inline bool isTemporaryInstance = false;
    static inline bool _isInitialized = false;
};
