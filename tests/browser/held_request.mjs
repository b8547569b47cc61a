// Run inside the page: holds its first request of `method` back in its own XMLHttpRequest.
// `window.held` says when one waits, and `window.release = true` sends it. Done in the page
// because neither WebDriver can hold a request, and Playwright's routing would carry every
// body through the DevTools protocol, which takes seconds for a large upload.
export function holdFirstRequest(method) {
  const open = XMLHttpRequest.prototype.open, send = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.open = function (verb, ...rest) {
    this.holdable = verb === method;
    return open.call(this, verb, ...rest);
  };
  XMLHttpRequest.prototype.send = function (body) {
    if (!this.holdable || window.held) return send.call(this, body);
    window.held = true;
    const timer = setInterval(() => {
      if (!window.release) return;
      clearInterval(timer);
      send.call(this, body);
    }, 20);
  };
}
