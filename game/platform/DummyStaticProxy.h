#pragma once

#include "game/platform/IGameStaticProxy.h"

// A back end that drops everything.
class DummyStaticProxy : public IGameStaticProxy {
 public:
  void Init() override {}
  void Register() override {}
  void Login() override {}
  void CustomEvent(const std::string&, const Pairs&) override {}
};
