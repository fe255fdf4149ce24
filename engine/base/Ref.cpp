#include "engine/base/Ref.h"

#include <cassert>

namespace eng {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    // Releasing can free objects whose destructors pool more objects, so take
    // the list out first and loop until it stays empty.
    while (!pool().empty()) {
        std::vector<Ref*> objects;
        objects.swap(pool());
        for (Ref* object : objects) {
            object->release();
        }
    }
}

size_t AutoreleasePool::size() { return pool().size(); }

}  // namespace eng
