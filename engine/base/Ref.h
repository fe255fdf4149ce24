// Reference counting for engine objects (nodes, actions, textures).
//
// An object made by a create() function starts with one reference that is
// handed to the autorelease pool; the pool drops it at the end of the frame.
// A parent node, the action manager or a RefPtr keeps its own reference, so
// an object that nobody adopted during the frame is freed then, and an object
// that was adopted lives as long as its owner holds it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    // Hands one reference to the autorelease pool; returns this for chaining.
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    int refCount_ = 1;
};

// Holds the references handed over by autorelease() until drain().
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every pooled reference; objects pooled while draining are
    // released too.
    static void drain();
    static size_t size();
};

// Makes a new T with its first reference in the pool.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// A strong reference for code outside the node tree.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : ptr_(p) { if (ptr_) ptr_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) { if (ptr_) ptr_->retain(); }
    RefPtr(RefPtr&& o) noexcept : ptr_(o.ptr_) { o.ptr_ = nullptr; }
    ~RefPtr() { if (ptr_) ptr_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(ptr_, o.ptr_); return *this; }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const T* p) const { return ptr_ == p; }
    bool operator!=(const T* p) const { return ptr_ != p; }

private:
    T* ptr_ = nullptr;
};

}  // namespace eng
