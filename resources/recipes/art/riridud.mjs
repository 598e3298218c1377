// The Riridud screen: the box of treasure and its gate, the guardian, the keys, the orbs of the four lands, the
// loss marks, the reward boxes and the key of the market.
import { GOLD, down, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const SHADOW = "#06101e";
const STONE = ["#b9b3c9", "#4d4762"];
const raised = (name, x, y, size, paint) => [
  icon(name, x + size * 0.014, y + size * 0.028, size, SHADOW, { opacity: 0.55 }), icon(name, x, y, size, paint)];
const glow = (x, y, r, colour, opacity) => tag("circle", { cx: x, cy: y, r, fill: radial([[colour, opacity], [colour, 0]]) });
const sparkles = (chance, count, width, height, colour) => Array.from({ length: count }, () =>
  tag("circle", { cx: chance() * width, cy: chance() * height, r: 0.8 + chance() * 2.2, fill: colour, opacity: 0.2 + chance() * 0.6 }));

// The box, open, on a violet glow; the treasure is drawn over its mouth.
picture("riridud/box", 520, 420, glow(260, 240, 240, "#9660c8", 0.55), sparkles(seeded(3), 24, 520, 420, "#ffffff"),
  raised("open-treasure-chest", 260, 235, 380, down("#fff0c8", GOLD[1], "#6a3c14")));

// The gate that shuts the box until a key opens it, with its key hole in the middle.
picture("riridud/gate", 560, 560,
  tag("rect", { x: 40, y: 40, width: 480, height: 500, rx: 200, fill: radial([["#2a1a48", 0.95], ["#120a24", 0.98]], 0.5, 0.45, 0.7) }),
  raised("magic-gate", 280, 290, 500, down(...STONE)),
  tag("circle", { cx: 280, cy: 300, r: 86, fill: radial([["#d8b8ff", 0.8], ["#4a2a80", 0.9]]) }),
  tag("circle", { cx: 280, cy: 300, r: 86, fill: "none", stroke: GOLD[0], "stroke-width": 6 }));
picture("riridud/keyhole", 160, 160, glow(80, 80, 80, "#e0c8ff", 0.9), icon("key-lock", 80, 80, 110, down("#fff8e8", GOLD[1])));

// The guardian above the box, asleep; its eyes are a picture of their own, which the scene lights up.
picture("riridud/guardian", 460, 420, glow(230, 230, 210, "#3a2a6a", 0.7), raised("golem-head", 230, 220, 380, down(...STONE)));
picture("riridud/guardian_eyes", 200, 80,
  glow(60, 40, 40, "#8eeaff", 0.95), glow(140, 40, 40, "#8eeaff", 0.95),
  tag("circle", { cx: 60, cy: 40, r: 10, fill: "#ffffff" }), tag("circle", { cx: 140, cy: 40, r: 10, fill: "#ffffff" }));

// The two keys: gold for a run, steel blue for practice.
for (const [name, light] of [["key", ["#fff4c8", GOLD[1]]], ["practice_key", ["#e6f4ff", "#4a78a8"]]])
  picture(`riridud/${name}`, 200, 200, glow(100, 100, 96, light[1], 0.55), raised("skeleton-key", 100, 100, 170, down(...light)));

// The orbs of the four lands a run is drafted from.
for (const [name, light, dark] of [["green", "#c8f5b8", "#2f7a2a"], ["blue", "#d0ecff", "#2a5fa0"],
  ["red", "#ffd0c0", "#a0382a"], ["yellow", "#fff2c0", "#b08a1a"]]) {
  picture(`riridud/orb_${name}`, 160, 160, glow(80, 80, 80, dark, 0.6),
    tag("circle", { cx: 80, cy: 80, r: 56, fill: radial([light, dark, "#10101c"], 0.38, 0.32, 0.8) }),
    tag("ellipse", { cx: 62, cy: 58, rx: 18, ry: 11, fill: "#ffffff", opacity: 0.55 }),
    tag("circle", { cx: 80, cy: 80, r: 56, fill: "none", stroke: GOLD[0], "stroke-width": 3, opacity: 0.8 }));
}
picture("riridud/ban", 160, 160, tag("path", { d: "M34 34L126 126M126 34L34 126", stroke: "#ff7d73", "stroke-width": 16, "stroke-linecap": "round" }));

// A loss: an empty socket, and the cracked skull that fills it.
picture("riridud/loss_empty", 96, 96, tag("circle", { cx: 48, cy: 48, r: 38, fill: "#0b1120", stroke: "#66728f", "stroke-width": 4 }));
picture("riridud/loss_filled", 96, 96, tag("circle", { cx: 48, cy: 48, r: 38, fill: radial(["#c9524c", "#6e1f26"]) }),
  icon("skull-crack", 48, 48, 58, "#fbe7a6"));

// The treasure after each win, from a few coins to a crowned hoard.
const hoard = ["two-coins", "cut-diamond", "gold-bar", "gems", "jeweled-chalice", "crown-coin", "crystal-cluster", "diamond-trophy", "crown"];
for (let level = 1; level <= 9; ++level) {
  const chance = seeded(level * 5);
  const pieces = hoard.slice(0, level).map((name, index) => {
    const x = 210 + (index % 2 ? 1 : -1) * (20 + index * 14) * chance();
    const y = 230 - index * 14;
    return raised(name, x, y, 90 + index * 6, down("#fff6d0", GOLD[1]));
  });
  picture(`riridud/treasure_${level}`, 420, 300, glow(210, 210, 120 + level * 10, "#ffd777", 0.35 + level * 0.04), pieces);
}

// The boxes of a finished run, one for each kind of reward.
for (const [name, silhouette, light] of [["cosmetic", "chest", ["#ffe6f4", "#e05aa8"]],
  ["gameplay", "locked-chest", ["#e6f7ff", "#3f9be0"]], ["random", "swap-bag", ["#fff0d8", "#e08a2c"]]])
  picture(`riridud/reward_${name}`, 240, 240, glow(120, 126, 110, light[1], 0.55), raised(silhouette, 120, 122, 180, down(...light)));

// The Riridud key of the market.
picture("market/ArenaTicket1", 320, 220, glow(160, 112, 120, "#9660c8", 0.55), sparkles(seeded(17), 16, 320, 220, "#ffffff"),
  raised("skeleton-key", 150, 108, 176, down("#fff4c8", GOLD[1])));
