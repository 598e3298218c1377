// The layers of the menus' night sea, and the floating isles and creatures of the home screen and the intro.
import { GOLD, across, down, hexagon, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const chance = seeded(21);
const between = (low, high) => low + chance() * (high - low);
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const polygon = (points, fill, more = {}) =>
  tag("polygon", { points: points.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(" "), fill, ...more });
const glow = (x, y, rx, ry, colour, opacity) =>
  tag("ellipse", { cx: x, cy: y, rx, ry, fill: radial([[colour, opacity], [colour, opacity * 0.3, 0.5], [colour, 0]]) });

function aurora(y, sway, height, colour, opacity) {
  const foot = (x) => y + Math.sin(x / 310 + sway) * 60 + Math.sin(x / 120 + sway * 2) * 14;
  const paint = down([colour, 0], [colour, 0.5, 0.7], [colour, 1, 0.92], [colour, 0]);
  return times(240, (step) => {
    const x = step * 8;
    const tall = height * (0.8 + 0.2 * Math.sin(x / 47 + sway) + between(-0.05, 0.05));
    const strength = opacity * Math.sin((x / 1920) * Math.PI) * (0.7 + 0.3 * Math.sin(x / 150 + sway * 3));
    return tag("rect", { x, y: foot(x) - tall, width: 8, height: tall, fill: paint, opacity: strength.toFixed(3) });
  });
}

picture("scenery/sky", 1920, 1080,
  tag("rect", { width: 1920, height: 1080,
    fill: down("#070b1c", ["#10254a", 1, 0.3], ["#1d5266", 1, 0.52], ["#4f9aa0", 1, 0.6], ["#080d1a", 1, 0.62], "#080d1a") }),
  times(230, () => tag("circle", { cx: between(0, 1920), cy: between(0, 1) ** 1.5 * 580, r: between(0.6, 1.9), fill: "#dff3ff", opacity: between(0.15, 0.85) })),
  aurora(370, 0.6, 260, "#58e6c0", 0.5), aurora(280, 2.9, 200, "#9d86f0", 0.4),
  glow(960, 640, 900, 240, "#bff3ea", 0.35),
  glow(330, 270, 230, 230, "#e9f3ff", 0.4),
  tag("circle", { cx: 330, cy: 270, r: 62, fill: radial(["#fffbe9", "#cfd9dc"], 0.38, 0.35, 0.75) }),
  [[-20, -14, 12], [18, 20, 16], [24, -24, 7], [-26, 26, 6]].map(([x, y, r]) =>
    tag("circle", { cx: 330 + x, cy: 270 + y, r, fill: "#9fb0c9", opacity: 0.3 })));

/** Peaks along the horizon, low in the middle so that the light shows through. */
function ridge(height, step, fill) {
  const points = times(Math.ceil(2400 / step) + 1, (index) => {
    const reach = Math.min(1, Math.abs(index * step - 1200) / 900) ** 1.6;
    return [index * step + between(-0.3, 0.3) * step, 300 - height * reach * (index % 2 ? between(0.7, 1) : between(0.35, 0.6))];
  });
  return polygon([[-60, 300], ...points, [2460, 300]], fill);
}
picture("scenery/coast", 2400, 300,
  ridge(270, 85, down("#1b3d5c", "#357382")), ridge(160, 60, down("#122b48", "#20506a")),
  icon("lighthouse", 1790, 222, 90, "#0e2238"), glow(1790, 197, 40, 40, "#ffe9a8", 0.8),
  icon("elven-castle", 470, 208, 130, "#0e2238"),
  ridge(80, 44, down("#0e2238", "#153a52")));

const cells = times(9, (row) => times(31, (column) => {
  const place = (x, depth) => {
    const scale = 1 / (0.75 + depth * 0.3);
    return [1450 + x * 190 * scale, 520 * scale - 118];
  };
  const x = (column - 15) * 1.5;
  const depth = (row + (column % 2) / 2) * 1.3;
  const corners = times(6, (corner) => place(x + Math.cos((corner * Math.PI) / 3), depth + 0.75 * Math.sin((corner * Math.PI) / 3)));
  const strength = Math.max(0, 0.2 - row * 0.018 - Math.abs(column - 15) * 0.008);
  return polygon(corners, "none", { stroke: "#8eeaff", "stroke-width": 1.5, "stroke-opacity": strength.toFixed(3) });
}));
picture("scenery/water", 2900, 440,
  tag("rect", { width: 2900, height: 440, fill: down("#2f7486", ["#17455c", 1, 0.16], ["#0e2740", 1, 0.55], "#080d1a") }),
  glow(1450, 20, 800, 200, "#a6eee6", 0.3), cells,
  times(240, () => {
    const depth = between(0, 1) ** 2;
    const x = 1450 + between(-1, 1) * between(100, 1400);
    return tag("ellipse", { cx: x, cy: 4 + depth * 380, rx: between(10, 36) * (1 + depth * 2), ry: 0.8 + depth, fill: "#c9f6ff", opacity: between(0.05, 0.3) * (1 - depth) });
  }));

const NIGHT = "#050a14";
picture("scenery/shore", 900, 620,
  [[330, 290, 580], [130, 330, 520], [520, 440, 300]].map(([x, y, size]) => icon("pine-tree", x, y, size, NIGHT)),
  tag("path", { d: "M0 520 Q200 480 400 530 T700 575 Q820 590 900 620 L0 620Z", fill: NIGHT }),
  icon("high-grass", 660, 545, 110, NIGHT), icon("reed", 750, 550, 110, NIGHT),
  glow(590, 545, 80, 80, "#8eeaff", 0.35), icon("crystal-cluster", 590, 548, 70, down("#bff2ff", "#1c5580")));

picture("scenery/cloud", 800, 200,
  times(16, () => glow(between(190, 610), between(75, 125), between(110, 190), between(26, 60), "#b9dcec", 0.2)));
picture("scenery/beam", 200, 800,
  [1, 0.6, 0.3, 0.1].map((part) =>
    polygon([[100 - 100 * part, 0], [100 + 100 * part, 0], [100 + 45 * part, 800], [100 - 45 * part, 800]], down(["#8eeaff", 0], ["#c8f6ff", 0.2, 0.8], ["#c8f6ff", 0]))));
picture("scenery/birds", 240, 120,
  [[50, 70, 46], [120, 36, 36], [190, 78, 30]].map(([x, y, size]) =>
    tag("path", { d: "M-1 0Q-0.5 -0.5 0 0.1Q0.5 -0.6 1 -0.15Q0.5 -0.35 0 0.3Q-0.5 -0.28 -1 0Z", fill: "#d6ecf5", opacity: 0.8,
      transform: `translate(${x} ${y}) scale(${size * 0.7})` })));

/** One floating cell: its top is centred on (150, 200), with rock below and what grows on it above. */
function isle(name, top, side, props) {
  const rim = [[10, 200], [80, 268], [220, 268], [290, 200]];
  const lowered = rim.map(([x, y]) => [x, y + 26]);
  const tips = [[48, between(310, 335)], [112, between(380, 415)], [186, between(360, 400)], [254, between(305, 330)]];
  picture(`scenery/isle_${name}`, 300, 420,
    polygon([lowered[0], tips[0], [76, 322], tips[1], [150, 352], tips[2], [226, 318], tips[3], lowered[3]], down("#39415c", "#141b2e")),
    polygon([lowered[1], [150, 294], tips[1]], "#566184", { opacity: 0.45 }),
    polygon([[150, 294], lowered[2], tips[2]], "#0b1020", { opacity: 0.4 }),
    polygon([...rim, ...[...lowered].reverse()], across(side[0], side[1])),
    polygon([rim[1], rim[2], lowered[2], lowered[1]], "#000000", { opacity: 0.14 }),
    hexagon(150, 200, 140, { fill: down(...top), stroke: top[0], "stroke-width": 3 }, 0.56),
    props.map(([silhouette, x, foot, size, light, dark, sink = 0]) => [
      glow(x, foot - 4, size * 0.5, size * 0.14, "#06101e", 0.6),
      icon(silhouette, x + 2, foot + sink - size / 2 + 3, size, "#06101e", { opacity: 0.55 }),
      icon(silhouette, x, foot + sink - size / 2, size, down(light, dark)),
    ]));
}
isle("prairie", ["#e2d6a0", "#a8975a"], ["#85743f", "#54492a"], [
  ["windmill", 150, 210, 160, "#fff6dc", "#6b5630"], ["wheat", 78, 228, 56, "#8a6d24", "#5d4a1c"], ["wheat", 216, 240, 60, "#8a6d24", "#5d4a1c"]]);
isle("forest", ["#8fdc7a", "#3d8f49"], ["#2c6b38", "#173f24"], [
  ["pine-tree", 160, 195, 170, "#5fbf6a", "#14452a"], ["pine-tree", 88, 225, 125, "#4aa85c", "#123d26"], ["pine-tree", 205, 248, 105, "#3f9a52", "#0f3520"]]);
isle("lake", ["#9ad8ff", "#3585d0"], ["#2762a8", "#163a6c"], [
  ["shooner-sailboat", 145, 222, 130, "#ffffff", "#1d4a80", 22], ["reed", 222, 232, 52, "#1f6a6a", "#15485a"]]);
isle("mountain", ["#f7a583", "#c0503a"], ["#8f3426", "#561c18"], [
  ["peaks", 150, 228, 200, "#ffe2d0", "#7c2a22", 36]]);
isle("desert", ["#ffe08e", "#dc9f30"], ["#a8701e", "#6b4412"], [
  ["great-pyramid", 172, 220, 140, "#fff0b8", "#96601a"], ["cactus", 84, 236, 80, "#7c9a3c", "#465c1e"]]);
isle("well", ["#7f93bd", "#3a4870"], ["#2b365a", "#171e36"], [
  ["crystal-growth", 150, 236, 200, "#f0fdff", "#3f9be0"]]);

// The serpent that circles the isles.
picture("scenery/serpent", 520, 520,
  glow(260, 260, 260, 260, "#58e6c0", 0.3),
  icon("sea-serpent", 264, 266, 440, "#04101c", { opacity: 0.7 }),
  icon("sea-serpent", 260, 260, 440, down("#d9fff4", ["#4fd0c0", 1, 0.45], ["#1d6a86", 1, 0.85], ["#17455c", 0.2])));
picture("scenery/ripple", 520, 120,
  [250, 190, 130].map((rx, ring) => tag("ellipse", { cx: 260, cy: 60, rx, ry: rx * 0.2, fill: "none", stroke: "#c9f6ff", "stroke-width": 2 + ring, opacity: 0.2 + ring * 0.12 })));

for (const [name, light, dark] of [["own", "#bfeaff", "#2f8ae0"], ["rival", "#ecd2ff", "#7a3fb0"]])
  picture(`scenery/orb_${name}`, 300, 300, glow(150, 150, 150, 150, light, 0.8),
    tag("circle", { cx: 150, cy: 150, r: 66, fill: radial(["#ffffff", light, dark], 0.4, 0.32, 0.7), stroke: down(...GOLD), "stroke-width": 7 }));
