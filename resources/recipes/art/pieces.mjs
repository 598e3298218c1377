// Tokens and orbs. The local side's are smooth and golden, the rival's violet and spiked.
import { around, circle, ellipse, line, polygon } from "../lib/scenery.mjs";
import { down, icon, picture, radial, tag } from "../lib/svg.mjs";

const SIDES = {
  white: { metal: ["#fff3c4", "#e8b854", "#9a6820"], edge: "#3a2508", glass: ["#c9f1ff", "#3f9be0", "#143f86"], emblem: "sun" },
  black: { metal: ["#e6ccff", "#9a62d4", "#4b2477"], edge: "#1c0b33", glass: ["#f3cfff", "#9a4fd0", "#351163"], emblem: "moon" },
};
const piece = (name, ...shapes) => picture(`board/${name}`, 180, 180, tag("g", { transform: "translate(90 90)" }, shapes));
const polar = (angle, radius) => [radius * Math.sin(angle), -radius * Math.cos(angle)];
const ring = (radius, stroke, width, attributes) => circle(0, 0, radius, { fill: "none", stroke, "stroke-width": width, ...attributes });
const spikes = (count, inner, outer, paint) =>
  around(count, (angle) => polygon([polar(angle - 0.17, inner), polar(angle, outer), polar(angle + 0.17, inner)], paint));
const disc = (y, r) => `M${-r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
/** An outline with the hole through which the token's face shows. */
const framing = (outline, paint) => tag("path", { d: outline + disc(0, 53), "fill-rule": "evenodd", "stroke-linejoin": "round", ...paint });
const KEEP = [[-60, 58], [-60, -64], [-38, -64], [-38, -54], [-13, -54], [-13, -66], [13, -66], [13, -54], [38, -54], [38, -64], [60, -64], [60, 58]];

for (const [owner, { metal, edge, glass, emblem }] of Object.entries(SIDES)) {
  const paint = () => ({ fill: down(...metal), stroke: edge, "stroke-width": 2 });
  const isRival = owner === "black";
  const side = { fill: metal[2], stroke: edge, "stroke-width": 2 };
  const bodies = {
    creature: () => [framing(disc(6, 62), side), isRival ? spikes(12, 58, 76, paint()) : [], framing(disc(0, 62), paint())],
    structure: () => [
      isRival ? [-1, 1].map((way) => [-38, -8].map((y) => polygon([[way * 58, y - 11], [way * 76, y], [way * 58, y + 11]], paint()))) : [],
      framing(`M${KEEP.map(([x, y]) => [x, y + 6]).join("L")}Z`, side), framing(`M${KEEP.join("L")}Z`, paint()),
      line("M-60 -36h22M38 -36h22M-60 36h22M38 36h22M-46 -36v-14M46 -36v-14M-46 36v22M46 36v22", edge, 1.4, { opacity: 0.45 })],
  };
  const crown = () => [polygon([[-24, -56], [-31, -80], [-14, -70], [0, -87], [14, -70], [31, -80], [24, -56], [0, -60]], paint()),
    circle(0, -69, 4.5, { fill: "#ff6a3d", stroke: edge })];
  for (const [kind, body] of Object.entries(bodies))
    for (const isLegendary of [false, true])
      piece(`${kind}${isLegendary ? "_legendary" : ""}_${owner}`, body(), isLegendary ? crown() : [],
        ring(58, "#ffffff", 1.2, { opacity: 0.45 }), ring(53.5, edge, 2.5));

  const step = (y, radius, height) => [ellipse(0, y + height, radius, radius * 0.42, { fill: "#232c45" }),
    tag("rect", { x: -radius, y, width: radius * 2, height, fill: "#232c45" }),
    ellipse(0, y, radius, radius * 0.42, { fill: down("#7886a8", "#4a5675"), stroke: metal[1], "stroke-width": 2.5 })];
  piece(`stele_${owner}`, ellipse(0, 16, 87, 39, { fill: "#06101e", "fill-opacity": 0.4, stroke: "#bfe9ff", "stroke-opacity": 0.35, "stroke-width": 3 }),
    step(2, 78, 11), step(-8, 56, 9));
  piece(`orb_frame_${owner}`, isRival ? spikes(8, 60, 84, paint()) : around(16, (angle) => circle(...polar(angle, 65), 6, paint())),
    circle(0, 0, 65, paint()), circle(0, 0, 57, { fill: "#0b1424", stroke: edge, "stroke-width": 2 }));
  piece(`orb_light_${owner}`, circle(0, 0, 56, { fill: radial(glass, 0.42, 0.36, 0.7) }), icon(emblem, 0, -4, 70, "#ffffff", { opacity: 0.5 }));
}

piece("token_gilding", ring(54, "#fff7d6", 4), ring(54, "#e8a430", 4, { "stroke-dasharray": "5 5" }),
  [-0.8, 0.8, 0].map((angle) => {
    const [x, y] = polar(angle, 56);
    return polygon(around(8, (turn, index) => polar(turn, index % 2 ? 3.5 : 12)).map(([dx, dy]) => [x + dx, y + dy]), { fill: "#fffbe8" });
  }));
piece("token_flash", circle(0, 0, 80, { fill: radial([["#ffffff", 1, 0], ["#ffffff", 1, 0.76], ["#ffffff", 0, 1]]) }));
piece("token_glow", circle(0, 0, 90, { fill: radial([["#8eeaff", 1, 0], ["#8eeaff", 1, 0.76], ["#8eeaff", 0, 1]]) }));
piece("token_choice", ring(70, "#07304a", 11, { opacity: 0.6 }), ring(70, "#8eeaff", 7), ring(70, "#ffffff", 2),
  around(4, (angle) => polygon([[-0.15, 88], [0.15, 88], [0, 68]].map(([turn, radius]) => polar(angle + Math.PI / 4 + turn, radius)),
    { fill: "#dffaff", stroke: "#07304a", "stroke-width": 2 })));

piece("orb_glass", circle(0, 0, 56, { fill: radial([["#ffffff", 0, 0], ["#ffffff", 0, 0.78], ["#ffffff", 0.35, 1]]) }),
  ellipse(-15, -33, 26, 14, { fill: down(["#ffffff", 0.8], ["#ffffff", 0.05]), transform: "rotate(-12)" }));
piece("orb_broken", polygon([[-55, 10], [-40, -12], [-30, 16], [-14, 2], [-2, 28], [16, 6], [28, 20], [46, -24], [55, 10], [40, 40], [0, 56], [-40, 40]],
  { fill: "#cfeaff", "fill-opacity": 0.4, stroke: "#eaf8ff", "stroke-width": 2 }),
  line("M-30 16l4 18l-8 8M-2 28l4 26M28 20l-6 16l8 10M-36 -42l14 14l16 -4l6 -22", "#eaf8ff", 1.6));
