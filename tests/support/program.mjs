// The real program, started as a user would with its home folder in a temporary folder.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";

// A port that nothing listens on now, on any address, so that these tests run beside each
// other. It is drawn below the range the system hands out for port 0 and for outgoing
// connections, so that no other test's socket takes it before the program binds it.
export async function freePort() {
  for (let attempt = 0; attempt < 200; ++attempt) {
    const port = 20000 + Math.floor(Math.random() * 12000);
    const server = net.createServer();
    const listening = await new Promise((resolve) => {
      server.once("error", () => resolve(false));
      server.listen(port, "0.0.0.0", () => resolve(true));
    });
    if (listening) {
      await new Promise((resolve) => server.close(resolve));
      return port;
    }
  }
  throw new Error("no free port below the system's own range");
}

export const PORT = await freePort();
export const BASE = `http://127.0.0.1:${PORT}`;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` until it gives a true value, which it returns; throws after `timeoutMs`.
export async function waitFor(check, what, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      const value = await check();
      if (value) return value;
    } catch { /* not yet */ }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// A fresh home folder and the data folder the program makes in it.
export function makeHome(prefix) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  return { home, data: path.join(home, "Documents", "Tandrel Free") };
}

// Starts the program named by TANDREL_PROGRAM on PORT with `home` and waits until it serves.
export async function startProgram(home) {
  const program = process.env.TANDREL_PROGRAM;
  assert.ok(program, "TANDREL_PROGRAM must name the program");
  // Another program on the port would be tested in this one's place.
  const taken = await fetch(`${BASE}/`).then(() => true, () => false);
  assert.equal(taken, false, `port ${PORT} is already in use`);
  const child = spawn(program, ["--port", String(PORT)], { env: { ...process.env, HOME: home, QT_QPA_PLATFORM: "offscreen" }, stdio: "inherit" });
  await waitFor(async () => (await fetch(`${BASE}/`)).ok, "the program to serve");
  return child;
}

// Ends the program at once, as a crash or a power cut would, and waits until the port is free.
export async function killProgram(child) {
  if (!child || child.exitCode !== null) return;
  const exited = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGKILL");
  await exited;
}

// Waits until the program has ended by itself.
export async function programEnded(child, timeoutMs = 15000) {
  await waitFor(() => child.exitCode !== null || child.signalCode !== null, "the program to end", timeoutMs);
}

// Starts `program` (the program without a window) on PORT with the data folder `data` and
// `args`, keeping what it prints; waits until it serves. `printed(pattern)` waits for a line
// that matches and gives its match.
export async function startHeadless(program, data, args = []) {
  const child = spawn(program, ["--port", String(PORT), "--data", data, ...args], { stdio: ["ignore", "pipe", "inherit"] });
  const lines = [];
  let rest = "";
  child.stdout.setEncoding("utf8");
  child.stdout.on("data", (chunk) => {
    const parts = (rest + chunk).split("\n");
    rest = parts.pop();
    lines.push(...parts);
  });
  child.printed = (pattern, from = 0) =>
    waitFor(() => lines.slice(from).map((line) => line.match(pattern)).find(Boolean), `a line like ${pattern}`);
  child.lines = lines;
  await waitFor(async () => (await fetch(`${BASE}/`)).ok, "the program to serve");
  return child;
}

// Every file below `root` by its path there ("Day 1/b.jpg"), with the SHA-256 of its bytes;
// folders that hold nothing as "name/".
export function treeOf(root) {
  const tree = {};
  const walk = (folder, prefix) => {
    const entries = fs.readdirSync(folder, { withFileTypes: true });
    if (prefix && entries.length === 0) tree[prefix] = "folder";
    for (const entry of entries) {
      const full = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(full, `${prefix}${entry.name}/`);
      else tree[prefix + entry.name] = crypto.createHash("sha256").update(fs.readFileSync(full)).digest("hex");
    }
  };
  walk(root, "");
  return tree;
}

// A folder to pick, as phones' folder pickers give one: files at three depths, a non-ASCII
// name and an empty file. Returns its path.
export function makeFolderToPick(parent, name) {
  const root = path.join(parent, name);
  fs.mkdirSync(path.join(root, "Day 1", "Evening"), { recursive: true });
  fs.writeFileSync(path.join(root, "a.txt"), "first\n");
  fs.writeFileSync(path.join(root, "Day 1", "b é.bin"), crypto.randomBytes(300000));
  fs.writeFileSync(path.join(root, "Day 1", "Evening", "c.txt"), "");
  return root;
}
