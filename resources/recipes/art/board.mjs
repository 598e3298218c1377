// The cells, lands and wells of the board, drawn as the match camera sees them, at 100 pixels to the world unit.
import { cactus, circle, crystal, ellipse, haze, line, peak, pine, polygon, ripple, rock, stalks, tuft } from "../lib/scenery.mjs";
import { down, hexagon, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const SQUASH = Math.SQRT1_2;
const RADIUS = 100;
const CLIFF = 19;
const hex = (radius, attributes, y = 0) => hexagon(0, y, radius, attributes, SQUASH);
const corner = (index, radius = RADIUS) => [radius * Math.cos((index * Math.PI) / 3), radius * SQUASH * Math.sin((index * Math.PI) / 3)];
/** Every picture is centred on its cell. */
const tile = (name, height, ...shapes) => picture(`board/${name}`, 224, height, tag("g", { transform: `translate(112 ${height / 2})` }, shapes));

function cliff([light, dark]) {
  const faces = [0, 1, 2].map((side) => {
    const [[x1, y1], [x2, y2]] = [corner(side), corner(side + 1)];
    const face = [[x1, y1], [x2, y2], [x2, y2 + CLIFF], [x1, y1 + CLIFF]];
    const cracks = [0.22, 0.48, 0.77].map((at, index) =>
      line(`M${x1 + (x2 - x1) * at} ${y1 + (y2 - y1) * at + 5}l${index - 1} ${7 + index * 2}`, dark, 1.6));
    return [polygon(face, { fill: light }), polygon(face, { fill: dark, opacity: [0.85, 0.5, 0.2][side] }), cracks];
  });
  return [hex(RADIUS + 5, { fill: "#06101e", "fill-opacity": 0.35, stroke: "#bfe9ff", "stroke-opacity": 0.3, "stroke-width": 3 }, CLIFF + 1), faces];
}

/** The local side's lands have a plain bright border; the rival's a dark one with teeth. */
const BORDERS = {
  white: () => hex(RADIUS - 2, { fill: "none", stroke: "#fff3c4", "stroke-width": 3.5 }),
  black: () => [
    hex(RADIUS - 3, { fill: "none", stroke: "#4b2477", "stroke-width": 6 }),
    [0, 1, 2, 3, 4, 5].map((side) => [0.25, 0.5, 0.75].map((at) => {
      const on = (radius, fraction) => corner(side, radius).map((value, axis) => value + (corner(side + 1, radius)[axis] - value) * fraction);
      return polygon([on(95, at - 0.085), on(95, at + 0.085), on(83, at)], { fill: "#4b2477" });
    })),
    hex(RADIUS - 1, { fill: "none", stroke: "#c79bf2", "stroke-width": 1.6 })],
};

const flower = (x, y, fill) => [circle(x, y, 2.4, { fill }), circle(x, y, 0.9, { fill: "#e8a430" })];
const lily = (x, y, size) => ellipse(x, y, size, size * 0.55, { fill: "#58b862", stroke: "#2c7a48", "stroke-width": 1 });
const dune = (x, y, width) => [
  tag("path", { d: `M${x - width} ${y}Q${x - width * 0.3} ${y - width * 0.62} ${x + width * 0.1} ${y - width * 0.42}T${x + width} ${y}Q${x} ${y + 7} ${x - width} ${y}`, fill: "#ffe9a0" }),
  tag("path", { d: `M${x + width * 0.1} ${y - width * 0.42}Q${x - width * 0.15} ${y - 5} ${x + width * 0.2} ${y + 3}L${x + width} ${y}Q${x + width * 0.5} ${y - width * 0.25} ${x + width * 0.1} ${y - width * 0.42}`, fill: "#dd9a30" })];
const RED_ROCK = ["#e58d6e", "#94403a"];

const LANDS = {
  human: { top: ["#e2dba8", "#b3ab6e"], side: ["#8a7448", "#3d3120"],
    scenery: () => [line("M-46 -50Q-8 -26 -14 0T34 52", "#efe6c0", 11, { opacity: 0.55 }),
      [[-30, -28], [8, -38], [52, 26], [-28, 44], [16, 8], [-76, 10], [6, 48]].map(([x, y]) => tuft(x, y, 11, "#85904a")),
      [[-40, 24], [-10, 34], [30, 32], [72, 8], [22, -14]].map(([x, y]) => flower(x, y, "#fffdf2")),
      [[36, -26, 34], [-56, -8, 36], [60, -4, 38], [-50, 26, 28]].map(([x, y, size]) => stalks(x, y, size, "#857030", "#f6e3a0")),
      rock(26, 46, 9)] },
  green: { top: ["#8fd873", "#479a4c"], side: ["#5f5a34", "#22301c"],
    scenery: () => [[[-14, 44], [24, 46], [0, 22], [-76, 6]].map(([x, y]) => tuft(x, y, 10, "#2f7d3e")),
      [[-26, -34, 46], [8, -36, 54], [38, -26, 44], [-52, -10, 52], [-10, -2, 42], [64, 4, 52], [26, 10, 38], [-54, 26, 38], [46, 36, 32]].map(([x, y, size]) => pine(x, y, size)),
      flower(-28, 40, "#ffd9e6"), flower(6, 50, "#fffdf2")] },
  blue: { top: ["#a5dcfa", "#5aa6e0"], side: ["#3f78b0", "#14305a"],
    scenery: () => [tag("path", { d: "M-74 2Q-66 -34 -24 -42T52 -32Q80 -8 70 16T8 48T-74 2", fill: radial(["#1f66c4", "#3b9cec"]), stroke: "#e2f6ff", "stroke-width": 3 }),
      [[-24, -20, 13], [24, -8, 15], [-40, 12, 11], [2, 30, 14]].map(([x, y, size]) => ripple(x, y, size, "#dff5ff")),
      lily(48, 18, 9), lily(34, 30, 6), flower(48, 16, "#ffc9e2"), rock(-40, 44, 11), rock(40, -36, 12),
      stalks(-66, -2, 36, "#2f7a52", "#7a4a2a"), stalks(68, 0, 30, "#2f7a52", "#7a4a2a")] },
  red: { top: ["#f8a483", "#cd583f"], side: ["#8c3a2c", "#3a1414"],
    scenery: () => [line("M-34 50l12 -9l14 4l12 -10l16 6", "#ffd27a", 2.4),
      [[26, -18, 58], [-16, -8, 72], [-56, 12, 42], [54, 18, 44]].map(([x, y, size]) => peak(x, y, size)),
      rock(-34, 38, 13, RED_ROCK), rock(6, 24, 11, RED_ROCK), rock(32, 46, 10, RED_ROCK)] },
  yellow: { top: ["#ffdf78", "#eaa632"], side: ["#b4741e", "#4f2e0c"],
    scenery: () => [dune(-14, -24, 40), dune(30, 4, 40), dune(-18, 42, 30), ripple(26, 42, 11, "#c9851f"), ripple(-26, 2, 11, "#c9851f"),
      cactus(42, -24, 34), cactus(-62, 10, 48), cactus(62, 20, 34), rock(-46, 28, 8, ["#e8c58a", "#a8722e"])] },
};

for (const [name, { top, side, scenery }] of Object.entries(LANDS))
  for (const [owner, border] of Object.entries(BORDERS)) {
    const chance = seeded(3);
    const grain = Array.from({ length: 34 }, (_, index) => ellipse(chance() * 120 - 60, chance() * 96 - 48, 2 + chance() * 6, 1 + chance() * 2,
      { fill: index % 2 ? "#ffffff" : side[1], opacity: 0.09 }));
    tile(`land_${name}_${owner}`, 184, cliff(side), hex(RADIUS, { fill: down(...top) }), grain, border(), scenery());
  }

tile("cell", 140, hex(RADIUS, { fill: radial([["#5fc4e0", 0.03], ["#5fc4e0", 0.12]]), stroke: "#8fd0e0", "stroke-opacity": 0.3, "stroke-width": 2 }));

// What can be chosen has a double border and arrowheads, so that it does not rest on its colour.
const arrowheads = (radius, length, attributes) => [0, 1, 2, 3, 4, 5].map((index) =>
  polygon([corner(index - 0.13, radius), corner(index + 0.13, radius), corner(index, radius - length)], attributes));
tile("cell_choice", 140, hex(95, { fill: "none", stroke: "#07304a", "stroke-opacity": 0.6, "stroke-width": 11 }),
  hex(95, { fill: "none", stroke: "#8eeaff", "stroke-width": 6 }), hex(95, { fill: "none", stroke: "#ffffff", "stroke-width": 1.6 }),
  arrowheads(78, 15, { fill: "#dffaff", stroke: "#07304a", "stroke-width": 1.5 }));
tile("cell_fill", 140, hex(95, { fill: radial([["#8eeaff", 0.35], ["#8eeaff", 0.8]]) }));
for (const [name, colour, mark] of [["move", "#f2ffd9", "footprint"], ["attack", "#ff5a4d", "crossed-swords"]])
  tile(`reach_${name}`, 140, hex(88, { fill: colour, "fill-opacity": 0.3, stroke: colour, "stroke-width": 5, "stroke-dasharray": "16 10" }),
    ellipse(0, 0, 30, 27, { fill: "#0b1424", opacity: 0.6 }), icon(mark, 0, 0, 40, colour));

const stones = (from, to) => Array.from({ length: to - from }, (_, index) => {
  const angle = ((from + index + 0.5) * Math.PI) / 6;
  return rock(54 * Math.cos(angle), 10 + 30 * Math.sin(angle), 17 + (index % 2) * 3, ["#b9c4d6", "#66738f"]);
}).sort((a, b) => a.match(/translate\(\S+ (\S+)\)/)[1] - b.match(/translate\(\S+ (\S+)\)/)[1]);
tile("well", 184, ellipse(0, 20, 84, 48, { fill: "#06101e", "fill-opacity": 0.35, stroke: "#bfe9ff", "stroke-opacity": 0.35, "stroke-width": 3 }),
  ellipse(0, 17, 76, 43, { fill: "#2a3450" }), ellipse(0, 8, 76, 43, { fill: down("#6d7a99", "#4a5675") }),
  stones(6, 12), ellipse(0, 6, 47, 25, { fill: radial(["#2b8fd0", "#0c2850"]) }), ripple(0, 4, 14, "#8eeaff", 0.5), stones(0, 6));
tile("well_band", 184, ellipse(0, 8, 74, 42, { fill: "none", stroke: "#ffffff", "stroke-width": 3, "stroke-dasharray": "0 8 222 400" }));
picture("board/crystals", 160, 160, haze(80, 80, 80, 80, "#8eeaff", 0.55),
  [[60, 118, 52, -32], [101, 118, 56, 30], [80, 118, 92, 2], [68, 124, 44, -14], [93, 124, 38, 16]].map((each) => crystal(...each)));
