#pragma once
// Lifetime of engine objects. Every scene object and component carries a
// token; a Ref<T> reads the token, so a handle to a destroyed object reads as
// null instead of dangling. Tweens, delayed calls and timed sequences hold
// such handles and die with their target.
#include <cstddef>
#include <memory>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *token_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& Token() const { return token_; }
    // True from Destroy() until the end of the frame, when the object goes.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class SceneObject;
    bool destroying_ = false;

private:
    std::shared_ptr<Object*> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? p->Token() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The pointer is kept beside the token so that a Ref works on a type that
    // is only declared where the Ref is used.
    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Object*> token_;
};

}  // namespace engine
