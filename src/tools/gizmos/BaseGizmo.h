#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/render/Layer.h"
#include "tools/editor/MeshProp.h"

namespace lumenfold::tools {

enum class Axis { X, Y, Z };

inline constexpr std::array kAxes{Axis::X, Axis::Y, Axis::Z};

/// Handles for placing an object under a perspective camera. The owner puts `rProp` on the object,
/// feeds the gizmo the pointer's strokes in window pixels, and reads back the change since the
/// stroke began. The layer must outlive the gizmo.
class BaseGizmo {
public:
    /// The pixels that one gizmo unit spans, at any distance.
    static constexpr double PIXEL_HEIGHT = 60.0;

    virtual ~BaseGizmo() = default;

    /// `value` at the axis's place and 0 elsewhere.
    static Vec3 getAxisVector(Axis axis, double value = 1.0);

    /// Takes the props out of the layer, which the destructor does too.
    void destroy();

    /// To be called before the first stroke, and whenever the camera, the viewport or the gizmo's
    /// location has changed.
    void updateScale(const host::Camera& camera, double viewportWidth, double viewportHeight);
    /// The world size of one gizmo unit.
    double gizmoScale() const { return _gizmoScale; }

    /// Whether the stroke has grabbed a handle. If not, its updates do nothing.
    virtual bool isActive() const = 0;
    virtual Vec3 getDelta() const = 0;
    virtual void beginStroke(Vec2 pointer) = 0;
    /// Where the pointer's ray gives no answer, as along the grabbed axis, the gizmo stays as it
    /// is.
    virtual void updateStroke(Vec2 pointer) = 0;
    virtual void endStroke() = 0;

    /// The root of all props: the gizmo's centre and its turn. Its scale is the gizmo's own affair.
    host::Transform rProp;

protected:
    /// A divisor that is no larger is rounding noise.
    static constexpr double kNegligible = 1e-12;

    /// An axis of scale 0 has no handle.
    BaseGizmo(host::Layer& layer, Vec3 axisScales) : rLayer(layer), tAxisScales(axisScales) {}

    static Color axisColor(Axis axis);
    /// A prop for lines, which have no volume to take bounds from.
    static std::unique_ptr<MeshProp> makeLineProp();

    double axisScale(Axis axis) const;
    /// Those with a handle, in order.
    std::vector<Axis> axes() const;

    MeshProp& _addProp(std::unique_ptr<MeshProp> prop);
    MeshProp& _addAxisProp(Axis axis, std::unique_ptr<MeshProp> prop);
    /// In the order in which they were added.
    const std::vector<MeshProp*>& axisProps(Axis axis) const;

    host::Layer& rLayer;

private:
    Vec3 tAxisScales;
    std::vector<std::unique_ptr<MeshProp>> tProps;
    std::array<std::vector<MeshProp*>, kAxes.size()> tAxisProps;
    double _gizmoScale = 1.0;
};

}  // namespace lumenfold::tools
