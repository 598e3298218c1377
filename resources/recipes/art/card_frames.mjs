// Frames, overlays, gems and the back of the cards, and the badges of tokens. A card is 272 by 400; its frame and
// overlays leave a margin around it for ornaments and glow. CardFace.qml places the texts on these shapes.
import { GOLD, SLATE, across, down, hexagon, icon, picture, radial, tag } from "../lib/svg.mjs";

const MARGIN = 24;
const INK = "#0b0f1c";
const SILVER = ["#e9eef7", "#76829c"];
const BODIES = {
  human: ["#9a8a5c", "#463a22"], green: ["#3f8f47", "#143a20"], blue: ["#3279c2", "#112b58"], red: ["#b84532", "#4a1414"],
  yellow: ["#d69c2c", "#6b4210"], pandora: ["#8650c4", "#2e1659"], multi: ["#3f8f47", "#3279c2", "#b84532", "#d69c2c"],
};
// The opening for the illustration tells the kinds apart.
const WINDOWS = {
  creature: "M13 206V27Q13 13 27 13H245Q259 13 259 27V206Z",
  structure: "M13 206V13H62V25H90V13H122V25H150V13H182V25H210V13H259V206Z",
  event: "M13 206V92Q13 13 108 13H164Q259 13 259 92V206Z",
  artifact: "M13 206V58L58 13H214L259 58V206Z",
  legendary: "M13 206V44Q34 38 40 13H232Q238 38 259 44V206Z",
};
const OUTLINE = "M18 0H254Q272 0 272 18V382Q272 400 254 400H18Q0 400 0 382V18Q0 0 18 0Z";
const CREST = "M70 8Q92 4 100 -10Q108 0 117 -2L136 -22L155 -2Q164 0 172 -10Q180 4 202 8Q168 14 154 20L136 30L118 20Q104 14 70 8Z";

const path = (d, attributes) => tag("path", { d, "stroke-linejoin": "round", ...attributes });
const line = (d, stroke, width, opacity = 1) => path(d, { fill: "none", stroke, "stroke-width": width, "stroke-opacity": opacity });
const disc = (cx, cy, r, attributes) => tag("circle", { cx, cy, r, ...attributes });
const mirrored = (...parts) => [parts, tag("g", { transform: "translate(272 0) scale(-1 1)" }, parts)];
const sparkle = (x, y, size, fill) =>
  path(`M${x} ${y - size}Q${x} ${y} ${x + size} ${y}Q${x} ${y} ${x} ${y + size}Q${x} ${y} ${x - size} ${y}Q${x} ${y} ${x} ${y - size}Z`, { fill });
const halo = (d, colour, reach, opacity) => Array.from({ length: 10 }, (_, step) => line(d, colour, (reach * (step + 1)) / 5, opacity));
const sheet = (name, ...parts) =>
  picture(`cards/${name}`, 272 + 2 * MARGIN, 400 + 2 * MARGIN, tag("g", { transform: `translate(${MARGIN} ${MARGIN})` }, parts));

function frame(colour, kind, isGold) {
  const tones = BODIES[colour];
  const paint = colour === "multi" ? across(...tones) : down(...tones);
  const metal = down(...GOLD);
  const leaf = down("#fff6c8", "#e9b948", "#fff0b0", "#c98f28", "#f7dc84", "#9c6a1c");
  const isOrnate = isGold || kind === "legendary";
  return [
    isGold ? halo(OUTLINE, "#ffd76a", 10, 0.06) : halo(OUTLINE, "#000000", 8, 0.05),
    path(OUTLINE + WINDOWS[kind], { fill: isGold ? leaf : paint, "fill-rule": "evenodd" }),
    line(OUTLINE, INK, 6), line(OUTLINE, metal, 3.5),
    line(WINDOWS[kind], INK, 5, 0.7), line(WINDOWS[kind], isGold ? paint : metal, isGold ? 3.5 : 1.8),
    kind === "event" || kind === "artifact" ? sparkle(251, 21, 10, isGold ? "#7a5214" : GOLD[0]) : [],
    // The parchment, and the plate of the type below it.
    path("M15 226H257V358Q257 372 243 372H29Q15 372 15 358Z", { fill: radial(["#fbf4df", ["#f3e9cf", 1, 0.55], "#d9c497"], 0.5, 0.5, 0.75), stroke: INK, "stroke-width": 1.5 }),
    line("M20 236V356Q20 367 31 367H241Q252 367 252 356V236", "#a98c52", 1, 0.55),
    tag("rect", { x: 16, y: 234, width: 240, height: 12, fill: down(["#3a2a10", 0.4], ["#3a2a10", 0]) }),
    path("M70 383L80 371H192L202 383L192 395H80Z", { fill: down(...SLATE), stroke: metal, "stroke-width": 1.5 }),
    // The ribbon of the name.
    mirrored(path("M-9 204H14V242H-9L-1 223Z", { fill: isOrnate ? leaf : down(tones[0], tones[1]), stroke: INK, "stroke-width": 1.5 })),
    path("M5 198H267V236H5Z", { fill: isGold ? down(colour === "multi" ? SLATE[0] : tones[1], INK) : down("#2c3a5e", SLATE[1]), stroke: INK, "stroke-width": 5 }),
    line("M5 198H267V236H5Z", metal, 2),
    tag("rect", { x: 7, y: 200, width: 258, height: 15, fill: "#ffffff", opacity: 0.06 }),
    isOrnate ? mirrored([120, 160, 270, 310].map((y) => path(`M0 ${y - 13}Q-3 ${y - 4} -9 ${y}Q-3 ${y + 4} 0 ${y + 13}Q3 ${y + 4} 8 ${y}Q3 ${y - 4} 0 ${y - 13}Z`, { fill: metal, stroke: INK, "stroke-width": 1.2 }))) : [],
    kind === "legendary" ? [
      path(CREST, { fill: down("#fff6c8", "#e9b948", "#9c6a1c"), stroke: INK, "stroke-width": 2 }),
      path("M136 -8L146 6L136 20L126 6Z", { fill: down("#ffd9a0", "#e2571b"), stroke: "#6b3a0c", "stroke-width": 1.5 }),
    ] : [],
  ];
}

for (const kind of Object.keys(WINDOWS)) {
  for (const colour of Object.keys(BODIES)) {
    sheet(`frames/cardbg_${colour}_${kind}`, frame(colour, kind, false));
    sheet(`frames/cardbg_mythic_${colour}_${kind}`, frame(colour, kind, true));
  }
  if (kind === "artifact") continue;
  const shape = (attributes) => tag("g", attributes, path(OUTLINE + (kind === "legendary" ? CREST : ""), {}));
  for (const [prefix, glow, flash] of [["", "#5fe0ff", "#ffffff"], ["mythic", "#8ff0ff", "#fff0b8"]]) {
    sheet(`frames/card_${prefix}glow_${kind}`, halo(OUTLINE, glow, 22, 0.15), line(OUTLINE, "#e6fcff", 12));
    sheet(`frames/card_${prefix}flash_${kind}`, halo(OUTLINE, flash, 22, 0.15), shape({ fill: flash }));
    sheet(`frames/card_${prefix}mask_${kind}`, shape({ fill: "#11151f", opacity: 0.55 }));
  }
}

sheet("gold_sheen",
  path("M13 150L150 13H196L13 196ZM60 196L243 13H259L76 196Z", { fill: "#fff3c0", opacity: 0.16 }),
  [[238, 40, 15], [216, 66, 7], [40, 170, 11], [264, 140, 9], [8, 290, 10], [262, 330, 12], [84, 24, 8]].map(([x, y, size]) => sparkle(x, y, size, "#fffbe6")));

sheet("back",
  halo(OUTLINE, "#000000", 8, 0.05),
  path(OUTLINE, { fill: radial(["#23678a", "#0d1830"], 0.5, 0.5, 0.7), stroke: INK, "stroke-width": 6 }), line(OUTLINE, down(...GOLD), 3.5),
  [-3, -2, -1, 0, 1, 2, 3].map((row) => [-2, -1, 0, 1, 2].filter((column) => row < 3 || column % 2 === 0).map((column) =>
    hexagon(136 + column * 43, 200 + (row + Math.abs(column % 2) / 2) * 50, 26, { fill: "none", stroke: "#8eeaff", "stroke-opacity": 0.16, "stroke-width": 1.5 }))),
  tag("rect", { x: 13, y: 13, width: 246, height: 374, rx: 10, fill: "none", stroke: GOLD[1], "stroke-width": 2 }),
  mirrored(sparkle(32, 32, 12, GOLD[0]), sparkle(32, 368, 12, GOLD[0])),
  disc(136, 200, 120, { fill: radial([["#8eeaff", 0.55], ["#8eeaff", 0]]) }),
  hexagon(136, 200, 80, { fill: down(...SLATE), stroke: down(...GOLD), "stroke-width": 6 }),
  icon("crystal-growth", 136, 198, 100, down("#dff8ff", "#3f9be0")));

// Gems carry a number. Each has its own outline, so that none is known by its hue alone.
const GEMS = {
  quorin: ["M32 3L57 17V47L32 61L7 47V17Z", "#7fd4ff", "#14599c"],
  changed: ["M32 3L57 17V47L32 61L7 47V17Z", "#c99bf5", "#4b2385"],
  power: ["M32 2L40 9L53 11L55 24L62 32L55 40L53 53L40 55L32 62L24 55L11 53L9 40L2 32L9 24L11 11L24 9Z", "#6a748c", "#1a2030"],
  life: ["M32 61Q3 43 3 23Q3 6 19 6Q28 6 32 12Q36 6 45 6Q61 6 61 23Q61 43 32 61Z", "#d8434a", "#5e0f1c"],
};
for (const [name, [shape, light, dark]] of Object.entries(GEMS))
  picture(`cards/gems/${name}`, 68, 68, tag("g", { transform: "translate(2 2)" },
    line(shape, INK, 6.5), path(shape, { fill: radial([light, dark], 0.5, 0.2, 0.75), stroke: down(...GOLD), "stroke-width": 3 })));

const CURRENCIES = { gold: "two-coins", human: "wheat", green: "pine-tree", blue: "waves", red: "peaks", yellow: "cactus" };
for (const [name, silhouette] of Object.entries(CURRENCIES))
  picture(`cards/gems/${name}`, 56, 32,
    tag("rect", { x: 2, y: 2, width: 52, height: 28, rx: 14, fill: "none", stroke: INK, "stroke-width": 4 }),
    tag("rect", { x: 2, y: 2, width: 52, height: 28, rx: 14, fill: down(...(BODIES[name] ?? BODIES.yellow)), stroke: down(...GOLD), "stroke-width": 1.8 }),
    icon(silhouette, 18, 16, 20, "#fffbe8"));

const RARITIES = {
  common: ["M16 8A8 8 0 1 0 16.01 8Z", ...SILVER],
  rare: ["M16 4L27 16L16 28L5 16Z", "#a8e4ff", "#1c6fd0"],
  epic: ["M16 3L28 12L24 27H8L4 12Z", "#ecc4ff", "#7a2fd0"],
  legendary: ["M16 1L20 11L31 12L23 19L25 30L16 24L7 30L9 19L1 12L12 11Z", "#ffe9a0", "#ee6a14"],
};
for (const [name, [shape, light, dark]] of Object.entries(RARITIES))
  picture(`cards/rarity/${name}`, 36, 36, tag("g", { transform: "translate(2 2)" },
    line(shape, INK, 4.5), path(shape, { fill: down(light, dark), stroke: GOLD[0], "stroke-width": 1.3 })));

const PIPS = {
  deathtouch: ["death-skull", "#3f7a2c"], ranged_attack: ["high-shot", "#8a5a1e"], combat: ["crossed-swords", "#9a3030"],
  production: ["sunrise", "#a8761a"], activate: ["cog", "#3c6a8c"], charge: ["fast-forward-button", "#a84e1c"],
  super_charge: ["sprint", "#b02c1c"], auto_harvest: ["sickle", "#2a72a8"], jump: ["jump-across", "#268070"],
  flourish: ["sprout", "#3f8f47"], haste: ["power-lightning", "#a8861a"], conquest: ["flying-flag", "#7a3a8c"],
  convoke: ["ringing-bell", "#54489c"], gift: ["present", "#a03c74"], last_words: ["tombstone", "#4a5064"],
  quorin: ["crystal-growth", "#1c6fd0"], summoning_sickness: ["night-sleep", "#39406e"],
};
for (const [name, [silhouette, colour]] of Object.entries(PIPS))
  picture(`cards/abilities/${name}`, 48, 48,
    disc(24, 24, 23.5, { fill: INK }), disc(24, 24, 21, { fill: down(colour, SLATE[1]), stroke: down(...GOLD), "stroke-width": 2.5 }),
    icon(silhouette, 24, 24, 29, "#ffffff"));

const SHIELD = "M90 4Q126 20 172 16Q182 140 90 196Q-2 140 8 16Q54 20 90 4Z";
picture("cards/abilities/taunt", 180, 200,
  path(SHIELD, { fill: down("#aab4c8", "#4b566e"), stroke: INK, "stroke-width": 7 }), line(SHIELD, down(...SILVER), 3.5),
  [[22, 31], [158, 31], [90, 180]].map(([x, y]) => disc(x, y, 4.5, { fill: GOLD[0], stroke: INK })));
picture("cards/abilities/flying", 100, 100,
  icon("feathered-wing", 50, 50, 92, INK, { stroke: INK, "stroke-width": 30, "stroke-linejoin": "round" }),
  icon("feathered-wing", 50, 50, 92, down("#ffffff", "#b9dcf5")));
picture("cards/abilities/aquatic", 120, 48,
  path("M6 20Q18 22 24 8Q32 24 44 20Q54 18 60 4Q66 18 76 20Q88 24 96 8Q102 22 114 20Q96 45 60 45Q24 45 6 20Z", { fill: down("#d5f6ff", "#2a86d8"), stroke: "#0b2a55", "stroke-width": 3 }));
picture("cards/abilities/ripple", 200, 200,
  [[96, 0.35], [80, 0.65]].map(([radius, opacity]) => disc(100, 100, radius, { fill: "none", stroke: "#c8f3ff", "stroke-width": 4, opacity })));
picture("cards/abilities/protector", 200, 200,
  disc(100, 100, 97, { fill: radial([["#fff3c0", 0, 0.55], ["#ffe58a", 0.3, 0.85], ["#fff8d8", 0.8, 1]]), stroke: "#fffbe6", "stroke-width": 3 }),
  line("M34 66Q50 32 88 24", "#ffffff", 7, 0.8), sparkle(160, 42, 16, "#ffffff"));
