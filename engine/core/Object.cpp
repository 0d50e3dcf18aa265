#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed, so that a handle with static lifetime can still let go at exit.
std::vector<Object*>& pool() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Object::Object() {
    pool().push_back(this);
}

Object::~Object() = default;

void Object::letGo() {
    if (--holders_ > 0 || pooled_) return;
    pooled_ = true;
    pool().push_back(this);
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void Object::freeUnheld() {
    // A destructor lets go of what it held, which joins the pool and is freed in the same pass.
    while (!pool().empty()) {
        Object* object = pool().back();
        pool().pop_back();
        if (object->holders_ > 0) {
            object->pooled_ = false;
            continue;
        }
        if (object->alive_) *object->alive_ = false;
        delete object;
    }
}

}  // namespace engine
