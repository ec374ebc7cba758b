#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/core/Scheduler.h"
#include "library/geometry/Geo.h"
#include "tools/editor/Editor.h"
#include "tools/geoedit/GeoView.h"
#include "tools/geoedit/Stroke.h"

namespace lumenfold::CVCommon {
class SpriteSheet;
}

namespace lumenfold::tools {

/// The editor of clip geometry. The mouse drags, adds and removes points and draws new polygons and
/// holes; the host chooses the reference sheet and the frame and has the mesh generated.
class GeoEdit final : public Editor {
public:
    // How near a press must be to pick a point or a segment, in the units of the geometry.
    static constexpr double MAX_POINT_DIST = GeoView::kHandleRadius;
    static constexpr double MAX_SEGMENT_DIST = 5.0;

    using Editor::Editor;
    ~GeoEdit() override;

    Result<> start() override;

    // The calls of the host

    /// Shows a sprite sheet, or none, behind the geometry. The default geometry is asked to take
    /// the rectangle of its first frame, and the host is sent the names of its frames.
    void setReference(std::optional<std::string_view> sSpritePath);
    /// Fails for a frame that the sheet lacks. Without a sheet the frames are those with an
    /// override, and 0 and 1 for the default geometry.
    Result<> setFrame(int frame);
    /// Asks for an empty override of a frame of the sheet.
    Result<> customizeFrame(int frame);
    void triangulate();
    void showTriangulation(bool bShow);

private:
    /// A press or a release of the left button, with the state of that moment. One frame may hold
    /// several.
    struct Click {
        bool isPress = false;
        Vec2 position;
        bool isAltDown = false;
        bool isControlDown = false;
    };

    Result<> init(const host::Viewport& viewport);
    host::Task thread();

    Result<> applyEdit(const Edit& edit) override;
    Result<> checkDocument(const Value& document) const override;
    Result<> carryOut(std::string_view call, const Value& args) override;

    void dropReference();
    void sendFrameNames() const;
    /// Empty without a sheet, and for a frame that it lacks.
    std::optional<Rect> sheetRect(int frame) const;
    void focusCamera();
    void rebuild() { mView->rebuild(*rGeo, mErrorMarks); }

    // The mouse, in GeoEditInput.cpp
    void listenToPointer();
    void _tickInput();
    void movePointer(Vec2 position);
    void press(const Click& click);
    void release();
    void cancelStroke();

    std::optional<CVCommon::Geo> rGeo;
    std::shared_ptr<CVCommon::SpriteSheet> rGeoDeck;
    std::optional<GeoView> mView;
    ErrorMarks mErrorMarks;
    std::unique_ptr<Stroke> rStroke;
    /// Since the last tick.
    std::vector<Click> mClicks;
    /// Where it was seen last, in pixels of the window.
    Vec2 mPointer;
    host::TaskHandle mThread;
};

}  // namespace lumenfold::tools
