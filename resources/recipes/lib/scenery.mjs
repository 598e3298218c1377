// Small things that stand on lands and shores, lit from the left. (x, y) is where each meets the ground.
import { down, radial, tag } from "./svg.mjs";

export const polygon = (points, attributes) =>
  tag("polygon", { points: points.map((point) => point.map((value) => value.toFixed(1))).join(" "), "stroke-linejoin": "round", ...attributes });
export const ellipse = (cx, cy, rx, ry, attributes) => tag("ellipse", { cx, cy, rx, ry, ...attributes });
export const circle = (cx, cy, r, attributes) => tag("circle", { cx, cy, r, ...attributes });
export const line = (d, stroke, width, attributes) =>
  tag("path", { d, fill: "none", stroke, "stroke-width": width, "stroke-linecap": "round", "stroke-linejoin": "round", ...attributes });
export const haze = (cx, cy, rx, ry, colour, opacity) => ellipse(cx, cy, rx, ry, { fill: radial([[colour, opacity], [colour, 0]]) });
export const around = (count, make) => Array.from({ length: count }, (_, index) => make((index / count) * 2 * Math.PI, index));

/** Draws shapes given for a thing 100 high at the origin. */
const stand = (x, y, height, ...shapes) => tag("g", { transform: `translate(${x} ${y}) scale(${height / 100})` }, shapes);
const shadow = (width) => ellipse(width * 0.2, 1, width, width * 0.3, { fill: "#06101e", opacity: 0.25 });

export function pine(x, y, height, [light, dark] = ["#3fa158", "#1d6440"]) {
  const tiers = [[-12, 34, 48], [-36, 27, 42], [-60, 19, 40]].map(([base, half, rise]) => [
    polygon([[-half, base], [0, base - rise], [half, base], [0, base + 7]], { fill: dark }),
    polygon([[-half, base], [0, base - rise], [2, base + 7]], { fill: light })]);
  return stand(x, y, height, shadow(32), line("M0 0V-14", "#4d3320", 9), tiers);
}

export function peak(x, y, height, [light, dark, cap] = ["#d9775a", "#8a3833", "#ffeadb"]) {
  return stand(x, y, height, shadow(66),
    polygon([[-64, 0], [-34, -48], [-24, -52], [0, -100], [24, -58], [36, -52], [64, 0], [8, 13]], { fill: dark }),
    polygon([[-64, 0], [-34, -48], [-24, -52], [0, -100], [-3, -62], [12, -34], [8, 13]], { fill: light }),
    polygon([[0, -100], [-17, -66], [-8, -71], [-3, -58], [6, -69], [19, -66]], { fill: cap }),
    polygon([[0, -100], [-3, -58], [6, -69], [19, -66]], { fill: dark, opacity: 0.3 }));
}

export function rock(x, y, height, [light, dark] = ["#a9b1bd", "#646d80"]) {
  return stand(x, y, height, shadow(80),
    polygon([[-75, 0], [-55, -70], [-5, -100], [55, -72], [80, 0], [10, 18]], { fill: dark }),
    polygon([[-75, 0], [-55, -70], [-5, -100], [22, -55], [10, 18]], { fill: light }));
}

export function crystal(x, y, height, tilt, [light, dark] = ["#c9f4ff", "#3f9be0"]) {
  return stand(x, y, height, tag("g", { transform: `rotate(${tilt})` },
    polygon([[-11, 0], [-17, -72], [0, -100], [17, -72], [11, 0], [0, 5]], { fill: down(dark, "#1d4f9c"), stroke: "#123567", "stroke-width": 2 }),
    polygon([[-11, 0], [-17, -72], [0, -100], [2, -68], [0, 5]], { fill: down(light, dark) }),
    polygon([[0, -100], [17, -72], [2, -68]], { fill: "#ffffff", opacity: 0.7 })));
}

export function cactus(x, y, height) {
  const arms = "M0 -6V-90M0 -36H-16Q-25 -36 -25 -46V-64M0 -50H16Q25 -50 25 -60V-76";
  return stand(x, y, height, shadow(28), line(arms, "#2f6b3c", 18), line(arms, "#66ac55", 8, { transform: "translate(-3 -1)" }));
}

export const tuft = (x, y, height, colour) =>
  stand(x, y, height, line("M-12 0Q-18 -40 -46 -66M0 0Q2 -50 -4 -100M12 0Q20 -40 44 -72", colour, 15));

/** Stalks with a head each: wheat or reeds. */
export function stalks(x, y, height, stem, head) {
  return stand(x, y, height, shadow(26), [-20, 0, 18].map((tilt) => tag("g", { transform: `rotate(${tilt})` },
    line("M0 0V-70", stem, 5), ellipse(0, -78, 8, 22, { fill: head, stroke: stem, "stroke-width": 3 }))));
}

export const ripple = (x, y, width, colour, opacity = 0.7) =>
  line(`M${x - width} ${y}q${width / 2} ${width / 3} ${width} 0q${width / 2} ${width / 3} ${width} 0`, colour, Math.max(1.6, width / 9), { opacity });
