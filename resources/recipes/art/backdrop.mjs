// The night sea behind every screen, and the game's emblem.
import { GOLD, SEA, SLATE, down, hexagon, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const chance = seeded(7);
const motes = Array.from({ length: 90 }, () =>
  tag("circle", { cx: chance() * 1920, cy: chance() * 1080, r: 0.8 + chance() * 1.8, fill: "#bfe9ff", opacity: 0.08 + chance() * 0.25 }));
const pines = [[70, 880, 520], [290, 990, 340], [1850, 850, 560], [1610, 990, 360]].map(([x, y, size]) =>
  icon("pine-tree", x, y, size, "#060b16", { opacity: 0.55 }));
picture("ui/sea", 1920, 1080, tag("rect", { width: 1920, height: 1080, fill: radial(SEA, 0.5, 0.45, 0.72) }), motes, pines);

picture("ui/emblem", 400, 400,
  tag("circle", { cx: 200, cy: 200, r: 200, fill: radial([["#8eeaff", 0.5], ["#8eeaff", 0]]) }),
  hexagon(200, 200, 160, { fill: down(...SLATE), stroke: down(...GOLD), "stroke-width": 8 }),
  hexagon(200, 200, 142, { fill: radial(["#23678a", "#10233c"]), stroke: GOLD[1], "stroke-width": 2 }),
  icon("crystal-growth", 204, 203, 190, "#06101e", { opacity: 0.5 }),
  icon("crystal-growth", 200, 197, 190, down("#dff8ff", "#3f9be0")));
