// The upload peer: a small Node server that streams each multipart file part to disk with
// busboy and answers once every file is written. Usage: node busboy_upload_server.mjs PORT DIR
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import busboy from 'busboy';

const [port, folder] = process.argv.slice(2);
let count = 0;

http.createServer((req, res) => {
  if (req.method !== 'POST') {
    res.writeHead(404).end();
    return;
  }
  const form = busboy({ headers: req.headers });
  const written = [];
  form.on('file', (_field, stream) => {
    const out = fs.createWriteStream(path.join(folder, `upload-${++count}`));
    written.push(new Promise((resolve, reject) => out.on('finish', resolve).on('error', reject)));
    stream.pipe(out);
  });
  form.on('close', () => {
    Promise.all(written).then(
      () => res.writeHead(200, { 'Content-Type': 'application/json' }).end('{"status":"ok"}'),
      () => res.writeHead(500).end());
  });
  req.pipe(form);
}).listen(Number(port), '127.0.0.1', () => console.log('ready'));
