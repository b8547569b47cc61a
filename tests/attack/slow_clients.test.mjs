// Attacks the real program on loopback as a hostile device on the same network would: with
// slowhttptest (slow headers, slow body, slow read, 1000 connections each from one address),
// with slow headers from 50 addresses at once, and with large texts posted without pause.
// Meanwhile a phone, at an address of its own, fetches the file list (once a second, ten times
// a second under the texts) and moves 64 MiB each way. Every loop here is bounded in count and
// time and talks to loopback only.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import path from "node:path";
import { after, before, test } from "node:test";
import { PORT, killProgram, makeHome, sleep, startProgram } from "../support/program.mjs";

const ATTACK_SECONDS = 20;
const TRANSFER_BYTES = 64 << 20;
const { home, data } = makeHome("tandrel-attack-");
const bigFile = crypto.randomBytes(TRANSFER_BYTES);
const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
let program;
const figures = [];

before(async () => {
  fs.mkdirSync(path.join(data, "shared"), { recursive: true });
  fs.writeFileSync(path.join(data, "shared", "big.bin"), bigFile);
  program = await startProgram(home);
});

after(async () => {
  await killProgram(program);
  fs.rmSync(home, { recursive: true, force: true });
  console.log("\nWhat the phone saw while under attack:");
  for (const f of figures) console.log(`  ${f}`);
});

// One GET of /api/files from the phone's address; its time in ms, or null past 1 s.
function probe() {
  const start = Date.now();
  return new Promise((resolve) => {
    const request = http.get({ host: "127.0.0.1", port: PORT, path: "/api/files", localAddress: "127.0.0.2", agent: false,
                               timeout: 1000 }, (response) => {
      response.resume();
      response.on("end", () => resolve(response.statusCode === 200 && Date.now() - start <= 1000 ? Date.now() - start : null));
      response.on("error", () => resolve(null));
    });
    request.on("timeout", () => { request.destroy(); resolve(null); });
    request.on("error", () => resolve(null));
  });
}

// Probes once a second until `done` settles; the times of the answers (null for a miss).
async function probeWhile(done) {
  const times = [];
  let over = false;
  done.finally(() => { over = true; });
  while (!over) {
    const next = sleep(1000);
    times.push(await probe());
    await next;
  }
  return times;
}

// The phone's 64 MiB download of big.bin, compared byte for byte.
function download() {
  return new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port: PORT, path: "/download/shared/big.bin", localAddress: "127.0.0.3", agent: false },
      (response) => {
        const hash = crypto.createHash("sha256");
        response.on("data", (piece) => hash.update(piece));
        response.on("end", () => resolve(response.statusCode === 200 && hash.digest("hex") === sha256(bigFile)));
        response.on("error", reject);
      }).on("error", reject);
  });
}

// The phone's 64 MiB form upload, compared with what the PC stored.
function upload(name) {
  const boundary = "AttackTestBoundary";
  const head = Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="files"; filename="${name}"\r\n` +
                           "Content-Type: application/octet-stream\r\n\r\n");
  const tail = Buffer.from(`\r\n--${boundary}--\r\n`);
  return new Promise((resolve, reject) => {
    const request = http.request({ host: "127.0.0.1", port: PORT, path: "/upload/iphone-to-pc", method: "POST",
                                   localAddress: "127.0.0.4", agent: false, headers: {
      "Content-Type": `multipart/form-data; boundary=${boundary}`,
      "Content-Length": head.length + bigFile.length + tail.length } }, (response) => {
      let body = "";
      response.on("data", (piece) => { body += piece; });
      response.on("end", () => {
        if (response.statusCode !== 200) return resolve(false);
        const saved = JSON.parse(body).saved[0];
        resolve(sha256(fs.readFileSync(path.join(data, "received", saved))) === sha256(bigFile));
      });
    });
    request.on("error", reject);
    request.write(head);
    request.write(bigFile);
    request.end(tail);
  });
}

function slowhttptest(args) {
  return new Promise((resolve, reject) => {
    const child = spawn("slowhttptest", [...args, "-l", String(ATTACK_SECONDS)], { stdio: "ignore" });
    child.on("error", reject);
    child.on("exit", resolve);
  });
}

// Slow headers from 127.0.2.1 … 127.0.2.50, 40 connections each, each sending a header line
// every 5 s and opened again a second after the server closes it.
async function slowHeadersFromManyAddresses() {
  const open = new Set();
  let stopping = false;
  const connect = (address) => {
    if (stopping) return;
    const socket = net.connect({ host: "127.0.0.1", port: PORT, localAddress: address });
    open.add(socket);
    socket.on("connect", () => socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    socket.on("error", () => {});
    socket.on("close", () => {
      open.delete(socket);
      if (!stopping) setTimeout(() => connect(address), 1000);
    });
  };
  for (let a = 1; a <= 50; a++) {
    for (let i = 0; i < 40; i++) connect(`127.0.2.${a}`);
    await sleep(100);
  }
  const drip = setInterval(() => { for (const socket of open) socket.write("X-a: b\r\n"); }, 5000);
  await sleep((ATTACK_SECONDS - 5) * 1000);
  stopping = true;
  clearInterval(drip);
  for (const socket of open) socket.destroy();
}

// 16 connections from one address post texts of 60 KB as fast as the PC answers them, for
// 10 s; how many it took.
async function textFlood() {
  const body = JSON.stringify({ text: "t".repeat(60000) });
  const agent = new http.Agent({ keepAlive: true, maxSockets: 16 });
  let stopping = false;
  let posted = 0;
  const post = () => new Promise((resolve) => {
    const request = http.request({ host: "127.0.0.1", port: PORT, path: "/api/texts", method: "POST",
                                   localAddress: "127.0.0.5", agent, headers: {
      "Content-Type": "application/json", "Content-Length": Buffer.byteLength(body) } }, (response) => {
      if (response.statusCode === 201) posted++;
      response.resume();
      response.on("end", resolve);
      response.on("error", resolve);
    });
    request.on("error", resolve);
    request.end(body);
  });
  const poster = async () => { while (!stopping) await post(); };
  const posters = Array.from({ length: 16 }, poster);
  await sleep(10000);
  stopping = true;
  await Promise.all(posters);
  agent.destroy();
  return posted;
}

// Runs `attack`; the phone's transfers start once it has ramped up. Passes when 99 % of the
// probes were answered within a second and both transfers arrived whole.
async function underAttack(name, attack) {
  const running = attack();
  const probes = probeWhile(running);
  await sleep(5000);
  const [downloaded, uploaded] = await Promise.all([download(), upload(`${name}.bin`)]);
  await running;
  const times = await probes;
  const answered = times.filter((t) => t !== null);
  const slowest = answered.length ? Math.max(...answered) : "-";
  figures.push(`${name}: ${answered.length} of ${times.length}, slowest ${slowest} ms`);
  assert.ok(downloaded, "the 64 MiB download arrived whole");
  assert.ok(uploaded, "the 64 MiB upload was stored whole");
  assert.ok(times.length >= ATTACK_SECONDS - 5, `only ${times.length} probes`);
  assert.ok(answered.length >= 0.99 * times.length, `${answered.length} of ${times.length} probes answered in time`);
}

const URL = `http://127.0.0.1:${PORT}`;

test("slow headers (slowloris), 1000 connections from one address", () =>
  underAttack("slow headers", () => slowhttptest(["-H", "-c", "1000", "-r", "400", "-i", "5", "-u", `${URL}/`])));

test("slow body on the settings, 1000 connections from one address", () =>
  underAttack("slow body", () => slowhttptest(["-B", "-c", "1000", "-r", "400", "-i", "5", "-s", "4096",
                                               "-u", `${URL}/api/settings`])));

test("slow read of a large download, 1000 connections from one address", () =>
  underAttack("slow read", () => slowhttptest(["-X", "-c", "1000", "-r", "400", "-w", "512", "-y", "1024", "-n", "5",
                                               "-z", "32", "-k", "3", "-u", `${URL}/download/shared/big.bin`])));

test("slow headers from 50 addresses, 40 connections each", () =>
  underAttack("50 addresses", slowHeadersFromManyAddresses));

test("texts of 60 KB posted without pause on 16 connections from one address", async () => {
  const flood = textFlood();
  let over = false;
  flood.finally(() => { over = true; });
  // The phone lists ten times a second meanwhile.
  const times = [];
  while (!over) {
    const next = sleep(100);
    times.push(await probe());
    await next;
  }
  const posted = await flood;
  const answered = times.filter((t) => t !== null).sort((a, b) => a - b);
  const median = answered[Math.floor(answered.length / 2)];
  const slowest = answered.at(-1);
  figures.push(`texts: ${posted} posted; ${answered.length} of ${times.length} lists, median ${median} ms, slowest ${slowest} ms`);
  assert.ok(posted >= 20, `only ${posted} texts were taken`);
  assert.equal(answered.length, times.length, "every list answered within 1 s");
  assert.ok(median < 20, `the list's median answer took ${median} ms`);
  assert.ok(slowest < 200, `the slowest list took ${slowest} ms`);
});
