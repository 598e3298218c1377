// Lights, ornaments and pointers of the interface kit.
import { GOLD, across, down, icon, picture, radial, tag } from "../lib/svg.mjs";

const disc = (fill) => tag("circle", { cx: 64, cy: 64, r: 64, fill });
picture("ui/glow", 128, 128, disc(radial([["#fff", 0.9, 0], ["#fff", 0.55, 0.4], ["#fff", 0.16, 0.72], ["#fff", 0, 1]])));
// Laid over a flat disc, it makes it round.
picture("ui/dome", 128, 128,
  disc(radial([["#000", 0, 0], ["#000", 0.06, 0.5], ["#000", 0.5, 1]], 0.5, 0.38, 0.66)),
  disc(radial([["#fff", 0.26], ["#fff", 0]], 0.5, 0.26, 0.46)));

picture("ui/rule", 400, 2, tag("rect", { width: 400, height: 2, fill: across([GOLD[1], 0], GOLD[0], [GOLD[1], 0]) }));
picture("ui/stud", 26, 18, tag("path", { d: "M1 9L13 1L25 9L13 17Z", fill: down(...GOLD) }),
  tag("path", { d: "M8 9L13 5.5L18 9L13 12.5Z", fill: "#1d5266" }));
picture("ui/corner", 56, 56,
  tag("path", { d: "M2 54V18Q2 2 18 2H54M10 36V22M22 10H36", fill: "none", stroke: "#d9ab52", "stroke-width": 2, "stroke-linecap": "round" }),
  tag("path", { d: "M9 9L19 12L22 22L12 19Z", fill: down(...GOLD) }));

picture("ui/ring", 128, 128, [0, 120, 240].map((angle) => tag("g", { transform: `rotate(${angle} 64 64)` },
  tag("path", { d: "M64 5A59 59 0 0 1 122 54", fill: "none", stroke: down([GOLD[1], 0], GOLD[0]), "stroke-width": 3, "stroke-linecap": "round" }),
  tag("circle", { cx: 122, cy: 54, r: 3.5, fill: "#8eeaff" }))));
picture("ui/wayfarer", 128, 128, disc(radial(["#2f79b5", "#10294a"], 0.5, 0.4, 0.6)),
  icon("cowled", 66, 66, 84, "#06101e", { opacity: 0.5 }), icon("cowled", 64, 63, 84, down("#f2fbff", "#9fd4f5")));

const pointer = (colours, size = 1) => tag("g", { transform: `scale(${size})` },
  tag("path", { d: "M3 3L54 26L33 33L26 54Z", fill: down(...colours), stroke: "#141b2e", "stroke-width": 4, "stroke-linejoin": "round" }),
  tag("path", { d: "M8 8L31.5 31.5L26 48Z", fill: "#000", opacity: 0.22 }));
picture("cursors/normal", 64, 64, pointer(["#fff4c8", "#d99a34"]));
picture("cursors/pressed", 64, 64, pointer(["#e8b854", "#b07c2a"], 0.88));
picture("cursors/highlight", 64, 64, pointer(["#e6fbff", "#4fc3f0"]));
picture("cursors/cancel", 64, 64, pointer(["#ffc1b8", "#d9483f"], 0.88),
  tag("circle", { cx: 48, cy: 48, r: 14, fill: "#6e1f26", stroke: "#141b2e", "stroke-width": 3 }),
  tag("path", { d: "M42 42L54 54M54 42L42 54", stroke: "#fff", "stroke-width": 4, "stroke-linecap": "round" }));
