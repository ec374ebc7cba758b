#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Watch.h"
#include "host/render/Camera.h"
#include "host/render/Viewport.h"

namespace lumenfold::host {

class FrameBuffer;
class Prop;

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// Props that are drawn together through one viewport and camera. It is drawn while it is one of
/// the device's render passes. Props may be added and removed while it is being drawn: one that
/// is removed is drawn no more, and one that is added shows from the next frame on.
class Layer : public Watchable {
public:
    /// Of props with equal keys the one inserted later is drawn later, and so on top.
    enum class SortMode { PriorityAscending, ZAscending, ZDescending };

    explicit Layer(std::string debugName = {});
    ~Layer();

    /// Takes the prop out of any other layer. Inserting it again changes nothing.
    void insertProp(Prop& prop);
    /// A prop that is not in this layer is left alone.
    void removeProp(Prop& prop);
    void clear();
    int propCount() const { return mPropCount; }
    /// In the order of their insertion.
    std::vector<Prop*> props() const;

    /// From world space to the view, whose axes run from -1 to 1.
    Matrix worldToView() const;
    /// Window points are pixels from the top left corner.
    Ray windowToRay(Vec2 windowPoint) const;
    Vec2 worldToWindow(Vec3 point) const;

    std::string debugName;
    /// A layer without one draws nothing.
    Watch<const Viewport> viewport;
    /// Without one, the layer shows the viewport's units, and props up to a million units deep.
    Watch<const Camera> camera;
    /// Without one, the layer draws to the screen.
    std::shared_ptr<FrameBuffer> frameBuffer;
    SortMode sortMode = SortMode::PriorityAscending;

private:
    friend class FrameBuilder;

    /// A prop's turn to be drawn.
    struct Turn {
        double key = 0.0;
        int insertion = 0;
        const Prop* prop = nullptr;
    };

    /// Fills `turns` in drawing order. Until `endDrawing`, a prop that leaves is struck from them.
    void beginDrawing(std::vector<Turn>& turns);
    void endDrawing() { mTurns = {}; }
    double sortKey(const Prop& prop) const;

    // The props are linked to each other, so that inserting one never allocates.
    Prop* mFirstProp = nullptr;
    Prop* mLastProp = nullptr;
    int mPropCount = 0;
    std::span<Turn> mTurns;
};

}  // namespace lumenfold::host
