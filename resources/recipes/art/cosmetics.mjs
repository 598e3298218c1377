// The cosmetic items: portraits and their small copies, card backs, orbs and wells. Names follow the item tables.
import { GOLD, SLATE, down, hexagon, icon, picture, radial, tag } from "../lib/svg.mjs";

const avatars = {
  wayfarer: ["cowled", ["#2f79b5", "#10294a"], ["#f2fbff", "#9fd4f5"]],
  tidewarden: ["trident", ["#2aa3a8", "#0b3140"], ["#e6fffb", "#7fe0d6"]],
  emberwitch: ["witch-face", ["#d2552e", "#3d1208"], ["#fff0d8", "#f7a65a"]],
  stonesinger: ["dwarf-face", ["#8a8170", "#2a2620"], ["#fbf4e4", "#cdbb94"]],
  duneskipper: ["sand-snake", ["#d9a441", "#4a2d0c"], ["#fff8e0", "#f2cf78"]],
  lanternfox: ["fox-head", ["#7d4fc2", "#1e1038"], ["#fff2dc", "#ffb36b"]],
  reefdrake: ["sea-dragon", ["#2f9fb0", "#0a2438"], ["#f0fffa", "#9ff0d8"]],
};
const portrait = (size, [silhouette, sky, light]) => {
  const half = size / 2;
  return [tag("circle", { cx: half, cy: half, r: half, fill: radial(sky, 0.5, 0.4, 0.6) }),
    icon(silhouette, half + size * 0.015, half + size * 0.02, size * 0.66, "#06101e", { opacity: 0.5 }),
    icon(silhouette, half, half - size * 0.01, size * 0.66, down(...light))];
};
for (const [name, look] of Object.entries(avatars)) {
  picture(`avatars/${name}`, 128, 128, portrait(128, look));
  const reference = "Avatar" + name[0].toUpperCase() + name.slice(1);
  picture(`avatars/Mini${reference}`, 48, 48, portrait(48, look));
}

const cardBacks = {
  tide: [["#1d5266", "#080d1a"], "wave-crest", ["#8eeaff", "#2f79b5"]],
  ember: [["#6a1e0e", "#1c0704"], "flame", ["#ffd08a", "#d2552e"]],
  grove: [["#1f5a36", "#07180e"], "oak", ["#d4ffe4", "#3aa878"]],
  gilded: [["#3a2a12", "#120b04"], "sun-radiations", GOLD],
  lantern: [["#3d2466", "#0f0820"], "lantern-flame", ["#fff2dc", "#ffb36b"]],
};
for (const [name, [face, sign, metal]] of Object.entries(cardBacks))
  picture(`card_backs/${name}`, 250, 350,
    tag("rect", { x: 3, y: 3, width: 244, height: 344, rx: 18, fill: down(...face), stroke: down(...GOLD), "stroke-width": 6 }),
    tag("rect", { x: 18, y: 18, width: 214, height: 314, rx: 10, fill: "none", stroke: down(...metal), "stroke-width": 2, opacity: 0.7 }),
    hexagon(125, 175, 78, { fill: radial([face[0], SLATE[1]]), stroke: down(...metal), "stroke-width": 5 }),
    icon(sign, 125, 175, 104, down(...metal)));

const orbs = {
  glass: [["#dff6ff", 0.95], "#5fb8e0", "#12324a"],
  amber: [["#fff0c8", 0.95], "#e0a040", "#4a2a08"],
  moonstone: [["#f6f2ff", 0.95], "#a9a4d8", "#2a2548"],
  thornheart: [["#e8ffe0", 0.95], "#5aa048", "#12300c"],
};
for (const [name, [shine, body, depth]] of Object.entries(orbs))
  picture(`orbs/${name}`, 128, 128,
    tag("circle", { cx: 64, cy: 64, r: 60, fill: radial([shine, body, depth], 0.4, 0.35, 0.7), stroke: down(...GOLD), "stroke-width": 4 }),
    tag("ellipse", { cx: 48, cy: 40, rx: 18, ry: 10, fill: "#fff", opacity: 0.45, transform: "rotate(-30 48 40)" }));

const wells = {
  stone: [["#a8a090", "#4a443a"], "#3f8fbf"],
  coral: [["#f0a08a", "#8a3a2a"], "#36b7b0"],
  brass: [GOLD, "#2f79b5"],
  ember: [["#d2552e", "#3d1208"], "#ffb36b"],
};
for (const [name, [rim, water]] of Object.entries(wells))
  picture(`wells/${name}`, 128, 128,
    tag("ellipse", { cx: 64, cy: 70, rx: 58, ry: 44, fill: down(...rim), stroke: "#141b2e", "stroke-width": 3 }),
    tag("ellipse", { cx: 64, cy: 64, rx: 42, ry: 28, fill: radial(["#e6fbff", water, "#0b1a2a"], 0.5, 0.4, 0.7) }));
