// Private mode in one engine (TANDREL_ENGINE: chromium, firefox or webkit) at a phone's size,
// against the program without a window started with --private (TANDREL_HEADLESS): the QR
// code's address lets a browser in and the page does all it does; a browser without the cookie
// gets the code page and comes in with the code, also without script; a device the PC forgot
// falls back to the code page without a script error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { killProgram, makeHome, startHeadless, waitFor } from "../support/program.mjs";
import { WIDTH, openEngine } from "./engines.mjs";

const ENGINE = process.env.TANDREL_ENGINE;
const PROGRAM = process.env.TANDREL_HEADLESS;
assert.ok(PROGRAM, "TANDREL_HEADLESS must name the program without a window");

const { home, data } = makeHome(`tandrel-private-${ENGINE}-`);
const files = fs.mkdtempSync(path.join(os.tmpdir(), `tandrel-private-${ENGINE}-files-`));
const browsers = [];
let server, paired;

async function open(options) {
  const browser = await openEngine(ENGINE, options);
  browsers.push(browser);
  return browser;
}

const where = (browser) => browser.run(() => location.pathname + location.search);

// The newest code the program printed that is not `used`.
async function codeOtherThan(used) {
  const CODE = /^Code for a phone that types the address: (\d{3}) (\d{3})$/;
  return waitFor(() => {
    const printed = server.lines.map((line) => line.match(CODE)).filter(Boolean).pop();
    const code = printed && printed[1] + printed[2];
    return code !== used && code;
  }, "a new code from the program", 10000);
}

async function enterCode(browser, code) {
  await browser.run((typed) => { document.getElementById("code").value = typed; }, code);
  await browser.clickAndLoad("button[type=submit]");
}

async function reportSays(browser, expected) {
  await waitFor(async () => (await browser.run(() => document.getElementById("report").textContent)) === expected,
                `the report "${expected}"`, 20000);
}

before(async () => {
  fs.mkdirSync(path.join(data, "shared"), { recursive: true });
  fs.writeFileSync(path.join(data, "shared", "from pc é.pdf"), "%PDF-1.4 shared bytes");
  server = await startHeadless(PROGRAM, data, ["--private"]);
});

after(async () => {
  for (const browser of browsers) await browser.close().catch(() => {});
  await killProgram(server);
  fs.rmSync(home, { recursive: true, force: true });
  fs.rmSync(files, { recursive: true, force: true });
});

let usedCode = "";

test("a browser without the cookie gets the code page, and the code lets it in", async () => {
  const first = await open();
  await first.open("/phone");
  assert.equal(await where(first), "/pair");
  assert.equal(await first.run(() => document.getElementById("code-title").textContent),
               "Enter the code shown on the PC");
  assert.ok(await first.run(() => document.documentElement.scrollWidth) <= WIDTH);

  usedCode = await codeOtherThan("");
  await enterCode(first, usedCode);
  assert.equal(await where(first), "/phone");
  await waitFor(() => first.run(() => document.getElementById("shared-count").textContent === "1 file"),
                "the page's lists");
  assert.deepEqual(first.errors, []);
  paired = first;
});

test("the QR code's address lets another browser in, and leaves the address bar", async () => {
  // The QR picture as the paired page gets it, read as a phone's camera would.
  const png = await paired.run(async () => {
    const bytes = new Uint8Array(await (await fetch("/qr")).arrayBuffer());
    let text = "";
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
  const picture = path.join(files, "qr.png");
  fs.writeFileSync(picture, Buffer.from(png, "base64"));
  const scanned = execFileSync("zbarimg", ["--raw", "-q", picture], { encoding: "utf8" }).trim();
  const { pathname } = new URL(scanned);
  assert.match(pathname, /^\/pair\/[A-Z2-7]{26}$/);

  const phone = await open();
  await phone.open(pathname);
  await waitFor(async () => (await where(phone)) === "/phone", "the page after pairing");
  assert.ok(!(await phone.run(() => location.href)).includes(pathname.slice(6)), "no token in the address");
  await waitFor(() => phone.run(() => document.getElementById("shared-count").textContent === "1 file"),
                "the page's lists");
  assert.ok(await phone.run(() => document.documentElement.scrollWidth) <= WIDTH);

  // A download, two files up (resumable uploads, as the page sends every file), and a text.
  const shared = await phone.run(async () => {
    const link = document.querySelector("#shared-list a");
    return (await (await fetch(link.getAttribute("href"))).text());
  });
  assert.equal(shared, "%PDF-1.4 shared bytes");

  const photo = crypto.randomBytes(200000);
  const note = path.join(files, "note é.txt");
  const image = path.join(files, "photo.jpg");
  fs.writeFileSync(note, "a note\n");
  fs.writeFileSync(image, photo);
  await phone.pick([note, image]);
  await reportSays(phone, "Sent 2 files: note é.txt, photo.jpg");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "photo.jpg")), photo);
  // The list above the text box grows by the two files: the tap waits for it, or it may land
  // where the button was.
  await waitFor(() => phone.run(() => document.querySelectorAll("#received-list .name").length === 2),
                "the two files in the received list");

  await phone.run(() => { document.getElementById("text-input").value = "from the paired phone"; });
  await phone.click("#text-send");
  const texts = await waitFor(() => {
    const folder = path.join(data, "texts");
    const saved = fs.existsSync(folder)
      ? fs.readdirSync(folder).filter((name) => name.endsWith(".json"))
        .map((name) => JSON.parse(fs.readFileSync(path.join(folder, name), "utf8")))
      : [];
    return saved.length === 1 && saved;
  }, "the text on the PC");
  assert.equal(texts[0].text, "from the paired phone");
  assert.notEqual(texts[0].device, "", "the text names the device");
  assert.deepEqual(phone.errors, []);
});

test("without script, the code page says a wrong code and takes the right one", async () => {
  const plain = await open({ script: false });
  await plain.open("/phone");
  assert.equal(await where(plain), "/pair");
  const code = await codeOtherThan(usedCode);
  await enterCode(plain, code === "000000" ? "111111" : "000000");
  assert.equal(await where(plain), "/pair?m=wrong");
  assert.equal(await plain.run(() => document.getElementById("code-message").textContent),
               "That is not the code on the PC. Check it and try again.");
  await enterCode(plain, code);
  assert.equal(await where(plain), "/phone");
  assert.ok(await plain.run(() => document.querySelector('#shared-list a[href^="/download/shared/"]') !== null));
});

test("a device the PC no longer knows falls back to the code page without a script error", async () => {
  // As "Remove all" in the window does; the program without a window has no list to show.
  await killProgram(server);
  fs.rmSync(path.join(data, "devices.json"));
  server = await startHeadless(PROGRAM, data, []);
  await waitFor(async () => (await where(paired)) === "/pair", "the code page", 15000);
  assert.equal(await paired.run(() => document.getElementById("code-title").textContent),
               "Enter the code shown on the PC");
  assert.deepEqual(paired.errors, []);
});
