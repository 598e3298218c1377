// The top bar's icons, the home screen's banners and medallion, and the emblems of the versus splash.
import { GOLD, SLATE, down, hexagon, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const SHADOW = "#06101e";
const raised = (name, x, y, size, paint) => [
  icon(name, x + size * 0.012, y + size * 0.025, size, SHADOW, { opacity: 0.6 }), icon(name, x, y, size, paint)];
const halo = (x, y, r, colour, opacity) => tag("circle", { cx: x, cy: y, r, fill: radial([[colour, opacity], [colour, 0]]) });
const rays = (x, y, reach, count, colour, opacity) => Array.from({ length: count }, (_, ray) => {
  const tip = (turn) => `${x + reach * Math.cos((turn * 2 * Math.PI) / count)},${y + reach * Math.sin((turn * 2 * Math.PI) / count)}`;
  const fill = "url(#rays)";
  return tag("polygon", { points: `${x},${y} ${tip(ray)} ${tip(ray + 0.45)}`, fill });
}).concat(tag("defs", {}, tag("radialGradient", { id: "rays", gradientUnits: "userSpaceOnUse", cx: x, cy: y, r: reach },
  tag("stop", { offset: 0, "stop-color": colour, "stop-opacity": opacity }),
  tag("stop", { offset: 1, "stop-color": colour, "stop-opacity": 0 })))).reverse();

const PALE = ["#fff8e0", "#e0bd72"];
for (const [name, silhouette, colours = PALE] of [
  ["home", "elven-castle"], ["shop", "shop"], ["collection", "spell-book"], ["chests", "locked-chest"],
  ["quests", "tied-scroll"], ["search", "compass"], ["coins", "two-coins", ["#fff0a8", "#e09a28"]],
  ["gems", "cut-diamond", ["#ffd0f0", "#d0489c"]], ["dusts", "powder", ["#e8dcff", "#8f78e0"]],
])
  picture(`topbar/${name}`, 96, 96, raised(silhouette, 48, 47, 88, down(...colours)));

const chance = seeded(5);
for (const [name, subject, company, light, dark] of [
  ["tournament", "laurels-trophy", "knight-banner", "#d08a2c", "#3a1c0e"],
  ["egg", "dinosaur-egg", "fern", "#4aa85c", "#0e2a1c"],
  ["egg_ready", "cosmic-egg", "fern", "#9bc848", "#16301a"],
  ["recruit", "three-friends", "party-flags", "#9660c8", "#201238"],
  ["news", "scroll-quill", "lighthouse", "#2f86c8", "#0c1c38"],
  ["guide", "treasure-map", "pine-tree", "#2fa08c", "#0a2428"],
  ["community", "campfire", "medieval-pavilion", "#d0603c", "#2e1012"],
]) {
  const motes = Array.from({ length: 26 }, () =>
    tag("circle", { cx: 20 + chance() * 380, cy: 12 + chance() * 130, r: 0.7 + chance() * 1.5, fill: "#ffffff", opacity: 0.15 + chance() * 0.5 }));
  picture(`home/banner_${name}`, 420, 230,
    tag("rect", { width: 420, height: 230, rx: 13, fill: radial([light, dark], 0.5, 0.4, 0.7) }),
    rays(210, 92, 200, 14, "#ffffff", 0.22), motes,
    icon(company, 62, 122, 104, dark, { opacity: 0.75 }), icon(company, 358, 122, 104, dark, { opacity: 0.75 }),
    raised(subject, 210, 90, 140, down("#ffffff", PALE[1])));
}

for (const [name, metal, heart, sign] of [["on", GOLD, ["#d0603c", "#4a1414"], PALE], ["off", ["#b4bfd4", "#4d5875"], ["#31406a", SLATE[1]], ["#c4cee0", "#6a7898"]]])
  picture(`home/medallion_${name}`, 300, 300,
    name === "on" ? halo(150, 150, 150, GOLD[0], 0.5) : [],
    raised("laurels", 150, 160, 280, down(...metal)),
    hexagon(150, 142, 96, { fill: down(...SLATE), stroke: down(...metal), "stroke-width": 8 }),
    hexagon(150, 142, 80, { fill: radial(heart), stroke: metal[1], "stroke-width": 2 }),
    raised("swords-emblem", 150, 142, 108, down(...sign)));
for (const [name, colours] of [["on", ["#ffffff", "#8eeaff", "#2f8ae0"]], ["off", ["#141b2e", "#080d1a"]]])
  picture(`home/light_${name}`, 64, 64, name === "on" ? halo(32, 32, 32, "#8eeaff", 0.9) : [],
    hexagon(32, 32, 18, { fill: radial(colours), stroke: down(...GOLD), "stroke-width": 3 }));

picture("splash/rays", 1000, 1000, rays(500, 500, 500, 18, "#ffffff", 0.35));
for (const [name, silhouette] of [["versus", "crossed-swords"], ["puzzle", "jigsaw-piece"]])
  picture(`splash/${name}`, 400, 400, halo(200, 200, 200, GOLD[0], 0.5),
    hexagon(200, 200, 156, { fill: down(...SLATE), stroke: down(...GOLD), "stroke-width": 9 }),
    hexagon(200, 200, 136, { fill: radial(["#23678a", "#10233c"]), stroke: GOLD[1], "stroke-width": 2 }),
    raised(silhouette, 200, 200, 170, down(...PALE)));
