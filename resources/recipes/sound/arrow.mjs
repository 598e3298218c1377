// The targeting arrow: drawn, held and let go.
import { harp, run, whoosh } from "../lib/instruments.mjs";
import { Mix, RATE, TAU, effect, samples } from "../lib/synth.mjs";

effect("match/arrowIntro", [[0, whoosh(400, 2200, 0.25), 0.7], ...run(harp, "D5 A5", 0.08, { seconds: 0 })], { peak: 0.45 });
effect("match/arrowOutro", [[0, whoosh(2600, 500, 0.22)], ...run(harp, "A5 D6", 0.04, { seconds: 0, level: 0.5 })], { peak: 0.5 });

// Whole numbers of cycles, so that the hum joins its own start.
const hum = Float32Array.from({ length: samples(2) }, (_, index) => {
  const phase = (TAU * index) / RATE;
  return (Math.sin(147 * phase) + 0.6 * Math.sin(220 * phase) + 0.25 * Math.sin(441 * phase)) * (0.8 + 0.2 * Math.sin(2 * phase));
});
new Mix(2, { loops: true }).add(0, hum).save("match/arrowLoop", { peak: 0.1 });
