#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// A template is cloned by building it: its builder fills a fresh root object with children and
// components. Copies share the builder, so a template is cheap to hold in component fields.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::make_shared<const Builder>(std::move(builder))) {}

  bool valid() const { return builder_ != nullptr; }
  const std::string& name() const { return name_; }
  void build(SceneObject& root) const {
    if (builder_) (*builder_)(root);
  }

 private:
  std::string name_;
  std::shared_ptr<const Builder> builder_;
};

}  // namespace engine
