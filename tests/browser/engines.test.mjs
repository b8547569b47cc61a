// The phone page's scenarios in the engines of the phones that Chromium does not stand for:
// Gecko (Debian's firefox-esr, over WebDriver BiDi with puppeteer-core) and WebKit (WebKitGTK's
// MiniBrowser through WebKitWebDriver, with selenium-webdriver). Run by CTest with
// TANDREL_ENGINE (firefox or webkit) and TANDREL_PROGRAM set; WebKit needs a display.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { killProgram, makeFolderToPick, makeHome, programEnded, sleep, startProgram, treeOf, waitFor } from "../support/program.mjs";
import { WIDTH, openEngine as openAs } from "./engines.mjs";
import { holdFirstRequest as holdInPage } from "./held_request.mjs";

const ENGINE = process.env.TANDREL_ENGINE;
assert.ok(ENGINE === "firefox" || ENGINE === "webkit", "TANDREL_ENGINE must be firefox or webkit");

const { home, data } = makeHome(`tandrel-${ENGINE}-`);
const files = fs.mkdtempSync(path.join(os.tmpdir(), `tandrel-${ENGINE}-files-`));
let server, page;
const started = Date.now();

// A file to pick, on disk as browsers want it; `size` without `content` makes a sparse file.
function fileToPick(name, content, size) {
  const file = path.join(files, name);
  if (content !== undefined) fs.writeFileSync(file, content);
  else { fs.writeFileSync(file, ""); fs.truncateSync(file, size); }
  return file;
}

const openEngine = (options) => openAs(ENGINE, options);

// --- helpers on the page -----------------------------------------------------------------------

const pageWidth = () => page.run(() => document.documentElement.scrollWidth);
const text = (selector) => page.run((s) => document.querySelector(s)?.textContent ?? null, selector);
const listed = (list, name) => page.run((l, n) => [...document.querySelectorAll(`#${l}-list .name`)]
  .some((el) => el.textContent === n), list, name);

// The bytes of a link of the page as the page fetches them (in base64: the framed page is no
// secure context, so it cannot hash them), and the name they come under.
async function fetchLink(list, name) {
  const got = await page.run(async (l, n) => {
    const link = [...document.querySelectorAll(`#${l}-list a`)].find((a) => a.querySelector(".name")?.textContent === n);
    const reply = await fetch(link.getAttribute("href"));
    const dataUrl = await new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reply.blob().then((blob) => reader.readAsDataURL(blob));
    });
    const disposition = reply.headers.get("Content-Disposition");
    return { base64: dataUrl.slice(dataUrl.indexOf(",") + 1), download: link.getAttribute("download"),
             name: decodeURIComponent(disposition.match(/filename\*=UTF-8''([^;]+)/)[1]) };
  }, list, name);
  return { hex: sha256(Buffer.from(got.base64, "base64")), name: got.name, download: got.download };
}

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// Waits for the upload report to read `expected`; a failure says what the page said instead.
async function reportSays(expected, timeoutMs = 20000) {
  await waitFor(async () => (await text("#report")) === expected, `the report "${expected}"`, timeoutMs)
    .catch(async (error) => {
      const said = await page.run(() => ["report", "retry", "percent", "pick-text"]
        .map((id) => `${id}: ${document.getElementById(id).textContent}`).join("; "));
      throw new Error(`${error.message}; the page says ${said}`);
    });
}

const holdFirstRequest = (method) => page.run(holdInPage, method);

before(async () => {
  fs.mkdirSync(path.join(data, "shared"), { recursive: true });
  fs.writeFileSync(path.join(data, "shared", "from pc é.pdf"), "%PDF-1.4 shared bytes");
  server = await startProgram(home);
  page = await openEngine();
  await page.open("/phone");
});

after(async () => {
  await page?.close();
  await killProgram(server);
  fs.rmSync(home, { recursive: true, force: true });
  fs.rmSync(files, { recursive: true, force: true });
  console.log(`# ${ENGINE}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
});

test("the page loads without script errors, draws its lists and fits the phone", async () => {
  await waitFor(() => listed("shared", "from pc é.pdf"), "the shared file in the list");
  assert.equal(await text("#shared-count"), "1 file", "the script drew the list");
  assert.deepEqual(page.errors, []);
  assert.ok(await pageWidth() <= WIDTH, `the page is ${await pageWidth()} px wide`);
});

test("two files go up together and arrive whole", async () => {
  const photo = crypto.randomBytes(300000);
  await page.pick([fileToPick("note one.txt", "first file\n"), fileToPick("photo.jpg", photo)]);
  await reportSays("Sent 2 files: note one.txt, photo.jpg");
  assert.equal(fs.readFileSync(path.join(data, "received", "note one.txt"), "utf8"), "first file\n");
  assert.deepEqual(fs.readFileSync(path.join(data, "received", "photo.jpg")), photo);
  await waitFor(() => listed("received", "photo.jpg"), "the upload in the received list");
});

test("names with spaces, non-ASCII, #, %, & and + survive both ways, with exact bytes", async () => {
  const name = "a #1 100% & b+c é.txt";
  const bytes = crypto.randomBytes(70000);
  await page.pick([fileToPick(name, bytes)]);
  await reportSays(`Sent 1 file: ${name}`);
  assert.deepEqual(fs.readFileSync(path.join(data, "received", name)), bytes);

  const shared = "z #2 50% & d+e ü.bin";
  fs.writeFileSync(path.join(data, "shared", shared), bytes);
  await waitFor(() => listed("shared", shared), "the shared file in the list", 10000);
  const got = await fetchLink("shared", shared);
  assert.deepEqual(got, { hex: sha256(bytes), name: shared, download: shared });
  assert.equal((await fetchLink("shared", "from pc é.pdf")).hex, sha256("%PDF-1.4 shared bytes"));
});

test("a picked folder arrives as one folder, file by file identical, and opens in its row", async (t) => {
  if (!page.pickFolder) return t.skip("WebKitWebDriver cannot pick a folder");
  const folder = makeFolderToPick(files, "Holiday");
  await page.pickFolder(folder);
  await reportSays("Sent Holiday: 3 files");
  assert.deepEqual(treeOf(path.join(data, "received", "Holiday")), treeOf(folder));
  await waitFor(() => listed("received", "Holiday"), "the folder's row");
  assert.match(await page.run(() => document.querySelector("#received-list li.folder .meta").textContent), /^3 files · /);
  await page.click("#received-list li.folder button.open");
  await waitFor(() => listed("received", "Day 1/b é.bin"), "the folder's files in its row");
  const got = await fetchLink("received", "Day 1/b é.bin");
  assert.deepEqual(got, { hex: treeOf(folder)["Day 1/b é.bin"], name: "b é.bin", download: "b é.bin" });
  assert.ok(await pageWidth() <= WIDTH, `the page is ${await pageWidth()} px wide`);
});

test("a file shared on the PC appears without a reload", async () => {
  const loaded = await page.run(() => performance.timeOrigin);
  fs.writeFileSync(path.join(data, "shared", "live.txt"), "live");
  await waitFor(() => listed("shared", "live.txt"), "the new file in the list", 10000);
  assert.equal(await page.run(() => performance.timeOrigin), loaded, "the page was not reloaded");
});

// Three pictures in the shared list, newest first: one not a picture at all, one plain, and
// one stored turned with a name too long for a line.
const PICTURES = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "fixtures", "pictures");
const LONG_PICTURE = "A holiday picture with a name far too long to fit on one line of a phone.jpg";
function sharePictures() {
  const shared = path.join(data, "shared");
  const now = Date.now() / 1000;
  const put = (name, from, age) => {
    if (from) fs.copyFileSync(path.join(PICTURES, from), path.join(shared, name));
    else fs.writeFileSync(path.join(shared, name), "not a picture");
    fs.utimesSync(path.join(shared, name), now - age, now - age);
  };
  put(LONG_PICTURE, "orientation-6.jpg", 30);
  put("second.jpg", "orientation-1.jpg", 20);
  put("broken.jpg", null, 10);
  return () => ["broken.jpg", "second.jpg", LONG_PICTURE].forEach((name) => fs.rmSync(path.join(shared, name)));
}

test("pictures show the PC's thumbnails at 390 px and open in a view with Previous and Next", async () => {
  const unshare = sharePictures();
  // Thumbnails come as their rows come near the screen.
  await waitFor(() => page.run(() => document.querySelectorAll("#shared-list a.view").length === 3), "the rows");
  await page.run(() => document.getElementById("shared-list").scrollIntoView({ block: "center" }));
  await waitFor(() => page.run(() => [...document.querySelectorAll("#shared-list img.thumb")]
    .filter((img) => img.complete && img.naturalWidth > 0).length === 2), "two thumbnails drawn", 15000);
  await waitFor(() => page.run(() => [...document.querySelectorAll("#shared-list a.view .badge")]
    .some((badge) => badge.textContent === "jpg")), "the plain badge for what is no picture");
  assert.deepEqual(await page.run(() => {
    const box = document.querySelector("#shared-list img.thumb").getBoundingClientRect();
    return [box.width, box.height];
  }), [40, 40]);
  assert.ok(await pageWidth() <= WIDTH, `the page is ${await pageWidth()} px wide`);

  await page.clickAndLoad('#shared-list a.view[href="/view/shared/second.jpg"]');
  await waitFor(() => page.run(() => document.getElementById("picture")?.naturalWidth === 64), "the picture itself");
  assert.ok(await pageWidth() <= WIDTH, `the view is ${await pageWidth()} px wide`);
  await page.clickAndLoad("#next");
  assert.equal(await page.run(() => decodeURIComponent(location.pathname)), "/view/shared/" + LONG_PICTURE);
  assert.equal(await page.run(() => document.getElementById("next")), null, "the last has no next");
  await page.clickAndLoad("#previous");
  await page.clickAndLoad("#previous");
  assert.equal(await page.run(() => location.pathname), "/view/shared/broken.jpg");
  await page.clickAndLoad("#back");
  assert.equal(await page.run(() => location.pathname), "/phone");
  unshare();
});

test("a shared video opens from its row in the view and plays its first second", async () => {
  const clip = path.join(data, "shared", "clip.webm");
  fs.copyFileSync(path.join(PICTURES, "clip.webm"), clip);
  await waitFor(() => page.run(() => !!document.querySelector('#shared-list a.view[href="/view/shared/clip.webm"]')),
                "the video's row");
  await page.clickAndLoad('#shared-list a.view[href="/view/shared/clip.webm"]');
  // Muted, a video may start without a tap in every engine.
  await page.run(() => {
    const video = document.getElementById("video");
    video.muted = true;
    video.play().catch(() => {});
  });
  await waitFor(() => page.run(() => document.getElementById("video").currentTime >= 1), "a second played", 15000);
  assert.ok(await pageWidth() <= WIDTH, `the view is ${await pageWidth()} px wide`);
  await page.clickAndLoad("#back");
  fs.rmSync(clip);
});

test("a 64 MiB upload says it is preparing before its first byte and keeps the screen on until it ends", async () => {
  // The page's first request held back, as a phone preparing a video would hold it: no byte
  // of the file leaves until the test lets it.
  await holdFirstRequest("POST");
  const size = 64 * 1024 * 1024;
  await page.pick([fileToPick("held video.mov", undefined, size)]);
  await waitFor(async () => (await text("#upload-state")) === "Preparing on the phone…", "Preparing on the phone…");
  assert.equal(await page.run(() => document.getElementById("awake").hidden), false);
  await waitFor(() => page.run(() => {
    const by = document.getElementById("awake").dataset.by;
    const video = document.querySelector("video.keep-awake");
    return by === "lock" || (by === "video" && !!video && !video.paused);
  }), "the screen held on by a wake lock or the playing video");
  await page.run(() => { window.release = true; });
  await reportSays("Sent 1 file: held video.mov", 60000);
  assert.equal(await page.run(() => document.getElementById("upload-state").hidden), true);
  const holding = () => page.run(() => {
    const box = document.getElementById("awake"), video = document.querySelector("video.keep-awake");
    return { shown: !box.hidden, by: box.dataset.by || "", playing: !!video && !video.paused };
  });
  await waitFor(async () => {
    const now = await holding();
    return !now.shown && !now.by && !now.playing;
  }, "the screen let go", 15000).catch(async (error) => {
    throw new Error(`${error.message}; the page holds it as ${JSON.stringify(await holding())}`);
  });
  assert.equal(fs.statSync(path.join(data, "received", "held video.mov")).size, size);
  await page.open("/phone");
});

test("choosing a cleanup period changes the settings file", async () => {
  await page.click('.choices button[data-key="1h"]');
  await waitFor(() => JSON.parse(fs.readFileSync(path.join(data, "config.json"), "utf8")).auto_cleanup === "1h",
                "config.json to hold 1h").catch(async (error) => {
    throw new Error(`${error.message}; the page says "${await text("#cleanup-status")}"`);
  });
  await waitFor(async () => (await page.run(() =>
    document.querySelector('.choices button[data-key="1h"]').getAttribute("aria-pressed"))) === "true", "the choice shown");
});

test("a 120-character name fits at 390 px in both lists and while it is sent, and Cancel stops it", async () => {
  const long = "holiday-" + "x".repeat(104) + "-end.mp4";
  fs.writeFileSync(path.join(data, "shared", long), "shared");
  fs.writeFileSync(path.join(data, "received", long), "received");
  await waitFor(async () => (await listed("shared", long)) && (await listed("received", long)), "both rows", 10000);
  assert.ok(await pageWidth() <= WIDTH, `the page is ${await pageWidth()} px wide`);

  // The program is held still meanwhile, so the upload is under way for as long as it takes to
  // look, however fast the engine sends.
  const sent = `sent-${long}`;
  server.kill("SIGSTOP");
  try {
    await page.pick([fileToPick(sent, undefined, 64 * 2 ** 20)]);
    await waitFor(() => page.run(() => !document.getElementById("progress").hidden), "the upload under way");
    assert.ok(await pageWidth() <= WIDTH, `the page is ${await pageWidth()} px wide while sending`);
    const cancelRight = await page.run(() => document.getElementById("cancel").getBoundingClientRect().right);
    assert.ok(cancelRight <= WIDTH, `Cancel ends at ${cancelRight} px`);
    assert.equal(await page.run(() => document.getElementById("bar").getAttribute("aria-valuenow")), "0");
    await page.click("#cancel");
    await reportSays("Upload cancelled. Nothing was saved.");
  } finally {
    server.kill("SIGCONT");
  }
  await waitFor(() => !fs.existsSync(path.join(data, "received", sent)), "nothing to be kept");
  fs.unlinkSync(path.join(files, sent));
});

test("a program closed during an upload says so, and Try again goes on once it is back", async () => {
  // The page's first PATCH waits for the test, so that the test can watch its first bytes
  // reach the disk and hold the program still right then: the program wakes to the request
  // to stop with the upload under way, however fast the engine sends.
  await holdFirstRequest("PATCH");
  const name = "closed mid-way.mov", size = 256 * 2 ** 20, parts = path.join(data, ".resumable");
  await page.pick([fileToPick(name, undefined, size)]);
  await waitFor(() => page.run(() => window.held === true), "the first PATCH");
  await page.run(() => { window.release = true; });
  const arriving = () => fs.readdirSync(parts).some((part) => part.endsWith(".part") &&
                                                              fs.statSync(path.join(parts, part)).size > 0);
  for (const end = Date.now() + 20000; !arriving(); await sleep(2))
    assert.ok(Date.now() < end, "no byte of the upload reached the PC");
  server.kill("SIGSTOP");
  server.kill("SIGTERM");
  server.kill("SIGCONT");
  await reportSays(`Upload of ${name} failed: The PC stopped the program.`);
  assert.equal(await page.run(() => document.getElementById("try-again").hidden), false);
  await programEnded(server);
  server = await startProgram(home);
  await page.click("#try-again");
  await reportSays(`Sent 1 file: ${name}`, 60000);
  assert.equal(fs.statSync(path.join(data, "received", name)).size, size);
  fs.rmSync(path.join(data, "received", name));
  fs.unlinkSync(path.join(files, name));
  await page.open("/phone");
});

test("a file of 1.5 GiB goes up whole", { skip: ENGINE !== "firefox" && "Firefox alone refuses large form bodies" },
     async () => {
  const size = 1.5 * 2 ** 30;
  const name = "big video.mov";
  await page.pick([fileToPick(name, undefined, size)]);
  await reportSays(`Sent 1 file: ${name}`, 240000);
  assert.equal(fs.statSync(path.join(data, "received", name)).size, size);
  fs.unlinkSync(path.join(data, "received", name));
  fs.unlinkSync(path.join(files, name));
});

test("without script the form posts, comes back to the page, and the lists are there", async () => {
  const plain = await openEngine({ script: false });
  try {
    await plain.open("/phone");
    await plain.pick([fileToPick("plain é.txt", "plain")]);
    await plain.clickAndLoad("noscript button, form button[type=submit]");
    assert.equal(await plain.run(() => location.pathname + location.search), "/phone?sent=1");
    assert.equal(await plain.run(() => document.getElementById("form-result").textContent), "1 file sent to the PC.");
    assert.equal(fs.readFileSync(path.join(data, "received", "plain é.txt"), "utf8"), "plain");
    const links = await plain.run(() => [...document.querySelectorAll("#received-list a")].map((a) => a.getAttribute("href")));
    assert.ok(links.includes("/download/received/plain%20%C3%A9.txt"), links.join(" "));
  } finally {
    await plain.close();
  }
});
