import QtQuick
import Quorin.Engine

// A flight of birds that crosses the sky from right to left, every forty seconds.
Sprite {
    required property Scenery scenery

    name: "scenery/birds"
    x: scenery.whole(2100 - scenery.clock * 3 % 1 * 2500, scenery.pixel)
    y: 190 + scenery.whole(scenery.wave(18, 0) * 14, scenery.pixel)
    width: 180
    height: 90
}
