#pragma once

#include <string>

#include "base/Watch.h"

namespace lumenfold::host {
class Layer;
class Prop;
}  // namespace lumenfold::host

namespace lumenfold {

/// Something in the scene that can own particle effects: they follow its prop and show in its
/// layer.
class EffectEntity : public Watchable {
public:
    virtual ~EffectEntity() = default;

    virtual const host::Prop& rProp() const = 0;
    virtual void addProp(host::Prop& prop) = 0;
    virtual void removeProp(host::Prop& prop) = 0;
    virtual host::Layer* sceneLayer() const = 0;

    std::string sName;
};

}  // namespace lumenfold
