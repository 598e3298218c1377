// The pictures of the market: one for each item that is no cosmetic, the wide pictures of the featured slider,
// the gem packs, and the chests of the chest screen.
import { GOLD, down, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const SHADOW = "#06101e";
const raised = (name, x, y, size, paint) => [
  icon(name, x + size * 0.014, y + size * 0.028, size, SHADOW, { opacity: 0.55 }), icon(name, x, y, size, paint)];
const glow = (x, y, r, colour, opacity) => tag("circle", { cx: x, cy: y, r, fill: radial([[colour, opacity], [colour, 0]]) });
const sparkles = (chance, count, width, height, colour) => Array.from({ length: count }, () =>
  tag("circle", { cx: chance() * width, cy: chance() * height, r: 0.8 + chance() * 2, fill: colour, opacity: 0.2 + chance() * 0.6 }));

// An item on its own, on a glow of its colour: [silhouette, light, dark, company silhouette or none].
const items = {
  BlueChest: ["locked-chest", ["#e6f7ff", "#3f9be0"], "#2f86c8"],
  PinkChest: ["open-treasure-chest", ["#ffe6f4", "#e05aa8"], "#d0489c"],
  OrangeChest: ["chest", ["#fff0d8", "#e08a2c"], "#d08a2c"],
  CoreSet: ["island", ["#e8fff0", "#3aa878"], "#2fa08c", "card-pickup"],
  OneMonthAnnuity: ["gold-mine", GOLD, "#d0a23c", "calendar"],
  AdventurePouchBundleBasic: ["swap-bag", ["#fff2dc", "#c8833a"], "#b0702a", "coins"],
  AdventurePouchBundleFull: ["knapsack", ["#fff2dc", "#d0603c"], "#c8503a", "treasure-map"],
  GemPouch: ["shiny-purse", ["#ffe0f4", "#d0489c"], "#c04890"],
  GemSack: ["swap-bag", ["#ffe0f4", "#d0489c"], "#c04890", "cut-diamond"],
  GemChest: ["open-chest", ["#ffe0f4", "#d0489c"], "#b04098", "gems"],
  GemHoard: ["crystal-cluster", ["#fff0fa", "#c0389c"], "#a0308c", "jewel-crown"],
  GemStarterBundle: ["present", ["#fff4e0", "#e8b854"], "#d0489c", "cut-diamond"],
  ActSaltmarsh: ["swamp", ["#e8ffe0", "#6cc260"], "#3c8a34", "heron"],
  ActEmberreach: ["flame", ["#fff0e0", "#ec7f62"], "#c8503a", "hill-fort"],
};
for (const [name, [silhouette, light, hue, company]] of Object.entries(items)) {
  const chance = seeded(name.length * 7);
  picture(`market/${name}`, 320, 220,
    glow(160, 112, 120, hue, 0.55), sparkles(chance, 16, 320, 220, "#ffffff"),
    company ? icon(company, 238, 150, 96, SHADOW, { opacity: 0.5 }) : [],
    company ? icon(company, 234, 146, 96, down("#ffffff", light[1])) : [],
    raised(silhouette, 150, 108, 176, down(...light)));
}

// The featured slider: wide scenes with the item standing in the light.
for (const [name, silhouette, company, light, dark] of [
  ["CoreSet", "island", "card-pickup", "#2fa08c", "#0a2428"],
  ["OneMonthAnnuity", "gold-mine", "calendar", "#d0a23c", "#2a1a08"],
  ["AdventurePouchBundleFull", "knapsack", "treasure-map", "#d0603c", "#2e1012"],
]) {
  const chance = seeded(name.length);
  picture(`market/slider/${name}`, 680, 380,
    tag("rect", { width: 680, height: 380, rx: 14, fill: radial([light, dark], 0.42, 0.45, 0.75) }),
    sparkles(chance, 40, 680, 380, "#ffffff"),
    icon(company, 540, 250, 190, dark, { opacity: 0.7 }), icon(company, 120, 270, 150, dark, { opacity: 0.6 }),
    raised(silhouette, 300, 180, 280, down("#ffffff", GOLD[0])));
}

// Beside the gem shop's button, and on the real-money buttons.
picture("market/gem_shop", 300, 165, glow(150, 82, 110, "#d0489c", 0.6),
  icon("gems", 94, 92, 92, down("#ffd0f0", "#a0308c")), raised("crystal-cluster", 170, 78, 132, down("#fff0fa", "#d0489c")));
picture("market/money", 96, 96, raised("money-stack", 48, 48, 84, down("#e8ffe0", "#4aa85c")));

// The chests of the chest screen, large, with a halo of their colour.
for (const [name, silhouette, light, hue] of [
  ["blue", "locked-chest", ["#e6f7ff", "#3f9be0"], "#2f86c8"],
  ["pink", "open-treasure-chest", ["#ffe6f4", "#e05aa8"], "#d0489c"],
  ["orange", "chest", ["#fff0d8", "#e08a2c"], "#d08a2c"],
]) {
  const chance = seeded(name.length * 3);
  picture(`chests/${name}`, 420, 420, glow(210, 220, 200, hue, 0.7), sparkles(chance, 30, 420, 420, "#ffffff"),
    raised(silhouette, 210, 215, 300, down(...light)));
  picture(`chests/button_${name}`, 120, 120, raised(silhouette, 60, 60, 104, down(...light)));
}
picture("chests/flash", 256, 256, glow(128, 128, 128, "#ffffff", 0.95));
