// Resumable uploads from the real tus-js-client (npm) to the real program over loopback.
// Run by CTest with TANDREL_PROGRAM (the executable) set.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import * as tus from "tus-js-client";
import { BASE, killProgram, makeHome, startProgram, waitFor } from "../support/program.mjs";

const { home, data } = makeHome("tandrel-tus-");
const ENDPOINT = `${BASE}/api/uploads`;
let program;

before(async () => { program = await startProgram(home); });
after(async () => {
  await killProgram(program);
  fs.rmSync(home, { recursive: true, force: true });
});

// Runs an upload to its end; resolves with it, rejects with its error.
function send(bytes, filename, options = {}) {
  return new Promise((resolve, reject) => {
    const upload = new tus.Upload(bytes, {
      endpoint: ENDPOINT, metadata: { filename, filetype: "video/mp4" }, retryDelays: [0, 200, 500, 1000, 2000],
      ...options, onSuccess: () => resolve(upload), onError: reject,
    });
    upload.start();
  });
}

// Starts an upload and aborts it once the program has taken `fraction` of the bytes; resolves
// with its URL. Sent in pieces, so that loopback's speed cannot outrun the abort.
function sendPart(bytes, filename, fraction) {
  return new Promise((resolve, reject) => {
    const upload = new tus.Upload(bytes, {
      endpoint: ENDPOINT, metadata: { filename }, retryDelays: null, chunkSize: 1 << 20,
      onChunkComplete: (chunk, accepted, total) => {
        if (accepted >= total * fraction) upload.abort().then(() => resolve(upload.url), reject);
      },
      onSuccess: () => reject(new Error("the upload finished before it was aborted")),
      onError: reject,
    });
    upload.start();
  });
}

// The offset the program reports once it has noticed the cut-off request.
async function settledOffset(url) {
  let last = -1;
  return waitFor(async () => {
    const reply = await fetch(url, { method: "HEAD", headers: { "Tus-Resumable": "1.0.0" } });
    const offset = Number(reply.headers.get("Upload-Offset"));
    const settled = offset === last && offset > 0;
    last = offset;
    return settled && offset;
  }, "the offset to settle");
}

const received = (name) => fs.readFileSync(path.join(data, "received", name));

test("a whole upload is stored under its name with identical bytes", async () => {
  const bytes = crypto.randomBytes(5 << 20);
  await send(bytes, "whole é.mp4");
  assert.deepEqual(received("whole é.mp4"), bytes);
});

test("an upload aborted half-way is finished by a new client from its URL", async () => {
  const bytes = crypto.randomBytes(64 << 20);
  const url = await sendPart(bytes, "resumed.mp4", 0.5);
  const offset = await settledOffset(url);
  assert.ok(offset > 0 && offset < bytes.length, `kept ${offset} of ${bytes.length} bytes`);
  assert.equal(fs.existsSync(path.join(data, "received", "resumed.mp4")), false, "nothing shows before the end");

  const resumed = await send(bytes, "resumed.mp4", { uploadUrl: url });
  assert.equal(resumed.url, url);
  assert.deepEqual(received("resumed.mp4"), bytes);
});

test("an upload survives the program's end and goes on after a new start", async () => {
  const bytes = crypto.randomBytes(32 << 20);
  const url = await sendPart(bytes, "restart.mp4", 0.4);
  await settledOffset(url);
  await killProgram(program);
  program = await startProgram(home);

  await send(bytes, "restart.mp4", { uploadUrl: url });
  assert.deepEqual(received("restart.mp4"), bytes);
});

test("termination removes an unfinished upload", async () => {
  const url = await sendPart(crypto.randomBytes(16 << 20), "dropped.mp4", 0.3);
  await settledOffset(url);
  await tus.Upload.terminate(url, { retryDelays: [0, 200, 500] });
  const head = await fetch(url, { method: "HEAD", headers: { "Tus-Resumable": "1.0.0" } });
  assert.equal(head.status, 404);
  assert.equal(fs.existsSync(path.join(data, "received", "dropped.mp4")), false);
  const left = fs.readdirSync(path.join(data, ".resumable")).filter((name) => name.endsWith(".part"));
  assert.deepEqual(left, [], "no bytes are left behind");
});
