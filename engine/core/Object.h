/// Reference-counted objects and the handles to them.
///
/// An object that nothing holds is freed when the frame ends, never sooner. So a plain pointer is good for
/// the rest of the frame whatever a callback removes, and for as long as the object's parent keeps it.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Frees what nothing holds. The director calls it at the end of each frame.
    static void freeUnheld();

protected:
    /// Objects live on the heap; a new one starts in the frame's pool.
    Object();

private:
    template <class T>
    friend class Strong;
    template <class T>
    friend class Weak;

    void hold() { ++holders_; }
    void letGo();
    std::shared_ptr<const bool> lifeSign() const;

    int holders_ = 0;
    bool pooled_ = true;
    mutable std::shared_ptr<bool> alive_;
};

/// Keeps its object alive.
template <class T>
class Strong {
public:
    Strong() = default;
    Strong(T* target) : target_(target), object_(target) { hold(); }
    Strong(const Strong& other) : target_(other.target_), object_(other.object_) { hold(); }
    Strong(Strong&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Strong& operator=(Strong other) noexcept {
        std::swap(target_, other.target_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Strong() {
        if (object_) object_->letGo();
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    void hold() {
        if (object_) object_->hold();
    }

    T* target_ = nullptr;
    Object* object_ = nullptr;
};

/// Reads as null once its object has been freed. A node taken out of the tree lives until the frame ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), alive_(target ? target->lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Constructs an object from the arguments.
template <class T, class... Args>
T* make(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Two-phase creation: constructs an object and hands the arguments to its `init`. Null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
