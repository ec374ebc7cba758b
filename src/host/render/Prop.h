#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/Color.h"
#include "base/Rect.h"
#include "host/render/Deck.h"
#include "host/render/RenderState.h"
#include "host/render/Transform.h"

namespace lumenfold::host {

class Canvas;
class Layer;
class Material;

/// One showing of a deck, with a place and a colour. Whoever makes a prop owns it; it lies in one
/// layer at most and leaves it when destroyed. Props don't move in memory: keep them as members, in
/// a `std::array` or `std::deque`, or behind a pointer.
class Prop : public Transform {
public:
    Prop();
    ~Prop() override;

    /// A prop whose deck is gone draws nothing.
    void setDeck(const Deck* deck) { mDeck = deck; }
    const Deck* deck() const { return mDeck.get(); }

    /// The entry of the deck, from 1; 0 shows none.
    void setIndex(int index) { mIndex = index; }
    int index() const { return mIndex; }

    void setVisible(bool visible) { mVisible = visible; }
    bool isVisible() const { return mVisible; }

    void setColor(Color color) { mColor = color; }
    Color color() const { return mColor; }

    /// Holds unless the material has a blend mode.
    void setBlendMode(BlendMode mode) { mBlendMode = mode; }
    BlendMode blendMode() const { return mBlendMode; }

    void setMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }
    const std::shared_ptr<Material>& material() const { return mMaterial; }

    /// The key of layers that sort by priority, and an addition to the depth in those that sort by
    /// z.
    void setPriority(double priority) { mPriority = priority; }
    double priority() const { return mPriority; }

    /// Stands in for the deck's bounds.
    void setBounds(std::optional<Box> bounds) { mBounds = bounds; }
    /// In model space.
    virtual std::optional<Box> bounds() const;
    std::optional<Box> worldBounds() const;

    /// A label under which the device's census counts the prop too. It must outlive the prop.
    void setTypeName(std::string_view name) { mTypeName = name; }
    std::string_view typeName() const { return mTypeName; }

    Layer* layer() const { return mLayer; }
    void removeFromLayer();

    /// Called by the layer. A prop that is more than a showing of its deck overrides it.
    virtual void draw(Canvas& canvas) const;

private:
    friend class Layer;

    Watch<const Deck> mDeck;
    int mIndex = 1;
    bool mVisible = true;
    Color mColor = kWhite;
    BlendMode mBlendMode;
    std::shared_ptr<Material> mMaterial;
    double mPriority = 0.0;
    std::optional<Box> mBounds;
    std::string_view mTypeName;
    Layer* mLayer = nullptr;
    Prop* mPreviousInLayer = nullptr;
    Prop* mNextInLayer = nullptr;
};

}  // namespace lumenfold::host
