// The three doors of the play menu.
import { GOLD, down, icon, picture, radial, seeded, tag } from "../lib/svg.mjs";

const chance = seeded(11);
for (const [name, subject, company, light, dark] of [
  ["solo", "tied-scroll", "castle", "#2fa08c", "#082026"],
  ["battle", "crossed-swords", "knight-banner", "#2f86c8", "#0a1630"],
  ["riridud", "magic-portal", "card-draw", "#9660c8", "#1a0e30"],
]) {
  const motes = Array.from({ length: 40 }, () =>
    tag("circle", { cx: 20 + chance() * 400, cy: 20 + chance() * 360, r: 0.8 + chance() * 1.8, fill: "#fff", opacity: 0.15 + chance() * 0.5 }));
  picture(`play/${name}`, 440, 600,
    tag("rect", { width: 440, height: 600, rx: 16, fill: radial([light, dark], 0.5, 0.38, 0.75) }), motes,
    icon(company, 220, 420, 300, dark, { opacity: 0.55 }),
    icon(subject, 224, 246, 250, "#06101e", { opacity: 0.55 }),
    icon(subject, 220, 240, 250, down("#ffffff", GOLD[0], GOLD[1])));
}
