// The medals of the ranked leagues, the top one first, and their stars.
import { GOLD, SLATE, down, hexagon, icon, picture, radial } from "../lib/svg.mjs";

function medal(name, metal, heart, sign = []) {
  picture(`ranks/${name}`, 200, 200, icon("laurels", 100, 106, 192, down(...metal)),
    hexagon(100, 95, 64, { fill: radial([heart, SLATE[1]]), stroke: down(...metal), "stroke-width": 7 }), sign);
}

[
  [["#ffffff", "#b98af0"], "#7a3fb0"], [["#e4fbff", "#4aa8e8"], "#2f6ab0"], [["#d4ffe4", "#3aa878"], "#1f7050"],
  [GOLD, "#96601a"], [["#f2f5fa", "#7f8ba6"], "#4d5875"], [["#f0b888", "#8a4e28"], "#5e341c"],
].forEach(([metal, heart], league) => medal(`league_${league}`, metal, heart));
medal("casual", ["#c4cee0", "#5a6888"], "#23678a", icon("crossed-swords", 100, 95, 70, "#f6f0de"));

picture("ranks/star_on", 64, 64, icon("round-star", 32, 32, 60, down(...GOLD)));
picture("ranks/star_off", 64, 64, icon("round-star", 32, 32, 60, "#39425a"));
