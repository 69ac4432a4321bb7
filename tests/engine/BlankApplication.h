#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

// An application with an empty scene, which notes when its hooks run.
struct BlankApplication final : Application {
  bool StartUp() override {
    Device().assets.SetSearchPaths({"hd"});
    Device().assets.SetContentScale(2);
    Engine::Get().SetDesignSize({512, 910}, FitPolicy::kShowAll);
    Engine::Get().RunScene(Make<Scene>());
    return true;
  }
  void EnterBackground() override { hooks.emplace_back("background"); }
  void EnterForeground() override { hooks.emplace_back("foreground"); }
  SurfaceAttributes InitSurfaceAttributes() const override { return {}; }

  std::vector<std::string> hooks;
};

}  // namespace engine
