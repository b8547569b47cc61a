// The phone page's first paint in Debian's Chromium at 390 px, for each address given, a
// fresh browser page each run; prints one JSON line per address: the median first contentful
// paint and load event in ms, and how many thumbnails the page asked for.
import { chromium } from "playwright-core";

const [runs, ...addresses] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  for (const address of addresses) {
    const paints = [], loads = [], thumbnails = [];
    for (let i = 0; i < Number(runs); i++) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true });
      const page = await context.newPage();
      let asked = 0;
      page.on("request", (request) => { if (request.url().includes("/thumb/")) asked++; });
      await page.goto(address, { waitUntil: "load" });
      const timing = await page.evaluate(() => ({
        paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
        load: performance.getEntriesByType("navigation")[0].loadEventEnd,
      }));
      paints.push(timing.paint);
      loads.push(timing.load);
      thumbnails.push(asked);
      await context.close();
    }
    console.log(JSON.stringify({ address, paint: median(paints), load: median(loads), thumbnails: median(thumbnails) }));
  }
} finally {
  await browser.close();
}
