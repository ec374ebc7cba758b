#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Rect.h"

namespace lumenfold {

namespace host {
class Canvas;
}

class TextManager;

/// One label: a text in an outline, with a connector that grows to it from the thing that it names.
class TutorialBox {
public:
    struct Layout {
        /// The lower left corner of the text on the screen.
        Vec2 textPosition;
        double letterSize = 0.0;
        /// Between text and outline, at rest.
        double margin = 0.0;
        /// What the beat adds to the margin at its peak.
        double swell = 0.0;
    };

    /// Takes the box into use, with no connector yet. `color` is read when the text is shown.
    void Enable(std::string_view text, const Layout& layout, const Color& color);
    /// The connector's ratio and source stay.
    void Disable();
    void SetConnector(double drawRatio, Vec2 source);
    void ShowTutorialText(double duration, TextManager& text) const;
    void Update(double heartbeat);
    /// With the pen as it is. The outline shows once the connector has arrived.
    void Draw(host::Canvas& canvas) const;

    bool IsUsed() const { return mUsed; }
    double DrawRatio() const { return mDrawRatio; }
    /// From its upper left corner on the screen to its lower right one.
    Rect Outline() const;
    /// The middle of the outline's edge that faces the source.
    Vec2 AttachPoint() const;

private:
    bool mUsed = false;
    std::string mText;
    Layout mLayout;
    /// The margin on this pass.
    double mTextBufferDraw = 0.0;
    double mDrawRatio = 0.0;
    Vec2 mSource;
    const Color* mColor = &kWhite;
};

}  // namespace lumenfold
