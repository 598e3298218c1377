// The pieces of the targeting arrow. All point right.
import { down, picture, tag } from "../lib/svg.mjs";

const LINK = "M10 8H28L48 28L28 48H10L28 28Z";
const KINDS = {
  move: { colours: ["#f0fdff", "#8eeaff", "#2f9bd6"], head: "M94 50L24 10L40 50L24 90Z" },
  attack: { colours: ["#ffe0c9", "#ff7d73", "#c22f36"], head: "M96 50L42 16L47 33L8 10L30 50L8 90L47 67L42 84Z" },
};

const piece = (d, colours) => [
  tag("path", { d, fill: "none", stroke: colours[1], "stroke-width": 12, "stroke-linejoin": "round", opacity: 0.22 }),
  tag("path", { d, fill: down(...colours), stroke: "#080d1a", "stroke-width": 3.5, "stroke-linejoin": "round" }),
];

for (const [kind, { colours, head }] of Object.entries(KINDS)) {
  picture(`match/arrow/${kind}Link`, 56, 56, piece(LINK, colours));
  picture(`match/arrow/${kind}Head`, 100, 100, piece(head, colours));
}
