// The white shapes that the effects of a match are made of. Their templates tint them.
import { around, circle, haze, line, polygon } from "../lib/scenery.mjs";
import { down, hexagon, icon, picture, radial, tag } from "../lib/svg.mjs";

const WHITE = "#ffffff";
const polar = (angle, radius) => [64 + radius * Math.sin(angle), 64 - radius * Math.cos(angle)];
const star = (points, inner, outer, fill = WHITE) => polygon(around(points * 2, (angle, index) => polar(angle, index % 2 ? inner : outer)), { fill });
const fading = (...stops) => radial(stops.map(([opacity, offset]) => [WHITE, opacity, offset]));
const outlined = { fill: WHITE, stroke: "#555555", "stroke-width": 5 };

const SHAPES = {
  glow: () => circle(64, 64, 64, { fill: fading([1, 0], [0.75, 0.25], [0.2, 0.62], [0, 1]) }),
  ring: () => circle(64, 64, 64, { fill: fading([0, 0], [0, 0.55], [0.35, 0.82], [1, 0.92], [0, 1]) }),
  spark: () => [haze(64, 64, 44, 44, WHITE, 0.7), star(4, 13, 62)],
  blast: () => [haze(64, 64, 64, 64, WHITE, 0.8), star(11, 17, 63, fading([1, 0], [0.9, 0.4], [0, 1]))],
  puff: () => [[48, 72, 42], [82, 70, 40], [64, 48, 42]].map(([x, y, r]) => circle(x, y, r, { fill: fading([0.8, 0], [0.55, 0.6], [0, 1]) })),
  shard: () => [polygon([[64, 6], [98, 70], [58, 122], [34, 56]], { fill: WHITE }), polygon([[64, 6], [98, 70], [58, 122]], { fill: "#aaaaaa" })],
  stone: () => [polygon([[14, 50], [56, 14], [110, 36], [114, 92], [56, 116], [18, 92]], { fill: "#999999" }), polygon([[14, 50], [56, 14], [110, 36], [70, 66]], { fill: WHITE })],
  drop: () => tag("path", { d: "M64 10Q104 70 96 90A34 34 0 0 1 32 90Q24 70 64 10", fill: WHITE }),
  leaf: () => [tag("path", { d: "M18 110Q10 24 112 16Q116 108 18 110", fill: WHITE }), line("M18 110L86 44", "#999999", 5)],
  plus: () => polygon([[48, 12], [80, 12], [80, 48], [116, 48], [116, 80], [80, 80], [80, 116], [48, 116], [48, 80], [12, 80], [12, 48], [48, 48]], outlined),
  up: () => polygon([[64, 10], [116, 70], [84, 70], [84, 116], [44, 116], [44, 70], [12, 70]], outlined),
  down: () => polygon([[64, 118], [116, 58], [84, 58], [84, 12], [44, 12], [44, 58], [12, 58]], outlined),
  slash: () => [-22, 0, 22].map((shift) => tag("path", { d: "M104 14Q76 76 22 112Q62 62 104 14", fill: WHITE, transform: `translate(${shift * 0.7} ${shift * 0.6})` })),
  crack: () => line("M62 14l8 22l-12 18l10 16l-8 20l6 24M58 54l-20 -6l-16 12M68 70l22 -8l16 10M60 90l-18 4M70 36l18 -8", WHITE, 4),
  beam: () => [[64, 0.35], [34, 0.6], [12, 1]].map(([half, opacity]) =>
    tag("ellipse", { cx: 64, cy: 64, rx: half * 0.5, ry: 64, fill: radial([[WHITE, opacity], [WHITE, 0]], 0.5, 0.72, 0.62) })),
  runes: () => [haze(64, 64, 64, 64, WHITE, 0.35), [60, 47].map((r) => circle(64, 64, r, { fill: "none", stroke: WHITE, "stroke-width": 2.4 })),
    hexagon(64, 64, 47, { fill: "none", stroke: WHITE, "stroke-width": 1.8 }), around(12, (angle) => circle(...polar(angle, 53.5), 2.6, { fill: WHITE }))],
  target: () => [circle(64, 64, 44, { fill: "none", stroke: WHITE, "stroke-width": 6 }),
    around(4, (angle) => polygon([polar(angle - 0.2, 62), polar(angle + 0.2, 62), polar(angle, 26)], { fill: WHITE }))],
  swirl: () => icon("vortex", 64, 64, 124, WHITE),
  sheen: () => tag("rect", { x: 2, y: 2, width: 124, height: 124, rx: 7, fill: down([WHITE, 0.9], [WHITE, 0.45]) }),
};
for (const [name, shape] of Object.entries(SHAPES)) picture(`fx/${name}`, 128, 128, shape());
