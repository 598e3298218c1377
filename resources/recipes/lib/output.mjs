import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

/** Writes one packaged file; its resource name is `path` without the extension. */
export function write(path, content) {
  const file = join(process.env.QUORIN_OUTPUT, path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, content);
}
