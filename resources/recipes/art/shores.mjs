// The coasts on either side of the board, one pair for each shore, and the waves between them.
import { crystal, ellipse, haze, line, peak, pine, polygon, ripple, rock, tuft } from "../lib/scenery.mjs";
import { down, picture, seeded, tag } from "../lib/svg.mjs";

const lighthouse = (x, y) => [haze(x, y - 112, 80, 70, "#ffe9a6", 0.45),
  polygon([[x - 19, y], [x - 12, y - 100], [x + 12, y - 100], [x + 19, y], [x, y + 6]], { fill: "#9fb0c9" }),
  [[-22, 17.4], [-62, 14.6]].map(([top, half]) => polygon([[x - half, y + top], [x - half + 1.3, y + top - 18], [x + half - 1.3, y + top - 18], [x + half, y + top]], { fill: "#8c4444" })),
  polygon([[x + 3, y + 5], [x + 3, y - 100], [x + 12, y - 100], [x + 19, y]], { fill: "#06101e", opacity: 0.35 }),
  tag("rect", { x: x - 9, y: y - 120, width: 18, height: 19, fill: "#fff1bf" }), line(`M${x - 16} ${y - 100}h32`, "#222d46", 5),
  polygon([[x - 15, y - 119], [x, y - 137], [x + 15, y - 119]], { fill: "#222d46" })];

const SHORES = {
  lagoon: { ground: ["#24584f", "#173a3e"], beach: "#6f7f68", cliff: "#101f30", stone: ["#5b6c85", "#303c55"], landmark: lighthouse,
    plant: (x, y, size) => pine(x, y, size, ["#246b55", "#123f3c"]) },
  ember: { ground: ["#4a3038", "#2a1e2e"], beach: "#6b4a44", cliff: "#170f1e", stone: ["#6a4a50", "#382633"],
    landmark: (x, y) => [haze(x, y - 130, 110, 100, "#ff7a3d", 0.5), peak(x, y, 150, ["#6f4244", "#3c232e", "#ffab4d"])],
    plant: (x, y, size) => peak(x, y, size * 0.7, ["#5e3c42", "#33202c", "#c9603a"]) },
  frost: { ground: ["#6784a3", "#3f5878"], beach: "#94b2cc", cliff: "#1b2c4a", stone: ["#9db8d4", "#51698d"],
    landmark: (x, y) => [haze(x, y - 60, 110, 100, "#8eeaff", 0.35), crystal(x - 22, y, 80, -20), crystal(x + 24, y, 92, 18), crystal(x, y + 4, 140, 0)],
    plant: (x, y, size) => pine(x, y, size, ["#8fb0c4", "#3a5d78"]) },
};

/** A closed, rounded outline through the middles of the sides of a polygon. */
function outline(points) {
  const middle = (index) => points[index].map((value, axis) => (value + points[(index + 1) % points.length][axis]) / 2);
  return `M${middle(points.length - 1)}${points.map((point, index) => `Q${point} ${middle(index)}`).join("")}Z`;
}

const [WIDTH, HEIGHT] = [560, 860];
for (const [name, shore] of Object.entries(SHORES))
  for (const [side, seed] of [["left", 11], ["right", 29]]) {
    const chance = seeded(seed);
    const place = (x) => (side === "left" ? x : WIDTH - x);
    const island = (cx, cy, rx, ry, corners) => {
      const reaches = Array.from({ length: corners }, () => 0.82 + chance() * 0.3);
      const d = (grow) => outline(reaches.map((reach, index) => {
        const angle = (index / corners) * 2 * Math.PI;
        return [place(cx + (rx * reach + grow) * Math.cos(angle)), cy + (ry * reach + grow * 0.7) * Math.sin(angle)];
      }));
      const below = (depth) => `translate(0 ${depth})`;
      return [[34, 20].map((grow) => tag("path", { d: d(grow), fill: "#3fa9c4", opacity: 0.07, transform: below(22) })),
        line(d(7), "#bfe9ff", 3, { opacity: 0.3, transform: below(22) }),
        [22, 14, 7].map((depth) => tag("path", { d: d(0), fill: shore.cliff, transform: below(depth) })),
        tag("path", { d: d(0), fill: shore.beach }), tag("path", { d: d(-13), fill: down(...shore.ground) })];
    };
    const things = Array.from({ length: 46 }, (_, index) => {
      const [angle, reach] = [chance() * 2 * Math.PI, Math.sqrt(chance())];
      const [x, y] = [place(222 + 132 * reach * Math.cos(angle)), 440 + 225 * reach * Math.sin(angle)];
      const shape = index % 5 === 0 ? rock(x, y, 14 + chance() * 14, shore.stone)
        : index % 5 === 1 ? tuft(x, y, 13, shore.beach) : shore.plant(x, y, 56 + chance() * 50);
      return { y, shape };
    });
    if (side === "right") things.push({ y: 470, shape: shore.landmark(place(350), 420) });
    const reef = [[470, 250, 20], [492, 266, 11], [462, 640, 16], [380, 790, 22]].map(([x, y, size]) =>
      [ellipse(place(x), y + 2, size * 1.3, size * 0.45, { fill: "none", stroke: "#bfe9ff", "stroke-width": 2, opacity: 0.3 }), rock(place(x), y, size, shore.stone)]);
    picture(`board/shore_${name}_${side}`, WIDTH, HEIGHT, island(230, 430, 190, 310, 18), reef,
      things.sort((a, b) => a.y - b.y).map((thing) => thing.shape));
  }

picture("board/wave", 100, 30, ripple(40, 7, 30, "#bfe9ff", 1), ripple(70, 20, 20, "#bfe9ff", 0.6));
