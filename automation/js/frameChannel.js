// The one channel between the program's scripts in the frames of a page and in its top document. Frames
// of another origin reach each other only by postMessage, whose messages every script of the receiving
// window reads and can forge or post again; so each message carries an HMAC-SHA-256 signature under
// args.key, which PageModel makes once for the page and which reaches only this world, and a nonce: a
// message is heard once in a document. Installed in every frame before the scripts that use it.
// window.tarveloFrames.send(target, kind, payload, origin) posts; .on(kind, handler) hears, calling
// handler(payload, event, nonce) for a genuine message of that kind.
(function (args) {
    'use strict';
    const key = String(args.key || '');
    // Bounds the work a page buys by posting huge strings.
    const maxMessage = 1 << 20;

    function sha256(bytes) {
        var k = [], h = [], i, j;
        function frac(x) { return (x - Math.floor(x)) * 4294967296 | 0; }
        for (var n = 2, found = 0; found < 64; ++n) {
            var prime = true;
            for (j = 2; j * j <= n; ++j) {
                if (n % j === 0) { prime = false; break; }
            }
            if (!prime) continue;
            if (found < 8) h.push(frac(Math.sqrt(n)));
            k.push(frac(Math.cbrt(n)));
            ++found;
        }
        var length = bytes.length;
        var padded = bytes.slice();
        padded.push(0x80);
        while (padded.length % 64 !== 56) padded.push(0);
        var bits = length * 8;
        for (i = 7; i >= 0; --i) padded.push(i >= 4 ? 0 : (bits >>> (i * 8)) & 0xff);
        function rotr(x, c) { return (x >>> c) | (x << (32 - c)); }
        for (var offset = 0; offset < padded.length; offset += 64) {
            var w = [];
            for (i = 0; i < 16; ++i)
                w[i] = (padded[offset + 4 * i] << 24) | (padded[offset + 4 * i + 1] << 16)
                    | (padded[offset + 4 * i + 2] << 8) | padded[offset + 4 * i + 3];
            for (i = 16; i < 64; ++i) {
                var s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >>> 3);
                var s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >>> 10);
                w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
            }
            var a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
            for (i = 0; i < 64; ++i) {
                var t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i]) | 0;
                var t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) | 0;
                hh = g; g = f; f = e; e = (d + t1) | 0; d = c; c = b; b = a; a = (t1 + t2) | 0;
            }
            h = [(h[0] + a) | 0, (h[1] + b) | 0, (h[2] + c) | 0, (h[3] + d) | 0,
                 (h[4] + e) | 0, (h[5] + f) | 0, (h[6] + g) | 0, (h[7] + hh) | 0];
        }
        var out = [];
        h.forEach(function (word) { for (i = 3; i >= 0; --i) out.push((word >>> (i * 8)) & 0xff); });
        return out;
    }

    function utf8(text) {
        return Array.prototype.slice.call(new TextEncoder().encode(text));
    }

    function sign(text) {
        var block = utf8(key);
        if (block.length > 64) block = sha256(block);
        while (block.length < 64) block.push(0);
        var inner = sha256(block.map(function (x) { return x ^ 0x36; }).concat(utf8(text)));
        var outer = sha256(block.map(function (x) { return x ^ 0x5c; }).concat(inner));
        return outer.map(function (x) { return (x < 16 ? '0' : '') + x.toString(16); }).join('');
    }

    const handlers = new Map();
    const heard = new Set();

    window.tarveloFrames = {
        send: function (target, kind, payload, origin) {
            const body = JSON.stringify({ kind: kind, nonce: tarveloPrelude.randomId(), payload: payload });
            target.postMessage({ tarveloFrame: body, signature: sign(body) }, origin || '*');
        },
        on: function (kind, handler) {
            handlers.set(kind, handler);
        }
    };

    window.addEventListener('message', function (event) {
        const data = event.data;
        if (!key || !data || typeof data.tarveloFrame !== 'string' || typeof data.signature !== 'string'
            || data.tarveloFrame.length > maxMessage || sign(data.tarveloFrame) !== data.signature)
            return;
        let message = null;
        try {
            message = JSON.parse(data.tarveloFrame);
        } catch (e) {
            return;
        }
        if (!message || typeof message.kind !== 'string' || typeof message.nonce !== 'string' || message.nonce === ''
            || heard.has(message.nonce))
            return;
        // Heard also when no handler takes it yet: a message posted before a script is ready must not count
        // when posted again after.
        heard.add(message.nonce);
        const handler = handlers.get(message.kind);
        if (!handler)
            return;
        try {
            handler(message.payload, event, message.nonce);
        } catch (e) {
            // A message that breaks its handler is no message.
        }
    }, true);
    return true;
})
