// The backgrounds of the profile's emote slots: plain parchment, and the gilded one of an avatar's set.
import { GOLD, down, picture, tag } from "../lib/svg.mjs";

function slot(name, edge, width) {
  picture(`profile/${name}`, 440, 156,
    tag("rect", { x: 6, y: 6, width: 428, height: 144, rx: 22, fill: down("#fbf1d6", "#d9c596"), stroke: down(...edge),
      "stroke-width": width }),
    tag("path", { d: "M 40 40 H 400 M 40 116 H 400", stroke: "#b79c66", "stroke-width": 2, opacity: 0.45 }));
}

slot("emote_plain", ["#9c8a66", "#6a5a3c"], 5);
slot("emote_set", GOLD, 10);
