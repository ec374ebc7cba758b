#pragma once

#include <gmock/gmock.h>

#include "host/render/Prop.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {

/// Shows one deck on black, through a camera like the game's.
class DeckTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 30.0;

    void show(const host::Deck& deck) {
        screen.device.setClearColor(kBlack);
        screen.showMirrored(layer);
        prop.setDeck(&deck);
        layer.insertProp(prop);
    }

    TestCore host;
    TestDisplay screen{host.core, {320, 180}};
    host::Layer layer;
    host::Prop prop;
};

}  // namespace lumenfold::test
