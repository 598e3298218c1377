// The building blocks of every sound. A sound is a Float32Array of mono samples, and the same on every build.
import { write } from "./output.mjs";

export const RATE = 32000;
export const TAU = Math.PI * 2;
export const samples = (seconds) => Math.round(seconds * RATE);

/** Repeatable numbers from 0 to 1. */
export function random(seed) {
  return () => (seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}

/** The MIDI number of a name such as "C4", "F#3" or "Bb5". */
export function note(name) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(name);
  return "C D EF G A B".indexOf(letter) + { "#": 1, b: -1, "": 0 }[accidental] + 12 * (Number(octave) + 1);
}

export const hertz = (pitch) => 440 * 2 ** (((typeof pitch === "string" ? note(pitch) : pitch) - 69) / 12);

/** Fades a sound in and out, in place. */
export function envelope(sound, attack, release) {
  const ease = (x) => x * x * (3 - 2 * x);
  const [rise, fall] = [attack, release].map((seconds) => Math.min(samples(seconds), sound.length));
  for (let i = 0; i < rise; i++) sound[i] *= ease(i / rise);
  for (let i = 0; i < fall; i++) sound[sound.length - 1 - i] *= ease(i / fall);
  return sound;
}

/** Lets a sound die away over its length, in place. */
export function decay(sound, attack = 0.002) {
  const step = Math.exp(-5.5 / sound.length);
  for (let i = 0, level = 1; i < sound.length; i++, level *= step) sound[i] *= level;
  return envelope(sound, attack, 0.01);
}

/** Something struck or plucked. Each partial is [frequency ratio, level, seconds to fade to a third]. */
export function struck(frequency, seconds, partials) {
  const sound = new Float32Array(samples(seconds));
  for (const [ratio, level, life] of partials) {
    const angle = (TAU * frequency * ratio) / RATE;
    if (angle > 2.8) continue;
    const damping = Math.exp(-1 / (life * RATE));
    const [a, b] = [2 * damping * Math.cos(angle), damping * damping];
    const end = Math.min(sound.length, samples(life * 9));
    for (let i = 1, older = 0, value = level * Math.sin(angle); i < end; i++) {
      sound[i] += value;
      const next = a * value - b * older;
      older = value;
      value = next;
    }
  }
  return envelope(sound, 0.002, seconds / 4);
}

/** Something bowed or blown, from the levels of its harmonics. Each detuning adds a player. */
export function sustained(frequency, seconds, harmonics, { detunings = [1], vibrato = 0 } = {}) {
  const SIZE = 4096;
  const cycle = new Float32Array(SIZE);
  harmonics.slice(0, Math.floor((RATE * 0.4) / frequency)).forEach((level, index) => {
    for (let i = 0; i < SIZE; i++) cycle[i] += level * Math.sin((TAU * (index + 1) * i) / SIZE + index * index);
  });
  const sound = new Float32Array(samples(seconds));
  detunings.forEach((detuning, player) => {
    let [phase, step] = [player * 1531, 0];
    for (let i = 0; i < sound.length; i++) {
      if (i % 64 === 0) {
        const time = i / RATE;
        const waver = vibrato * Math.min(1, time / 0.5) * Math.sin(TAU * (4.9 + player * 0.37) * time);
        step = (frequency * detuning * (1 + waver) * SIZE) / RATE;
      }
      phase += step;
      if (phase >= SIZE) phase -= SIZE;
      sound[i] += cycle[phase | 0] / detunings.length;
    }
  });
  return sound;
}

/** A sine that glides from one frequency to another. */
export function glide(from, to, seconds) {
  const sound = new Float32Array(samples(seconds));
  const step = (to / from) ** (1 / sound.length);
  for (let i = 0, phase = 0, frequency = from; i < sound.length; i++, frequency *= step)
    sound[i] = Math.sin((phase += (TAU * frequency) / RATE));
  return sound;
}

/** A band of noise whose centre glides from one frequency to another; a narrow one whistles. */
export function noise(from, to, seconds, { width = 1, seed = 1 } = {}) {
  const sound = new Float32Array(samples(seconds));
  const next = random(seed);
  const step = (to / from) ** (1 / sound.length);
  let [low, band, soft, tuning] = [0, 0, 0, (TAU * from) / RATE];
  for (let i = 0; i < sound.length; i++, tuning *= step) {
    const held = Math.min(tuning, 0.9);
    low += held * band;
    band += held * (next() * 2 - 1 - low - width * band);
    sound[i] = soft += held * (band * Math.sqrt((2 * width) / held) - soft);
  }
  return sound;
}

/** The reverberation of a hall, as one ear hears it. */
function reverberate(input, seconds, spread) {
  const output = new Float32Array(input.length);
  for (const length of [1117, 1277, 1423, 1559, 1697, 1871]) {
    const line = new Float32Array(length + spread);
    const feedback = 0.001 ** (line.length / RATE / seconds);
    // The tiny offset keeps a fading tail out of the slow denormal range.
    for (let i = 0, at = 0, dull = 0; i < input.length; i++, at = at + 1 === line.length ? 0 : at + 1) {
      output[i] += line[at] / 6;
      dull += 0.55 * (line[at] - dull);
      line[at] = input[i] + dull * feedback + 1e-12;
    }
  }
  for (const length of [401, 317, 163]) {
    const line = new Float32Array(length + spread);
    for (let i = 0, at = 0; i < output.length; i++, at = at + 1 === line.length ? 0 : at + 1) {
      const delayed = line[at];
      line[at] = output[i] + delayed * 0.6;
      output[i] = delayed - line[at] * 0.6;
    }
  }
  return output;
}

function wav(channels, gain) {
  const data = new Int16Array(channels[0].length * channels.length);
  channels.forEach((channel, side) => {
    for (let i = 0; i < channel.length; i++) data[i * channels.length + side] = Math.round(channel[i] * gain * 32767);
  });
  const header = Buffer.from("RIFF....WAVEfmt ....................data....");
  const block = channels.length * 2;
  const fields = { 4: 36 + data.byteLength, 16: 16, 20: 1 + (channels.length << 16), 24: RATE, 28: RATE * block,
    32: block + (16 << 16), 40: data.byteLength };
  for (const [offset, value] of Object.entries(fields)) header.writeUInt32LE(value, Number(offset));
  return Buffer.concat([header, Buffer.from(data.buffer)]);
}

/** A stereo clip that sounds are placed in. In a loop, whatever rings past the end is heard at the start. */
export class Mix {
  constructor(seconds, { loops = false } = {}) {
    this.length = samples(seconds);
    this.loops = loops;
    this.sides = [0, 1].map(() => new Float32Array(this.length + (loops ? samples(10) : 0)));
  }

  /** `pan` runs from -1 (left) to 1. */
  add(time, sound, level = 1, pan = 0) {
    const start = samples(time);
    this.sides.forEach((side, index) => {
      const gain = level * Math.sqrt((1 + (index ? pan : -pan)) / 2);
      const count = Math.min(sound.length, side.length - start);
      for (let i = 0; i < count; i++) side[start + i] += sound[i] * gain;
    });
    return this;
  }

  /** Writes "sounds/NAME", with `wet` of a hall that rings for `hall` seconds, scaled to reach `peak`. */
  save(name, { peak = 0.9, wet = 0.3, hall = 1.2 } = {}) {
    const channels = this.sides.map((side, index) => {
      const echo = reverberate(side, hall, index * 29);
      const channel = new Float32Array(this.length);
      for (let i = 0; i < side.length; i++) channel[i % this.length] += side[i] + echo[i] * wet;
      return this.loops ? channel : envelope(channel, 0, Math.min(1, this.length / RATE / 5));
    });
    let loudest = 0;
    for (const channel of channels) for (let i = 0; i < channel.length; i++) loudest = Math.max(loudest, Math.abs(channel[i]));
    if (!(loudest > 1e-6 && loudest < Infinity)) throw new Error(`${name} is silent or out of range`);
    write(`sounds/${name}.wav`, wav(channels, peak / loudest));
  }
}

/** Writes a short effect from its layers, each [start, sound, level, pan]. The options are those of `Mix.save`. */
export function effect(name, layers, { hall = 0.6, ...options } = {}) {
  const mix = new Mix(Math.max(...layers.map(([time, sound]) => time + sound.length / RATE)) + hall / 2);
  for (const layer of layers) mix.add(...layer);
  mix.save(name, { hall, ...options });
}
