// Describes the text fields of the document for the mapping guess: what each field says about itself and
// what the page says around it. A select is described as a field of type "select", a group of radio
// buttons once, by its first button, as type "radio" with the group's caption as its label. Answers a list
// in document order, or null when there is no document.
// Frames of another origin describe their own fields: with args.mode "agent" (and args.key) the script is
// installed in every frame; args.mode "ask" describes the document as above and sends the request on to
// such frames, answering { fields, request, asked }; args.mode "collect" answers the fields the frames have
// sent for args.request since, each answer signed with the key (signature.js), so no page can add any.
(function describeFields(args) {
    'use strict';
    const shared = window.__describeState || (window.__describeState = { answers: new Map() });
    if (args.mode === 'agent') {
        shared.key = String(args.key || '');
        window.addEventListener('message', function (event) {
            const data = event.data;
            if (!data || typeof window.tarveloSignature !== 'function')
                return;
            if (window !== window.top && event.source === window.parent && typeof data.tarveloDescribe === 'string') {
                const body = JSON.stringify(describeFields({}) || []);
                window.top.postMessage({ tarveloFields: data.tarveloDescribe, body: body,
                                         signature: window.tarveloSignature(shared.key,
                                                                            data.tarveloDescribe + '\n' + body) }, '*');
                return;
            }
            if (window === window.top && typeof data.tarveloFields === 'string' && typeof data.body === 'string'
                && shared.answers.has(data.tarveloFields)
                && window.tarveloSignature(shared.key, data.tarveloFields + '\n' + data.body) === data.signature) {
                try {
                    const list = JSON.parse(data.body);
                    if (Array.isArray(list))
                        shared.answers.get(data.tarveloFields).push(...list);
                } catch (e) {
                    // No fields from an answer that does not parse.
                }
            }
        });
        return true;
    }
    if (args.mode === 'collect') {
        const list = shared.answers.get(String(args.request)) || [];
        shared.answers.delete(String(args.request));
        return list;
    }
    if (!document || !document.documentElement)
        return null;

    const textTypes = new Set(['text', 'email', 'url', 'search', 'tel']);
    const maxText = 200;

    function clean(text) {
        return String(text || '').replace(/\s+/g, ' ').trim().slice(0, maxText);
    }

    function visible(element) {
        if (element.hidden || element.getClientRects().length === 0)
            return false;
        const style = element.ownerDocument.defaultView.getComputedStyle(element);
        return style.visibility !== 'hidden' && style.display !== 'none';
    }

    // The documents and open shadow roots to walk: the main document, then the roots and the documents of
    // same-origin frames as they are found. Closed shadow roots and frames of another origin are out of
    // this world's reach.
    function roots() {
        const list = [document];
        const seen = new Set([document]);
        for (let r = 0; r < list.length; ++r) {
            for (const element of list[r].querySelectorAll('*')) {
                let inner = element.shadowRoot;
                if (!inner && (element.tagName === 'IFRAME' || element.tagName === 'FRAME')) {
                    try {
                        inner = element.contentDocument;
                    } catch (e) {
                        inner = null;
                    }
                }
                if (inner && !seen.has(inner)) {
                    seen.add(inner);
                    list.push(inner);
                }
            }
        }
        return list;
    }

    function all(selector) {
        const found = [];
        for (const root of roots())
            found.push(...root.querySelectorAll(selector));
        return found;
    }

    function labelText(element) {
        const texts = [];
        for (const label of element.labels || [])
            texts.push(label.textContent);
        if (element.type === 'radio') {
            // A button's own label names its option; the group's caption is what speaks for the field.
            const legend = element.closest('fieldset') && element.closest('fieldset').querySelector('legend');
            return clean(legend ? legend.textContent : '');
        }
        return clean(texts.join(' '));
    }

    function ariaText(element) {
        const texts = [element.getAttribute('aria-label') || '', element.getAttribute('title') || ''];
        for (const id of (element.getAttribute('aria-labelledby') || '').split(/\s+/)) {
            const other = id ? element.getRootNode().getElementById(id) : null;
            if (other)
                texts.push(other.textContent);
        }
        return clean(texts.join(' '));
    }

    // The nearest text before the field in document order, outside scripts and styles: the caption of a
    // table row or a bare text before the field.
    function precedingText(element) {
        // Within the field's own document or shadow root.
        const root = element.getRootNode();
        const start = root.body || root.documentElement || root;
        const walker = element.ownerDocument.createTreeWalker(start, NodeFilter.SHOW_TEXT, {
            acceptNode(node) {
                const parent = node.parentElement;
                if (!parent || parent.closest('script, style, noscript, option, select, textarea'))
                    return NodeFilter.FILTER_REJECT;
                return node.nodeValue.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;
            }
        });
        walker.currentNode = element;
        const node = walker.previousNode();
        return node ? clean(node.nodeValue) : '';
    }

    const fields = [];
    const radioGroups = new Set();
    for (const element of all('input, textarea, select')) {
        const isTextArea = element.tagName === 'TEXTAREA';
        const isSelect = element.tagName === 'SELECT';
        const isRadio = !isTextArea && !isSelect && element.type === 'radio';
        if (!isTextArea && !isSelect && !isRadio && !textTypes.has(element.type))
            continue;
        if (isRadio) {
            if (!element.name || radioGroups.has(element.name))
                continue;
            radioGroups.add(element.name);
        }
        fields.push({
            name: element.name || '',
            id: isRadio ? '' : element.id || '',
            type: isTextArea ? 'textarea' : isSelect ? 'select' : element.type,
            autocomplete: clean(element.getAttribute('autocomplete')).toLowerCase(),
            label: labelText(element),
            placeholder: clean(element.getAttribute('placeholder')),
            ariaLabel: ariaText(element),
            precedingText: precedingText(element),
            visible: visible(element),
            readOnly: element.readOnly || element.disabled
        });
    }
    if (args.mode !== 'ask')
        return fields;
    let asked = 0;
    const request = Array.prototype.map.call(crypto.getRandomValues(new Uint32Array(4)),
                                             function (x) { return x.toString(16); }).join('');
    if (shared.key) {
        shared.answers.set(request, []);
        for (const frame of all('iframe, frame')) {
            let reachable = false;
            try {
                reachable = !!frame.contentDocument;
            } catch (e) {
                reachable = false;
            }
            if (!reachable && frame.contentWindow) {
                frame.contentWindow.postMessage({ tarveloDescribe: request }, '*');
                ++asked;
            }
        }
    }
    return { fields: fields, request: request, asked: asked };
})
