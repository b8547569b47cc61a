// The page in each language at a phone's size, in one engine (TANDREL_ENGINE), against the
// program without a window (TANDREL_HEADLESS): Chromium goes through all of them, with and
// without script; Firefox and WebKit through a long-worded one and the right-to-left one.
// Nothing overflows the screen or its button, the script's counts use the language's plural
// forms, and Arabic mirrors while names keep their own direction.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { killProgram, makeHome, startHeadless, waitFor } from "../support/program.mjs";
import { WIDTH, openEngine } from "./engines.mjs";

const ENGINE = process.env.TANDREL_ENGINE;
const PROGRAM = process.env.TANDREL_HEADLESS;
assert.ok(PROGRAM, "TANDREL_HEADLESS must name the program without a window");

const CATALOGUES = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../translations/page");
const catalogues = Object.fromEntries(fs.readdirSync(CATALOGUES).map((file) => {
  const catalogue = JSON.parse(fs.readFileSync(path.join(CATALOGUES, file), "utf8"));
  return [catalogue.language, catalogue];
}));
const TAGS = ENGINE === "chromium" ? Object.keys(catalogues) : ["de", "ar"];
const SHARED = 3;

const { home, data } = makeHome(`tandrel-languages-${ENGINE}-`);
let server;
const browsers = [];

async function open(options) {
  const browser = await openEngine(ENGINE, options);
  browsers.push(browser);
  return browser;
}

// The form of a counted text as the language's own plural rules choose it.
function counted(tag, key, count) {
  const catalogue = catalogues[tag];
  const forms = catalogue.strings[key];
  const form = new Intl.PluralRules(catalogue.locale).select(count);
  return (forms[form] ?? forms.other).replace("{count}", String(count));
}

before(async () => {
  const shared = path.join(data, "shared"), received = path.join(data, "received");
  fs.mkdirSync(shared, { recursive: true });
  fs.mkdirSync(received, { recursive: true });
  fs.writeFileSync(path.join(shared, `${"Urlaubsfotos_vom_Sommer_".repeat(8)}.jpg`), "long");
  fs.writeFileSync(path.join(shared, "report 2026.pdf"), "x".repeat(1536));
  fs.writeFileSync(path.join(shared, "ملف عربي.txt"), "arabic");
  fs.writeFileSync(path.join(received, "photo.jpg"), "photo");
  server = await startHeadless(PROGRAM, data);
});

after(async () => {
  for (const browser of browsers) await browser.close();
  await killProgram(server);
  fs.rmSync(home, { recursive: true, force: true });
});

// What a phone would see wrong: the page wider than the screen, a button whose words do not
// fit it, and which side the text's Send button is on.
const layout = () => {
  const clipped = [...document.querySelectorAll("button, select, #pick-text, .choices button, h2")]
    .filter((el) => el.offsetParent !== null && el.scrollWidth > el.clientWidth + 1)
    .map((el) => el.id || el.textContent.trim());
  const send = document.getElementById("text-send").getBoundingClientRect();
  return {
    lang: document.documentElement.lang, dir: document.documentElement.dir,
    width: document.documentElement.scrollWidth, clipped,
    sendCentre: send.left + send.width / 2,
    title: document.querySelector("#send h2").textContent.trim(),
    sharedCount: document.getElementById("shared-count").textContent,
    nameDir: getComputedStyle(document.querySelector("#shared-list .name")).direction,
  };
};

test(`the page in ${TAGS.length} languages fits ${WIDTH} px and counts in each language's forms`, async () => {
  const phone = await open();
  for (const tag of TAGS) {
    const catalogue = catalogues[tag];
    await phone.open(`/phone?lang=${encodeURIComponent(tag)}`);
    await waitFor(async () => (await phone.run(() => document.getElementById("shared-count").textContent)) !== "",
                  `the ${tag} page's script`);
    const seen = await phone.run(layout);
    assert.equal(seen.lang, tag);
    assert.equal(seen.dir, catalogue.direction, tag);
    assert.equal(seen.title, catalogue.strings.send_title, tag);
    assert.ok(seen.width <= WIDTH, `${tag}: the page is ${seen.width} px wide`);
    assert.deepEqual(seen.clipped, [], `${tag}: words do not fit`);
    assert.equal(seen.sharedCount, counted(tag, "file_count", SHARED), tag);
    // The Send button sits at the end of its line: on the right, and on the left in Arabic.
    assert.equal(seen.sendCentre > WIDTH / 2, catalogue.direction === "ltr", `${tag}: Send is on the wrong side`);
  }
  assert.deepEqual(phone.errors, []);
});

test("a name keeps its own direction, the picked language stays for the next visit, and the PC's errors come in it",
     async () => {
  const phone = await open();
  await phone.open("/phone?lang=ar");
  await waitFor(async () => (await phone.run(() => document.getElementById("shared-count").textContent)) !== "",
                "the page's script");
  const directions = await phone.run(() => [...document.querySelectorAll("#shared-list .name")]
    .map((el) => [el.textContent, getComputedStyle(el).direction]));
  assert.deepEqual(Object.fromEntries(directions)["report 2026.pdf"], "ltr");
  assert.deepEqual(Object.fromEntries(directions)["ملف عربي.txt"], "rtl");
  // The cookie keeps Arabic; the picker takes the page to German.
  await phone.open("/phone");
  assert.equal(await phone.run(() => document.documentElement.lang), "ar");
  await phone.run(() => { const select = document.getElementById("language"); select.value = "de"; select.dispatchEvent(new Event("change")); });
  await waitFor(async () => (await phone.run(() => document.documentElement.lang)) === "de", "the German page");
  await phone.open("/phone");
  assert.equal(await phone.run(() => document.documentElement.lang), "de");
  // An error the PC names comes in the page's language: a text past 64 KiB.
  await phone.run(() => {
    document.getElementById("text-input").value = "x".repeat(64 * 1024 + 1);
    document.getElementById("text-send").click();
  });
  const tooLong = catalogues.de.strings.error_text_too_long;
  await waitFor(async () => (await phone.run(() => document.getElementById("text-status").textContent)) === tooLong,
                "the German text for a text too long");
});

test("without script the page is in the chosen language too", { skip: ENGINE !== "chromium" }, async () => {
  const phone = await open({ script: false });
  for (const tag of ["de", "ar", "ja"]) {
    await phone.open(`/phone?lang=${tag}`);
    const seen = await phone.run(layout);
    assert.equal(seen.lang, tag);
    assert.equal(seen.title, catalogues[tag].strings.send_title);
    assert.ok(seen.width <= WIDTH, `${tag}: the page is ${seen.width} px wide`);
  }
});

test("the phone's own language picks the page's, Portuguese from Portugal getting Brazil's",
     { skip: ENGINE !== "chromium" }, async () => {
  for (const [locale, tag] of [["pt-PT", "pt-BR"], ["zh-TW", "en"], ["es-MX", "es"]]) {
    const phone = await open({ locale });
    await phone.open("/phone");
    assert.equal(await phone.run(() => document.documentElement.lang), tag, locale);
  }
});
