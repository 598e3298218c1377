// The illustration, token and mini picture of every card. Column 12 of the card table names its silhouette;
// its colour chooses the landscape, and its id the hour, the lie of the land and the light.
import { readFileSync } from "node:fs";
import { across, down, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const WIDTH = 496;
const HEIGHT = 400;
const round = (number) => Math.round(number * 10) / 10;
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
const polygon = (points, attributes) => tag("polygon", { points: points.flat().map(round).join(" "), ...attributes });
const disc = (x, y, radius, fill, attributes) => tag("circle", { cx: round(x), cy: round(y), r: round(radius), fill, ...attributes });

function mix(from, to, amount) {
  const channel = (colour, index) => parseInt(colour.substr(1 + 2 * index, 2), 16);
  const blend = (index) => Math.round(channel(from, index) * (1 - amount) + channel(to, index) * amount);
  return `#${times(3, (index) => blend(index).toString(16).padStart(2, "0")).join("")}`;
}

// A skyline is the height of the land above its base line, as a function of x.
const wave = (chance, length, height) => {
  const [a, b] = [chance() * 7, chance() * 7];
  return (x) => height * (Math.sin(x / length + a) + 0.4 * Math.sin((2.3 * x) / length + b));
};
const ridge = (chance, length, height) => {
  const [a, b] = [chance() * 500, chance() * 500];
  const tooth = (x) => Math.abs((x % 2) - 1);
  return (x) => height * (tooth((x + a) / length) + 0.35 * tooth(((x + b) * 2.7) / length));
};
const swell = (chance, length, height) => {
  const shift = chance() * 7;
  return (x) => height * (1 - Math.abs(Math.sin(x / length + shift)));
};

// What grows on the land, standing on (x, y).
const pine = (x, y, size, fill) => times(4, (tier) => {
  const [half, base] = [size * (0.27 - tier * 0.05), y - size * tier * 0.2];
  return polygon([[x - half, base], [x, base - size * 0.42], [x + half, base]], { fill });
});
const blades = (x, y, size, fill) => times(5, (blade) => {
  const [lean, top] = [(blade - 2) * size * 0.14, y - size * (0.62 - Math.abs(blade - 2) * 0.1)];
  return tag("path", { fill, d: `M${[x - 4, y, "Q", x, top + size * 0.2, x + lean, top, "Q", x + 5, top + size * 0.3, x + 5, y].map((v) => (v === "Q" ? v : round(v))).join(" ")}Z` });
});
const spire = (x, y, size, fill) =>
  polygon([[-0.2, 0], [-0.13, -0.4], [-0.06, -0.33], [0.02, -0.72], [0.1, -0.3], [0.15, -0.37], [0.22, 0]].map(([a, b]) => [x + a * size, y + b * size]), { fill });
const cactus = (x, y, size, fill) => tag("path", {
  d: "M0 0V-62M0 -22H-10Q-17 -22 -17 -29V-42M0 -30H10Q17 -30 17 -37V-52", fill: "none", stroke: fill, "stroke-width": 9,
  "stroke-linecap": "round", transform: `translate(${round(x)} ${round(y)}) scale(${round(size / 10) / 10})`,
});
const poplar = (x, y, size, fill) => [
  tag("ellipse", { cx: round(x), cy: round(y - size * 0.36), rx: round(size * 0.12), ry: round(size * 0.3), fill }),
  tag("rect", { x: round(x - 1.5), y: round(y - size * 0.2), width: 3, height: round(size * 0.2), fill }),
];

// Each hour is [zenith, horizon, light]; each coat is the top and the foot of the silhouette.
const LANDS = {
  human: {
    dark: "#1f1710", skyline: (chance) => wave(chance, 80, 14), far: poplar, near: blades,
    hours: [["#2c4468", "#e3b36a", "#fff0c0"], ["#3b2f4d", "#d58f5c", "#ffdca8"], ["#33566e", "#cdbf85", "#fffbe0"]],
    coats: [["#fffdf2", "#dcbf7c"], ["#ffffff", "#aebdd2"], ["#fff3d6", "#dd9f5e"]],
  },
  green: {
    dark: "#06170f", skyline: (chance) => wave(chance, 70, 16), far: pine, near: pine,
    hours: [["#0c3326", "#6fb85a", "#eaffb0"], ["#0a2733", "#3aa583", "#c4ffe4"], ["#1c3a1a", "#b3bb52", "#fff7b8"]],
    coats: [["#fbffe8", "#93d96c"], ["#fffbe2", "#d6b866"], ["#f2fff8", "#74d9ae"]],
  },
  blue: {
    dark: "#04122a", skyline: (chance) => swell(chance, 26, 17), near: blades,
    hours: [["#0a2252", "#3f97dd", "#d5f4ff"], ["#07304a", "#35b3bd", "#d2fff8"], ["#1a1c56", "#6f86e2", "#e6e4ff"]],
    coats: [["#ffffff", "#7cc4f7"], ["#f4fffd", "#6fe0d6"], ["#fff8fd", "#aeb0f7"]],
  },
  red: {
    dark: "#1a0609", skyline: (chance) => ridge(chance, 85, 62), near: spire,
    hours: [["#3a0c16", "#e05a30", "#ffd58a"], ["#2a0e2a", "#cc4048", "#ffbfa0"], ["#40150c", "#ea8434", "#ffeaa8"]],
    coats: [["#fff6dc", "#ff9450"], ["#fff1ea", "#f58672"], ["#fffbd0", "#ffbb45"]],
  },
  yellow: {
    dark: "#281305", skyline: (chance) => wave(chance, 62, 19), far: cactus, near: cactus,
    hours: [["#7a3c12", "#f5bb48", "#fff6c8"], ["#44244a", "#f0a03e", "#ffe9b0"], ["#1f4a58", "#f0c25c", "#fffbdc"]],
    coats: [["#fffef0", "#ffd05a"], ["#fffaf0", "#f2b570"], ["#ffffff", "#f3dc96"]],
  },
  pandora: {
    dark: "#0e0722", skyline: (chance) => ridge(chance, 60, 34), far: spire, near: spire,
    hours: [["#1c0f48", "#9a56d6", "#f5dcff"], ["#101552", "#c055b4", "#ffe0f4"]],
    coats: [["#ffffff", "#d0a4ff"], ["#fffbe8", "#f2b5e2"]],
  },
};

function style(card) {
  const [first, last] = [LANDS[card.colours[0]], LANDS[card.colours.at(-1)]];
  const hour = (land) => land.hours[card.id % land.hours.length];
  const [, horizon, light] = hour(last);
  const coat = last.coats[Math.floor(card.id / 2) % last.coats.length];
  return { ...last, near: first.near, dark: first.dark, zenith: hour(first)[0], horizon, light, coat };
}

function rays(x, y, count, length, turn, colour, opacity) {
  const tip = (angle) => [x + length * Math.cos(angle), y + length * Math.sin(angle)];
  return times(count, (ray) => {
    const angle = turn + (ray * 2 * Math.PI) / count;
    return polygon([[x, y], tip(angle), tip(angle + 2.4 / count)], { fill: colour, opacity });
  });
}

function subject(card, look, x, y, size) {
  const outline = { stroke: look.dark, "stroke-width": 24, "stroke-linejoin": "round" };
  return [
    icon(card.silhouette, x + size * 0.02, y + size * 0.035, size, look.dark, { opacity: 0.45 }),
    icon(card.silhouette, x, y, size, look.dark, outline),
    icon(card.silhouette, x, y, size, down(look.coat[0], [mix(...look.coat, 0.45), 1, 0.45], look.coat[1])),
  ];
}

function landscape(look, chance) {
  return [[262, 0.3, 62], [308, 0.56, 92], [362, 0.82, 0]].map(([base, depth, growth]) => {
    const skyline = look.skyline(chance);
    const top = (x) => base - skyline(x) * (1.25 - depth * 0.8);
    const colour = mix(mix(look.horizon, look.zenith, depth), look.dark, depth * 0.85);
    const crest = times(WIDTH / 4 + 1, (step) => [step * 4, top(step * 4)]);
    const plants = look.far && growth ? times(look.far === pine ? 13 : 4, () => chance() * WIDTH) : [];
    return [
      plants.map((x) => look.far(x, top(x) + 8, growth * (0.6 + chance() * 0.6), colour)),
      polygon([...crest, [WIDTH, HEIGHT], [0, HEIGHT]], { fill: down(colour, mix(colour, look.horizon, 0.4 * (1 - depth))) }),
      tag("polyline", { points: crest.flat().map(round).join(" "), fill: "none", stroke: look.light, "stroke-width": 1.6, opacity: 0.3 - depth * 0.15 }),
    ];
  });
}

// An event is a moment rather than a place: a burst of light in a ring of signs.
function sigil(look, chance, x, y) {
  const ring = (radius, attributes) => disc(x, y, radius, "none", { stroke: look.light, opacity: 0.5, ...attributes });
  return [
    rays(x, y, 18, 420, chance(), look.light, 0.11),
    ring(158, { "stroke-width": 2.5 }), ring(180, { "stroke-width": 1.5 }),
    ring(169, { "stroke-width": 9, "stroke-dasharray": `3 9 ${8 + Math.floor(chance() * 16)} 9`, opacity: 0.35 }),
  ];
}

function scene(card, look) {
  const chance = seeded(card.id * 977);
  const [sunX, sunY] = [card.id % 2 ? 380 + chance() * 60 : 110 + chance() * 40, 70 + chance() * 70];
  const isMoment = ["event", "fate", "artifact", "orb"].includes(card.type);
  const glow = (x, y, radius, strength) => disc(x, y, radius, radial([[look.light, strength], [look.light, strength * 0.3, 0.5], [look.light, 0]]));
  const clouds = times(5, () => tag("ellipse", {
    cx: round(chance() * WIDTH), cy: round(40 + chance() * 170), rx: round(70 + chance() * 70), ry: round(8 + chance() * 9),
    fill: radial([[look.light, 0.3], [look.light, 0]]),
  }));
  return [
    tag("rect", { width: WIDTH, height: HEIGHT, fill: down(look.zenith, [look.horizon, 1, 0.68], look.horizon) }),
    times(26, () => disc(chance() * WIDTH, chance() * 150, 0.6 + chance() * 1.2, "#ffffff", { opacity: round(0.2 + chance() * 0.5) })),
    isMoment ? [] : [rays(sunX, sunY, 11, 640, chance(), look.light, 0.07), glow(sunX, sunY, 150, 0.75), disc(sunX, sunY, 20 + chance() * 14, look.light), clouds],
    landscape(look, chance),
    isMoment ? [tag("rect", { width: WIDTH, height: HEIGHT, fill: look.zenith, opacity: 0.55 }), sigil(look, chance, WIDTH / 2, 204)] : [],
    card.rarity === "legendary" ? rays(WIDTH / 2, 204, 24, 400, 0, "#ffe9a8", 0.16) : [],
    glow(WIDTH / 2, 204, 215, isMoment ? 0.8 : 0.45),
    [14, 62, 438, 484].map((x) => look.near(x + chance() * 16 - 8, HEIGHT + 6, 130 + chance() * 110, look.dark)),
    times(14, () => glow(chance() * WIDTH, 120 + chance() * 260, 4 + chance() * 7, 1)),
    tag("rect", { width: WIDTH, height: HEIGHT, fill: radial([[look.dark, 0, 0.6], [look.dark, 0.6, 1]], 0.5, 0.48, 0.74) }),
  ];
}

function paint(card) {
  const name = String(card.id).padStart(3, "0");
  const look = style(card);
  picture(name, WIDTH, HEIGHT, scene(card, look), subject(card, look, WIDTH / 2, 206, 288));

  picture(`${name}_token`, 256, 256,
    disc(128, 128, 128, radial([look.horizon, [mix(look.horizon, look.zenith, 0.65), 1, 0.6], look.zenith], 0.5, 0.45, 0.55)),
    rays(128, 128, 14, 126, card.id, look.light, 0.09),
    tag("path", { d: "M14 186Q70 164 128 182T242 186A128 128 0 0 1 14 186Z", fill: look.dark, opacity: 0.6 }),
    subject(card, look, 128, 122, 172));

  picture(`${name}_minicard`, 480, 64,
    tag("g", { transform: "translate(0 -226)" }, scene(card, look)),
    subject(card, look, 362, 40, 112),
    tag("rect", { width: 480, height: 64, fill: across([look.dark, 0.92], [look.dark, 0.72, 0.6], [look.dark, 0.4, 0.8], [look.dark, 0.3]) }));
}

const COST_COLUMNS = { green: 7, blue: 6, red: 8, yellow: 9 };
for (const line of readFileSync(new URL("../../sorbel_shortened.txt", import.meta.url), "utf8").split("\n")) {
  const columns = line.split(";");
  if (!columns[2]) continue;
  const colours = Object.keys(COST_COLUMNS).filter((colour) => columns[COST_COLUMNS[colour]]);
  paint({ id: Number(columns[0]), colours: colours.length ? colours : [columns[1]], type: columns[3], silhouette: columns[12], rarity: columns[16] });
}

// For a card that has no picture of its own.
const unknown = { id: 415, colours: ["pandora"], type: "event", silhouette: "uncertainty" };
picture("415", WIDTH, HEIGHT, scene(unknown, style(unknown)), subject(unknown, style(unknown), WIDTH / 2, 206, 240));
