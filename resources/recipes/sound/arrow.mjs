// The targeting arrow: drawn, held and let go.
import { harp, run, thump, whoosh } from "../lib/instruments.mjs";
import { RATE, TAU, effect, samples } from "../lib/synth.mjs";

effect("match/arrowIntro", [[0, whoosh(400, 2200, 0.25), 0.7], ...run(harp, "D5 A5", 0.08, { seconds: 0 })], { peak: 0.45 });
effect("match/arrowOutro", [[0, whoosh(2600, 500, 0.22)], ...run(harp, "A5 D6", 0.04, { seconds: 0, level: 0.5 })], { peak: 0.5 });
