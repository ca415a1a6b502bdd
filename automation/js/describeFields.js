// Describes the text fields of the document for the mapping guess: what each field says about itself and
// what the page says around it. Answers a list in document order, or null when there is no document.
(function (args) {
    'use strict';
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
        const style = getComputedStyle(element);
        return style.visibility !== 'hidden' && style.display !== 'none';
    }

    function labelText(element) {
        const texts = [];
        for (const label of element.labels || [])
            texts.push(label.textContent);
        return clean(texts.join(' '));
    }

    function ariaText(element) {
        const texts = [element.getAttribute('aria-label') || '', element.getAttribute('title') || ''];
        for (const id of (element.getAttribute('aria-labelledby') || '').split(/\s+/)) {
            const other = id ? document.getElementById(id) : null;
            if (other)
                texts.push(other.textContent);
        }
        return clean(texts.join(' '));
    }

    // The nearest text before the field in document order, outside scripts and styles: the caption of a
    // table row or a bare text before the field.
    function precedingText(element) {
        const walker = document.createTreeWalker(document.body || document.documentElement, NodeFilter.SHOW_TEXT, {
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
    for (const element of document.querySelectorAll('input, textarea')) {
        const isTextArea = element.tagName === 'TEXTAREA';
        if (!isTextArea && !textTypes.has(element.type))
            continue;
        fields.push({
            name: element.name || '',
            id: element.id || '',
            type: isTextArea ? 'textarea' : element.type,
            autocomplete: clean(element.getAttribute('autocomplete')).toLowerCase(),
            label: labelText(element),
            placeholder: clean(element.getAttribute('placeholder')),
            ariaLabel: ariaText(element),
            precedingText: precedingText(element),
            visible: visible(element),
            readOnly: element.readOnly || element.disabled
        });
    }
    return fields;
})
