// Describes the text fields of the document for the mapping guess: what each field says about itself and
// what the page says around it. A select is described as a field of type "select", a group of radio
// buttons once, by its first button, as type "radio" with the group's caption as its label. Answers a list
// in document order, or null when there is no document.
// Frames of another origin describe their own fields over the frame channel: with args.mode "agent" the
// script is installed in every frame; args.mode "ask" describes the document as above and sends the
// request on to such frames, answering { fields, request, asked }; args.mode "collect" answers the fields
// the frames have sent for args.request since.
(function describeFields(args) {
    'use strict';
    const prelude = window.tarveloPrelude;
    const frames = window.tarveloFrames;
    const shared = window.__describeState || (window.__describeState = { answers: new Map() });
    if (args.mode === 'agent') {
        if (!frames)
            return false;
        if (window !== window.top) {
            frames.on('describe', function (payload, event) {
                if (event.source !== window.parent || !payload || typeof payload.request !== 'string')
                    return;
                frames.send(window.top, 'described', { request: payload.request, fields: describeFields({}) || [] });
            });
        } else {
            frames.on('described', function (payload) {
                const list = payload && shared.answers.get(payload.request);
                if (list && Array.isArray(payload.fields))
                    list.push(...payload.fields);
            });
        }
        return true;
    }
    if (args.mode === 'collect') {
        const list = shared.answers.get(String(args.request)) || [];
        shared.answers.delete(String(args.request));
        return list;
    }
    if (!document || !document.documentElement)
        return null;

    const maxText = 200;

    function clean(text) {
        return String(text || '').replace(/\s+/g, ' ').trim().slice(0, maxText);
    }

    const scope = prelude.walk(document);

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
    for (const element of scope.all('input, textarea, select')) {
        const isTextArea = element.tagName === 'TEXTAREA';
        const isSelect = element.tagName === 'SELECT';
        const isRadio = !isTextArea && !isSelect && element.type === 'radio';
        if (!isSelect && !isRadio && !prelude.isTextField(element))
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
            visible: prelude.shown(element),
            readOnly: element.readOnly || element.disabled
        });
    }
    if (args.mode !== 'ask')
        return fields;
    let asked = 0;
    const request = prelude.randomId();
    if (frames) {
        shared.answers.set(request, []);
        for (const frame of scope.foreign) {
            frames.send(frame.contentWindow, 'describe', { request: request });
            ++asked;
        }
    }
    return { fields: fields, request: request, asked: asked };
})
