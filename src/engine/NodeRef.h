#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// A pointer to a node that somebody else owns. It reads as null once the node is gone.
template <typename T>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(T* node) : node_(node) {
    if (node) life_ = node->weak_from_this();
  }

  T* Get() const { return life_.expired() ? nullptr : node_; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* node_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
