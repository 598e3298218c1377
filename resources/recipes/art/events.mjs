// The community events' scenery: the moon egg in its two halves, its nest, the reef it rests on and its glow.
import { down, picture, radial, seeded, tag } from "../lib/svg.mjs";

const CRACK = "L150,115 L128,132 L106,112 L85,130 L64,112 L42,132 L20,115";
const SHELL = ["#fbf8ff", "#d6cff0", "#8f86bd"];
const chance = seeded(28);
const speckles = (top, bottom) => Array.from({ length: 9 }, () => {
  const r = 5 + chance() * 10;
  return tag("ellipse", { cx: 28 + chance() * 114, cy: top + chance() * (bottom - top), rx: r, ry: r * 0.8, fill: "#6fb0d8", opacity: 0.35 + chance() * 0.4 });
});

picture("events/egg_top", 170, 220,
  tag("path", { d: `M0,130 C0,80 32,0 85,0 C138,0 170,80 170,130 ${CRACK} Z`, fill: down(...SHELL), stroke: "#6a6199", "stroke-width": 3 }),
  speckles(30, 95),
  tag("ellipse", { cx: 58, cy: 48, rx: 16, ry: 28, fill: "#ffffff", opacity: 0.45, transform: "rotate(-20 58 48)" }));

picture("events/egg_bottom", 170, 220,
  tag("path", { d: `M0,130 ${CRACK.split(" ").reverse().join(" ")} L170,130 C170,185 133,220 85,220 C37,220 0,185 0,130 Z`,
    fill: down(SHELL[1], SHELL[2]), stroke: "#6a6199", "stroke-width": 3 }),
  speckles(145, 195));

picture("events/moon_glow", 600, 600,
  tag("circle", { cx: 300, cy: 300, r: 300, fill: radial([["#fbe7a6", 0.32], ["#fbe7a6", 0.12, 0.45], ["#fbe7a6", 0]]) }));

picture("events/reef", 760, 210,
  tag("path", { d: "M0,210 L30,150 L70,138 L96,96 L150,84 L190,52 L260,44 L300,22 L380,30 L430,12 L500,40 L560,46 L610,82 L660,92 L700,140 L740,156 L760,210 Z", fill: down("#2e465c", "#101c2a"), stroke: "#3d5a72", "stroke-width": 3, "stroke-linejoin": "round" }),
  tag("path", { d: "M120,120 L200,96 L280,104 M420,60 L500,78 L580,96 M300,150 L380,130 L470,148", fill: "none", stroke: "#4b6c86", "stroke-width": 4, "stroke-linecap": "round", opacity: 0.6 }));

const strands = Array.from({ length: 14 }, (_, index) => {
  const colours = ["#5a6b32", "#6d7d3a", "#4c5a2a", "#7a8a44", "#839445"];
  const tilt = -9 + chance() * 18;
  return tag("ellipse", { cx: 190 + (chance() - 0.5) * 24, cy: 64 + (chance() - 0.5) * 14, rx: 150 + chance() * 30, ry: 38 + chance() * 14,
    fill: "none", stroke: colours[index % colours.length], "stroke-width": 7 + chance() * 5, transform: `rotate(${tilt.toFixed(1)} 190 64)` });
});
picture("events/nest", 380, 130,
  tag("ellipse", { cx: 190, cy: 70, rx: 150, ry: 36, fill: "#1c2410" }), strands);
