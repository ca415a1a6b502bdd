// The rules every page script shares: how a field name is folded, what a text field is, whether a person
// can see an element, and the walk over a document, its open shadow roots and its frames of the same
// origin. PageModel puts this in front of every script it runs or installs; it is evaluated once per
// document and world, and the page's own scripts cannot see it.
window.tarveloPrelude = window.tarveloPrelude || (function () {
    'use strict';

    // An input's type reads in lower case, and an unknown type such as "textarea" reads as "text".
    const textTypes = new Set(['text', 'email', 'url', 'search', 'tel']);

    // Only a to z are folded: every other character, Cyrillic included, has to match as it is. The
    // program's own comparisons (FieldName.cpp) fold the same way.
    function foldName(text) {
        text = text == null ? '' : String(text);
        let out = '';
        for (let i = 0; i < text.length; ++i) {
            const code = text.charCodeAt(i);
            out += code >= 0x61 && code <= 0x7a ? String.fromCharCode(code - 0x20) : text.charAt(i);
        }
        return out;
    }

    function isTextInput(element) {
        return !!element && element.tagName === 'INPUT' && textTypes.has(element.type);
    }

    function isTextField(element) {
        return !!element && (element.tagName === 'TEXTAREA' || isTextInput(element));
    }

    // Whether a person can see the element: robots' traps on directory forms hide a field that a person
    // never fills.
    function shown(element) {
        if (element.closest('[aria-hidden="true" i]'))
            return false;
        if (element.getClientRects().length === 0)
            return false;
        const view = element.ownerDocument.defaultView;
        const style = view.getComputedStyle(element);
        if (style.visibility !== 'visible' || style.display === 'none')
            return false;
        const box = element.getBoundingClientRect();
        if (box.width < 1 || box.height < 1)
            return false;
        return box.right + view.scrollX > 0 && box.bottom + view.scrollY > 0;
    }

    // What a report calls a frame: its name, its id, or its address.
    function frameLabel(frame) {
        const text = frame.getAttribute('name') || frame.id || frame.getAttribute('src') || frame.tagName.toLowerCase();
        return text.length > 80 ? text.slice(0, 79) + '…' : text;
    }

    function isFrame(element) {
        return element.tagName === 'IFRAME' || element.tagName === 'FRAME';
    }

    // The documents and open shadow roots of `doc`: the document first, then the roots and the documents
    // of same-origin frames in the order they are found. Closed shadow roots and frames of another origin
    // are out of this world's reach: `foreign` lists those frames, and `closed` tells whether the page
    // seems to have closed roots (a custom element that shows something without an open root or children
    // of its own). `frameOf(node)` is the label of the frame a node is in, '' in `doc` itself.
    function walk(doc) {
        const roots = [doc];
        const labels = new Map([[doc, '']]);
        const foreign = [];
        let closed = false;
        for (let r = 0; r < roots.length; ++r) {
            const all = roots[r].querySelectorAll('*');
            const inFrame = labels.get(roots[r].ownerDocument || roots[r]) || '';
            for (let i = 0; i < all.length; ++i) {
                const element = all[i];
                if (element.shadowRoot) {
                    roots.push(element.shadowRoot);
                } else if (isFrame(element)) {
                    let inner = null;
                    try {
                        inner = element.contentDocument;
                    } catch (e) {
                        inner = null;
                    }
                    if (inner && inner.documentElement && !labels.has(inner)) {
                        labels.set(inner, (inFrame ? inFrame + ' › ' : '') + frameLabel(element));
                        roots.push(inner);
                    } else if (!inner && element.contentWindow) {
                        foreign.push(element);
                    }
                } else if (!closed && element.tagName.indexOf('-') > 0 && element.childElementCount === 0) {
                    const box = element.getBoundingClientRect();
                    closed = box.width > 0 && box.height > 0;
                }
            }
        }
        return {
            roots: roots,
            foreign: foreign,
            closed: closed,
            frameOf: function (node) {
                return labels.get(node.ownerDocument || node) || '';
            },
            all: function (selector) {
                const found = [];
                for (const root of roots)
                    found.push(...root.querySelectorAll(selector));
                return found;
            }
        };
    }

    // Whether every frame around `doc`, up to the walk's own document, is on show.
    function frameShown(doc) {
        for (let view = doc.defaultView; view && view.frameElement; view = view.parent) {
            if (!shown(view.frameElement))
                return false;
        }
        return true;
    }

    function randomId() {
        return Array.prototype.map.call(crypto.getRandomValues(new Uint32Array(4)),
                                        function (x) { return x.toString(16); }).join('');
    }

    return { foldName: foldName, isTextInput: isTextInput, isTextField: isTextField, shown: shown,
             frameLabel: frameLabel, walk: walk, frameShown: frameShown, randomId: randomId };
})();
