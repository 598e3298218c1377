// Pieces for composing pictures. Qt draws SVG Tiny: no clip paths, masks, filters or patterns, and no text here.
import { readFileSync } from "node:fs";
import { write } from "./output.mjs";

export const GOLD = ["#fbe7a6", "#b07c2a"];
export const SLATE = ["#222d46", "#141b2e"];
export const SEA = ["#1d5266", "#080d1a"];

let icons;
let gradients = [];

function gradient(kind, geometry, colours) {
  const stops = colours.map((stop, index) => {
    const [colour, opacity = 1, offset = index / (colours.length - 1)] = [stop].flat();
    return `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${opacity}"/>`;
  });
  const id = `g${gradients.length}`;
  gradients.push(`<${kind} id="${id}" ${geometry}>${stops.join("")}</${kind}>`);
  return `url(#${id})`;
}

/** Paints for the picture that is written next. A stop is a colour or [colour, opacity, offset]. */
export const down = (...colours) => gradient("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', colours);
export const across = (...colours) => gradient("linearGradient", 'x1="0" y1="0" x2="1" y2="0"', colours);
export const radial = (colours, x = 0.5, y = 0.5, radius = 0.5) =>
  gradient("radialGradient", `cx="${x}" cy="${y}" r="${radius}"`, colours);

/** Any element: tag("circle", { cx: 5, cy: 5, r: 4, "stroke-width": 2 }). */
export function tag(name, attributes, ...children) {
  const text = Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`);
  return `<${name}${text.join("")}>${children.flat(Infinity).join("")}</${name}>`;
}

/** A silhouette of the game-icons set, centred on (x, y). */
export function icon(name, x, y, size, fill, attributes = {}) {
  icons ??= JSON.parse(readFileSync(process.env.QUORIN_ICONS)).icons;
  if (!icons[name]) throw new Error(`No silhouette is named ${name}`);
  const transform = `translate(${x - size / 2} ${y - size / 2}) scale(${size / 512})`;
  return tag("g", { transform, ...attributes }, icons[name].body.replaceAll("currentColor", fill));
}

/** A hexagon with corners at its left and right. */
export function hexagon(x, y, radius, attributes, squash = 1) {
  const points = [0, 1, 2, 3, 4, 5].map((corner) => {
    const angle = (corner * Math.PI) / 3;
    return `${(x + radius * Math.cos(angle)).toFixed(1)},${(y + radius * squash * Math.sin(angle)).toFixed(1)}`;
  });
  return tag("polygon", { points: points.join(" "), "stroke-linejoin": "round", ...attributes });
}

/** Numbers in [0, 1) that are the same at every build. */
export function seeded(seed) {
  let state = (Math.imul(seed + 1, 2654435761) >>> 0) % 2147483647 || 1;
  return () => (state = (state * 48271) % 2147483647) / 2147483647;
}

export function picture(name, width, height, ...children) {
  const root = { xmlns: "http://www.w3.org/2000/svg", width, height, viewBox: `0 0 ${width} ${height}` };
  write(`${name}.svg`, tag("svg", root, tag("defs", {}, gradients), children));
  gradients = [];
}
