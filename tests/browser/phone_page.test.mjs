// The phone page in Debian's Chromium, against the real program started as a user would.
// Run by CTest with TANDREL_PROGRAM (the executable) and TANDREL_SCREENSHOT_DIR set.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { holdFirstRequest } from "./held_request.mjs";
import { BASE, killProgram, makeFolderToPick, makeHome, programEnded, sleep, startProgram, treeOf, waitFor } from "../support/program.mjs";

const { home, data } = makeHome("tandrel-browser-");
let server, browser, page;

before(async () => {
  server = await startProgram(home);
  browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage"],
  });
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, acceptDownloads: true,
  });
  page = await context.newPage();
  await page.goto(`${BASE}/phone`);
});

after(async () => {
  await browser?.close();
  await killProgram(server);
  fs.rmSync(home, { recursive: true, force: true });
});

test("uploading two files through the page stores them and reports their names", async () => {
  await page.setInputFiles("#file-input", [
    { name: "note one.txt", mimeType: "text/plain", buffer: Buffer.from("first file\n") },
    { name: "photo.jpg", mimeType: "image/jpeg", buffer: Buffer.alloc(300000, 7) },
  ]);
  await page.waitForSelector("#report.ok", { timeout: 10000 });
  assert.equal(await page.textContent("#report"), "Sent 2 files: note one.txt, photo.jpg");
  assert.equal(fs.readFileSync(path.join(data, "received", "note one.txt"), "utf8"), "first file\n");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "photo.jpg")), Buffer.alloc(300000, 7));
  await page.waitForSelector("#received-list >> text=photo.jpg");
});

test("a slow upload shows its progress, warns before leaving, and can be cancelled", async () => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: 256 * 1024 });
  try {
    await page.setInputFiles("#file-input", { name: "video.mp4", mimeType: "video/mp4", buffer: Buffer.alloc(4 << 20, 1) });
    await page.waitForFunction(() => parseInt(document.getElementById("percent").textContent, 10) >= 5, null,
                               { timeout: 10000 });
    assert.equal(await page.isVisible("#progress"), true);
    assert.match(await page.textContent("#speed"), /\/s$/);
    assert.match(await page.textContent("#eta"), /left$/);
    assert.match(await page.textContent(".hint"), /goes on by itself/);
    const warned = await page.evaluate(() => {
      const event = new Event("beforeunload", { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(warned, true, "leaving is questioned while the upload runs");
    const dir = process.env.TANDREL_SCREENSHOT_DIR || os.tmpdir();
    await page.screenshot({ path: path.join(dir, "phone-page-uploading.png") });

    await page.click("#cancel");
    await page.waitForSelector("#report.bad");
    assert.equal(await page.textContent("#report"), "Upload cancelled. Nothing was saved.");
    assert.equal(await page.isHidden("#progress"), true);
  } finally {
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
  await waitFor(() => !fs.existsSync(path.join(data, "received", "video.mp4")) &&
                      !fs.readdirSync(path.join(data, ".resumable")).some((name) => name.endsWith(".part")),
                "the cancelled upload to leave nothing");
  assert.equal(await page.evaluate(() => localStorage.getItem("tandrel-unfinished-uploads")), "[]");
});

// Slows the page's uploads to `bytesPerSecond`; the network can be cut meanwhile, and
// `release` ends both.
async function throttleUploads(bytesPerSecond) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  const conditions = (offline, throughput) => cdp.send("Network.emulateNetworkConditions",
    { offline, latency: 0, downloadThroughput: -1, uploadThroughput: throughput });
  await conditions(false, bytesPerSecond);
  return {
    setOffline: (offline) => conditions(offline, bytesPerSecond),
    release: async () => {
      await conditions(false, -1);
      await cdp.detach();
    },
  };
}

// A file on disk, so that picking it twice gives the page the same name, size and time.
function fileOnDisk(name, bytes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-pick-"));
  fs.writeFileSync(path.join(folder, name), bytes);
  return path.join(folder, name);
}

const percentAtLeast = (percent) =>
  page.waitForFunction((p) => parseInt(document.getElementById("percent").textContent, 10) >= p, percent, { timeout: 15000 });

// Chromium lets a request that is under way finish when the network goes: the next one fails.
test("an upload that loses the network goes on when it is back, to identical bytes", async () => {
  const first = crypto.randomBytes(3 << 20), second = crypto.randomBytes(1 << 20);
  const network = await throttleUploads(1 << 20);
  try {
    await page.setInputFiles("#file-input", [fileOnDisk("offline one.bin", first), fileOnDisk("offline two.bin", second)]);
    await percentAtLeast(20);
    await network.setOffline(true);
    await page.waitForSelector("#retry >> text=The phone is offline. The upload goes on when the network is back.",
                               { timeout: 10000 });
    await sleep(1500);
    await network.setOffline(false);
    await page.waitForSelector("#report.ok", { timeout: 30000 });
  } finally {
    await network.release();
  }
  assert.equal(await page.textContent("#report"), "Sent 2 files: offline one.bin, offline two.bin");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "offline one.bin")), first);
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "offline two.bin")), second);
  assert.deepEqual(fs.readdirSync(path.join(data, "received")).filter((name) => name.startsWith("offline")).sort(),
                   ["offline one.bin", "offline two.bin"]);
});

test("after a reload mid-upload, the same file picked again goes on where it stopped", async () => {
  const bytes = crypto.randomBytes(6 << 20);
  const file = fileOnDisk("long video.mp4", bytes);
  const network = await throttleUploads(1 << 20);
  const offsets = [];
  try {
    await page.setInputFiles("#file-input", file);
    await percentAtLeast(40);
    page.once("dialog", (dialog) => dialog.accept());
    await page.reload();
    await page.waitForSelector("#unfinished-list >> text=/long video.mp4 — [1-9][0-9]?% sent/", { timeout: 8000 });
    assert.match(await page.textContent("#unfinished"), /Pick the same files again/);
    // Every state the page shows on the way, however briefly.
    await page.evaluate(() => {
      const state = document.getElementById("upload-state");
      window.statesSeen = [];
      new MutationObserver(() => window.statesSeen.push(state.textContent))
        .observe(state, { childList: true, characterData: true, subtree: true });
    });

    page.on("request", (request) => {
      if (request.method() === "PATCH") offsets.push(Number(request.headers()["upload-offset"]));
    });
    await page.setInputFiles("#file-input", file);
    await page.waitForSelector("#report.ok", { timeout: 30000 });
  } finally {
    await network.release();
  }
  assert.equal(await page.textContent("#report"), "Sent 1 file: long video.mp4");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "long video.mp4")), bytes);
  const sentAgain = bytes.length - offsets[0];
  console.log(`# after the reload the page sent ${sentAgain} of ${bytes.length} bytes`);
  assert.ok(offsets[0] > 0 && sentAgain < bytes.length, `resumed from ${offsets[0]}`);
  const states = await page.evaluate(() => window.statesSeen);
  assert.ok(states.includes(`Resuming at ${Math.floor(offsets[0] * 100 / bytes.length)}%…`), states.join(" | "));
  assert.equal(await page.isHidden("#unfinished"), true);
});

test("a program closed during an upload says so, and Try again goes on from there once it is back", async () => {
  const bytes = crypto.randomBytes(6 << 20);
  const network = await throttleUploads(1 << 20);
  try {
    await page.setInputFiles("#file-input", fileOnDisk("closed mid-way.mov", bytes));
    await percentAtLeast(20);
    server.kill("SIGTERM");
    await page.waitForSelector("#report.bad", { timeout: 10000 });
  } finally {
    await network.release();
  }
  assert.equal(await page.textContent("#report"), "Upload of closed mid-way.mov failed: The PC stopped the program.");
  assert.equal(await page.isVisible("#try-again"), true);
  await programEnded(server);
  server = await startProgram(home);
  await page.click("#try-again");
  await page.waitForSelector("#report.ok", { timeout: 15000 });
  assert.equal(await page.textContent("#report"), "Sent 1 file: closed mid-way.mov");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "closed mid-way.mov")), bytes);
});

test("a file shared on the PC appears without a reload, with its removal time", async () => {
  const loaded = await page.evaluate(() => performance.timeOrigin);
  fs.writeFileSync(path.join(data, "shared", "from pc é.pdf"), Buffer.from("%PDF-1.4 shared bytes"));
  const row = await page.waitForSelector("#shared-list li >> text=from pc é.pdf", { timeout: 8000 });
  assert.equal(await page.evaluate(() => performance.timeOrigin), loaded, "the page was not reloaded");
  const meta = await row.evaluate((el) => el.closest("a").querySelector(".meta").textContent);
  assert.match(meta, /21 B · .* · removed in (9|10) min/);
  assert.equal(await page.isHidden("#shared-empty"), true);
});

test("a download link gives the exact bytes under the file's name", async () => {
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.click("#shared-list a >> text=from pc é.pdf"),
  ]);
  assert.equal(download.suggestedFilename(), "from pc é.pdf");
  assert.equal(fs.readFileSync(await download.path(), "utf8"), "%PDF-1.4 shared bytes");
});

test("Download all gives one zip of the shared files, which unzips to their bytes", async () => {
  fs.writeFileSync(path.join(data, "shared", "second ü.bin"), crypto.randomBytes(200000));
  await page.waitForSelector("#shared-list li >> text=second ü.bin", { timeout: 8000 });
  assert.equal(await page.isVisible("#shared-zip"), true);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#shared-zip")]);
  assert.equal(download.suggestedFilename(), "Tandrel shared.zip");
  const out = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-unzipped-"));
  try {
    execFileSync("unzip", ["-q", await download.path(), "-d", out]);
    const names = fs.readdirSync(path.join(data, "shared")).sort();
    assert.deepEqual(fs.readdirSync(out).sort(), names);
    for (const name of names)
      assert.ok(fs.readFileSync(path.join(out, name)).equals(fs.readFileSync(path.join(data, "shared", name))), name);
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
    fs.rmSync(path.join(data, "shared", "second ü.bin"));
  }
});

test("a picked folder arrives as one folder with identical bytes, and its row opens and zips", async () => {
  const picked = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-picked-"));
  try {
    const folder = makeFolderToPick(picked, "Holiday");
    fs.mkdirSync(path.join(data, "received", "Holiday"), { recursive: true });  // from another day
    await page.setInputFiles("#folder-input", folder);
    await page.waitForSelector("#report.ok", { timeout: 20000 });
    assert.equal(await page.textContent("#report"), "Sent Holiday_1: 3 files");
    assert.deepEqual(treeOf(path.join(data, "received", "Holiday_1")), treeOf(folder));

    const row = page.locator("#received-list li.folder", { hasText: "Holiday_1" });
    await row.locator("button.open").click();
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          row.locator("ul.inner a", { hasText: "b é.bin" }).click()]);
    assert.equal(download.suggestedFilename(), "b é.bin");
    assert.equal(crypto.createHash("sha256").update(fs.readFileSync(await download.path())).digest("hex"),
                 treeOf(folder)["Day 1/b é.bin"]);

    const [zip] = await Promise.all([page.waitForEvent("download"), row.locator("a.zip").click()]);
    assert.equal(zip.suggestedFilename(), "Holiday_1.zip");
    const out = fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-unzipped-"));
    try {
      execFileSync("unzip", ["-q", await zip.path(), "-d", out]);
      assert.deepEqual(treeOf(path.join(out, "Holiday_1")), treeOf(folder));
    } finally {
      fs.rmSync(out, { recursive: true, force: true });
    }
    await page.screenshot({ path: path.join(process.env.TANDREL_SCREENSHOT_DIR || os.tmpdir(), "phone-page-folder.png") });
  } finally {
    fs.rmSync(picked, { recursive: true, force: true });
  }
});

test("choosing a cleanup period changes the settings file", async () => {
  await page.click('.choices button[data-key="1h"]');
  await waitFor(() => JSON.parse(fs.readFileSync(path.join(data, "config.json"), "utf8")).auto_cleanup === "1h",
                "config.json to hold 1h");
  // The file is written before the answer reaches the page, so wait for the page's own state.
  await page.waitForSelector('.choices button[data-key="1h"][aria-pressed="true"]', { timeout: 5000 });
  assert.equal(await page.getAttribute('.choices button[data-key="10m"]', "aria-pressed"), "false");
  await page.waitForSelector("#shared-list >> text=/removed in (59|60) min|removed in 1 h/");
});

test("texts go both ways, are shown as text, and copy", async () => {
  const sent = "Grüße 👋 https://example.com/a?b=1. <b>not bold</b> javascript:alert(1)";
  await page.fill("#text-input", sent);
  await page.click("#text-send");
  await waitFor(async () => (await (await fetch(`${BASE}/api/texts`)).json()).texts.some((t) => t.text === sent),
                "the text to reach the PC");
  // The page empties the box once the PC's answer is in, which may come after the text is stored.
  await page.waitForFunction(() => document.getElementById("text-input").value === "", null, { timeout: 8000 });

  // A text from the PC, written as the window writes it: a file of its own, named by its time.
  const key = String(Math.round(Date.now() * 1000)).padStart(17, "0");
  const file = path.join(data, "texts", `${key}-00000000000000aa.json`);
  fs.writeFileSync(`${file}.new`, JSON.stringify({ id: "00000000000000aa", text: "Door code 4827", source: "pc",
                                                   address: "", time: Date.now() / 1000 }));
  fs.renameSync(`${file}.new`, file);
  const fromPc = await page.waitForSelector("#texts-list li >> text=Door code 4827", { timeout: 8000 });
  assert.match(await fromPc.evaluate((el) => el.closest("li").querySelector(".meta").textContent), /^From the PC · /);

  const row = await page.$("#texts-list li:has-text('Grüße')");
  assert.deepEqual(await row.$$eval("a", (links) => links.map((a) => a.getAttribute("href"))), ["https://example.com/a?b=1"]);
  assert.equal(await row.$$eval(".text-value b", (bold) => bold.length), 0, "markup stays text");
  assert.equal(await row.$eval(".text-value", (el) => el.textContent), sent);

  await page.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin: BASE });
  await (await row.$("button")).click();
  await page.waitForSelector("#texts-list li:has-text('Grüße') .meta >> text=Copied.");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), sent);

  // Where neither the clipboard nor the copy command works, the text is selected for a long press.
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error("denied"));
    document.execCommand = () => false;
  });
  await page.click("#texts-list li:has-text('Door code') button");
  await page.waitForSelector("#texts-list li:has-text('Door code') .meta >> text=Selected. Press and hold to copy.");
  assert.equal(await page.evaluate(() => window.getSelection().toString()), "Door code 4827");
});

test("a 120-character name fits at 390 px in both lists and while it is sent", async () => {
  const long = "holiday-" + "x".repeat(104) + "-end.mp4";
  assert.equal(long.length, 120);
  const fits = () => page.evaluate(() => document.documentElement.scrollWidth);
  fs.writeFileSync(path.join(data, "shared", long), "shared");
  fs.writeFileSync(path.join(data, "received", long), "received");
  await page.waitForSelector(`#shared-list >> text=${long}`);
  await page.waitForSelector(`#received-list >> text=${long}`);
  assert.ok(await fits() <= 390, `the page is ${await fits()} px wide`);

  const network = await throttleUploads(256 * 1024);
  try {
    await page.setInputFiles("#file-input", fileOnDisk(long, crypto.randomBytes(2 << 20)));
    await percentAtLeast(5);
    assert.ok(await fits() <= 390, `the page is ${await fits()} px wide while sending`);
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: path.join(process.env.TANDREL_SCREENSHOT_DIR || os.tmpdir(), "phone-page-long-name.png") });
    const cancel = await page.$eval("#cancel", (el) => el.getBoundingClientRect().right);
    assert.ok(cancel <= 390, `Cancel ends at ${cancel} px`);
    const bar = await page.$("#bar");
    assert.match(await bar.getAttribute("aria-valuenow"), /^[0-9]+$/);
    assert.match(await bar.getAttribute("aria-valuetext"), /^[0-9]+%, .* of 2\.0 MB$/);
    await page.click("#cancel");
    await page.waitForSelector("#report.bad");
  } finally {
    await network.release();
  }
  fs.unlinkSync(path.join(data, "shared", long));
});

test("the page at phone size, for the record", async () => {
  const dir = process.env.TANDREL_SCREENSHOT_DIR || os.tmpdir();
  await page.screenshot({ path: path.join(dir, "phone-page.png"), fullPage: true });
});

test("a body the browser will not send is put down to the browser, or to the phone's file when it changed", async () => {
  // As Firefox once did with large form bodies: the request fails before a byte leaves, while
  // the PC answers everything else.
  await page.route("**/api/uploads/*", (route) =>
    route.request().method() === "PATCH" ? route.abort("failed") : route.continue());
  const changed = fileOnDisk("changed.bin", Buffer.alloc(1 << 20, 4));
  const cases = [
    { pick: { name: "refused.bin", mimeType: "application/octet-stream", buffer: Buffer.alloc(1 << 20, 3) },
      report: "This browser did not send refused.bin, although the PC can be reached. Try again, or use another browser." },
    // Edited on the phone after it was picked: the browser can no longer read it.
    { pick: changed, change: () => fs.writeFileSync(changed, "edited since"),
      report: "changed.bin changed on the phone while it was being sent. Pick it again to send it as it is now." },
  ];
  try {
    let before = null;
    for (const { pick, change, report } of cases) {
      const said = new Set();
      await page.setInputFiles("#file-input", pick);
      change?.();
      await waitFor(async () => {
        said.add(await page.textContent("#retry"));
        return await page.isVisible("#report.bad") && await page.textContent("#report") !== before;
      }, "the upload to give up", 30000);
      before = report;
      assert.equal(await page.textContent("#report"), report);
      const texts = [...said].join(" | ");
      assert.match(texts, /The browser did not start sending\. Trying again in 1 s…/);
      assert.doesNotMatch(texts, /Connection to the PC lost/);
    }
  } finally {
    await page.unroute("**/api/uploads/*");
    fs.rmSync(path.dirname(changed), { recursive: true });
  }
});

test("without script the page lists both folders and its form comes back to the page", async () => {
  const context = await browser.newContext({ javaScriptEnabled: false, viewport: { width: 390, height: 844 } });
  const plain = await context.newPage();
  await plain.goto(`${BASE}/phone`);
  assert.equal(await plain.getAttribute("#shared-list a", "href"), "/download/shared/from%20pc%20%C3%A9.pdf");
  const submit = "noscript button, form button[type=submit]";
  await Promise.all([plain.waitForNavigation(), plain.click(submit)]);
  assert.equal(new URL(plain.url()).search, "?upload=none");
  assert.equal(await plain.textContent("#form-result"), "Choose one or more files first.");

  await plain.setInputFiles("#file-input", { name: "plain é.txt", mimeType: "text/plain", buffer: Buffer.from("plain") });
  await Promise.all([plain.waitForNavigation(), plain.click(submit)]);
  assert.equal(new URL(plain.url()).pathname + new URL(plain.url()).search, "/phone?sent=1");
  assert.equal(await plain.textContent("#form-result"), "1 file sent to the PC.");
  assert.equal(fs.readFileSync(path.join(data, "received", "plain é.txt"), "utf8"), "plain");
  const received = await plain.$$eval("#received-list a", (links) => links.map((a) => a.getAttribute("href")));
  assert.ok(received.includes("/download/received/plain%20%C3%A9.txt"), received.join(" "));
  assert.equal(await plain.isVisible("#received-empty"), false);
  await context.close();
});

test("pictures show the PC's thumbnails at 390 px and open in a view with Previous and Next", async () => {
  const shared = path.join(data, "shared");
  const pictures = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "fixtures", "pictures");
  const long = "A holiday picture with a name far too long to fit on one line of a phone.jpg";
  const now = Date.now() / 1000;
  for (const [name, from, age] of [[long, "orientation-6.jpg", 30], ["second.jpg", "orientation-1.jpg", 20],
                                   ["broken.jpg", null, 10]]) {
    if (from) fs.copyFileSync(path.join(pictures, from), path.join(shared, name));
    else fs.writeFileSync(path.join(shared, name), "not a picture");
    fs.utimesSync(path.join(shared, name), now - age, now - age);
  }
  // Thumbnails come as their rows come near the screen.
  await page.waitForFunction(() => document.querySelectorAll("#shared-list a.view").length === 3);
  await page.evaluate(() => document.getElementById("shared-list").scrollIntoView({ block: "center" }));
  await page.waitForFunction(() => [...document.querySelectorAll("#shared-list img.thumb")]
    .filter((img) => img.complete && img.naturalWidth > 0).length === 2, null, { timeout: 15000 });
  await page.waitForFunction(() => [...document.querySelectorAll("#shared-list a.view .badge")]
    .some((badge) => badge.textContent === "jpg"));
  const box = await page.locator("#shared-list img.thumb").first().boundingBox();
  assert.deepEqual([box.width, box.height], [40, 40]);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 390);
  const dir = process.env.TANDREL_SCREENSHOT_DIR || os.tmpdir();
  await page.locator("#shared-list").screenshot({ path: path.join(dir, "phone-page-thumbnails.png") });

  await page.click('#shared-list a.view[href="/view/shared/second.jpg"]');
  await page.waitForURL("**/view/shared/second.jpg");
  await page.waitForFunction(() => document.getElementById("picture")?.naturalWidth === 64);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 390);
  await page.screenshot({ path: path.join(dir, "phone-view.png") });
  await page.click("#next");
  await page.waitForURL((url) => decodeURIComponent(url.pathname) === "/view/shared/" + long);
  assert.equal(await page.locator("#next").count(), 0, "the last has no next");
  await page.click("#previous");
  await page.waitForURL("**/view/shared/second.jpg");
  await page.click("#previous");
  await page.waitForURL("**/view/shared/broken.jpg");
  await page.click("#back");
  await page.waitForURL("**/phone");
  for (const name of ["broken.jpg", "second.jpg", long]) fs.rmSync(path.join(shared, name));
});

test("a 64 MiB upload says it is preparing before its first byte and keeps the screen on until it ends", async () => {
  // The first request held back: no byte of the file has left yet.
  await page.evaluate(holdFirstRequest, "POST");
  // A file on disk: Playwright takes no buffer over 50 MB.
  const video = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "tandrel-video-")), "video.mov");
  fs.writeFileSync(video, Buffer.alloc(64 << 20, 3));
  await page.setInputFiles("#file-input", video);
  await page.waitForSelector("#upload-state:not([hidden])");
  assert.equal(await page.textContent("#upload-state"), "Preparing on the phone…");
  assert.equal(await page.isVisible("#awake"), true);
  assert.equal((await page.textContent("#awake")).trim(), "Keeping the screen on while files move");
  await page.waitForFunction(() => {
    const by = document.getElementById("awake").dataset.by;
    const video = document.querySelector("video.keep-awake");
    return by === "lock" || (by === "video" && video && !video.paused);
  });
  await page.evaluate(() => { window.release = true; });
  await page.waitForSelector("#report.ok", { timeout: 30000 });
  assert.equal(await page.isHidden("#upload-state"), true);
  await page.waitForFunction(() => document.getElementById("awake").hidden &&
                                   !document.getElementById("awake").dataset.by &&
                                   (!document.querySelector("video.keep-awake") ||
                                    document.querySelector("video.keep-awake").paused));
  assert.equal(fs.statSync(path.join(data, "received", "video.mov")).size, 64 << 20);
  fs.rmSync(path.dirname(video), { recursive: true });
  await page.goto(`${BASE}/phone`);
});

test("an answer of 5xx blames the PC, not the network, and a failure offers Try again", async () => {
  let failures = 0;
  await page.route("**/api/uploads/*", async (route) => {
    if (route.request().method() === "PATCH" && failures++ === 0)
      return route.fulfill({ status: 503, body: "busy" });
    await route.continue();
  });
  // A browser that guesses the phone is offline (on a Wi-Fi without internet, say) while the
  // PC answers: the answer counts.
  await page.evaluate(() => Object.defineProperty(navigator, "onLine", { get: () => false, configurable: true }));
  try {
    await page.setInputFiles("#file-input", { name: "after 503.txt", mimeType: "text/plain", buffer: Buffer.from("whole") });
    await page.waitForSelector("#retry:not([hidden])");
    assert.match(await page.textContent("#retry"), /^The PC could not take the file just now\. Trying again in 1 s…$/);
    await page.waitForSelector("#report.ok", { timeout: 10000 });
  } finally {
    await page.unroute("**/api/uploads/*");
    await page.evaluate(() => delete navigator.onLine);
  }
  assert.equal(fs.readFileSync(path.join(data, "received", "after 503.txt"), "utf8"), "whole");

  // Refused for good (a name the PC will not take is a 4xx): one line, and the button.
  await page.route("**/api/uploads", (route) => route.fulfill({ status: 403, contentType: "application/json",
                                                                  body: '{"detail":"Forbidden"}' }));
  try {
    await page.setInputFiles("#file-input", { name: "refused.txt", mimeType: "text/plain", buffer: Buffer.from("no") });
    await page.waitForSelector("#report.bad");
    assert.equal(await page.isVisible("#try-again"), true);
  } finally {
    await page.unroute("**/api/uploads");
  }
  await page.click("#try-again");
  await page.waitForSelector("#report.ok", { timeout: 10000 });
  assert.equal(await page.isHidden("#try-again"), true);
  assert.equal(fs.readFileSync(path.join(data, "received", "refused.txt"), "utf8"), "no");
});

test("a video opens in the view and plays its first second through a range request", async () => {
  const shared = path.join(data, "shared");
  const fixtures = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "fixtures", "pictures");
  fs.copyFileSync(path.join(fixtures, "clip.webm"), path.join(shared, "clip.webm"));
  const ranges = [];
  const onResponse = (response) => {
    if (response.url().endsWith("/download/shared/clip.webm")) ranges.push(response.status());
  };
  page.on("response", onResponse);
  try {
    await page.goto(`${BASE}/view/shared/clip.webm`);
    await page.evaluate(() => {
      const video = document.getElementById("video");
      video.muted = true;
      return video.play();
    });
    await page.waitForFunction(() => document.getElementById("video").currentTime >= 1, null, { timeout: 15000 });
    assert.ok(ranges.includes(206), `the video came by ranges: ${ranges}`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 390);
  } finally {
    page.off("response", onResponse);
    await page.goto(`${BASE}/phone`);
    fs.rmSync(path.join(shared, "clip.webm"));
  }
});
