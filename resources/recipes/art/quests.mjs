// The portraits of the campaign's opponents, the covers of its acts, and the common picture of a quest.
import { down, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const SHADOW = "#06101e";
const chance = seeded(23);
const motes = (width, height, count) => Array.from({ length: count }, () =>
  tag("circle", { cx: chance() * width, cy: chance() * height, r: 0.8 + chance() * 1.8, fill: "#fff", opacity: 0.12 + chance() * 0.45 }));

// A figure on the light of its land, with a silhouette of its place behind it.
function portrait(name, subject, place, light, dark) {
  picture(name, 380, 300,
    tag("rect", { width: 380, height: 300, fill: radial([light, dark], 0.5, 0.42, 0.75) }), motes(380, 300, 30),
    icon(place, 300, 190, 210, dark, { opacity: 0.6 }),
    icon(subject, 196, 154, 220, SHADOW, { opacity: 0.55 }),
    icon(subject, 190, 146, 220, down("#ffffff", light)));
}

for (const [character, subject, place, light, dark] of [
  ["brannoc", "wizard-face", "lighthouse", "#5fb0f0", "#0a1a30"],
  ["wenna", "sailboat", "lighthouse", "#8eeaff", "#0a1a30"],
  ["vell", "hood", "pine-tree", "#6cc260", "#0c2416"],
  ["maelis", "wave-crest", "island", "#8eeaff", "#082030"],
  ["iskra", "pirate-captain", "sailboat", "#ec7f62", "#2a0e0e"],
  ["oda", "swamp", "anchor", "#6cc260", "#0e2218"],
  ["ardeon", "heron", "crown", "#d9b8f5", "#1e1030"],
  ["maun", "flame", "campfire", "#ec7f62", "#2e0e0a"],
  ["kelda", "fire-bowl", "hill-fort", "#ffd777", "#2e1a06"],
  ["fennick", "fox-head", "old-lantern", "#f4c04e", "#24180a"],
  ["morvane", "drama-masks", "hooded-figure", "#9fb0c9", "#141b2e"],
  ["hald", "stone-tower", "stone-pile", "#d3c285", "#201c10"],
  ["sedna", "anchor", "wave-crest", "#5fb0f0", "#061428"],
])
  portrait(`quest_${character}`, subject, place, light, dark);
portrait("quest_default", "tied-scroll", "compass", "#2fa08c", "#082026");

// An act's cover fills its whole tile.
for (const [id, subject, place, light, dark] of [
  [10, "swamp", "heron", "#6cc260", "#08160e"],
  [20, "flame", "hill-fort", "#ec7f62", "#1e0806"],
]) {
  picture(`act_cover_${id}`, 380, 540,
    tag("rect", { width: 380, height: 540, fill: radial([light, dark], 0.5, 0.45, 0.8) }), motes(380, 540, 50),
    icon(place, 190, 380, 330, dark, { opacity: 0.7 }),
    icon(subject, 196, 246, 250, SHADOW, { opacity: 0.55 }),
    icon(subject, 190, 238, 250, down("#ffffff", light)));
}
