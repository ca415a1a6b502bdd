// What the page shows after a form was sent: which of the wanted fields (by name or id, a to z folded)
// are on show as text fields, in this document and in the frames of the same origin, whether each is
// empty, and the error text shown near the first form that holds one of them.
// args.fields: [name, ...]. Answers { fields: [{ name, empty }], error }.
(function (args) {
    'use strict';

    const textTypes = new Set(['text', 'email', 'url', 'search', 'tel', 'textarea']);
    const maxError = 300;

    // Only a to z are folded, as in the fill.
    function upperAscii(text) {
        return String(text == null ? '' : text).replace(/[a-z]/g, function (c) { return c.toUpperCase(); });
    }

    const wanted = new Map();
    (args.fields || []).forEach(function (name) {
        if (name)
            wanted.set(upperAscii(name), String(name));
    });

    function shown(element) {
        return element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    }

    function errorNear(form) {
        const selectors = '[role=alert], .error, .errors, .alert, .invalid-feedback, .message, [class*=error]';
        const places = [form];
        if (form.parentElement)
            places.push(form.parentElement);
        for (const place of places) {
            for (const candidate of place.querySelectorAll(selectors)) {
                if (!shown(candidate))
                    continue;
                const text = String(candidate.textContent || '').replace(/\s+/g, ' ').trim();
                if (text)
                    return text.slice(0, maxError);
            }
        }
        return '';
    }

    const answer = { fields: [], error: '' };
    const seen = new Set();
    let firstForm = null;

    function scan(doc, depth) {
        const fields = doc.querySelectorAll('input, textarea');
        for (const field of fields) {
            const type = field.tagName === 'TEXTAREA' ? 'textarea' : field.type;
            if (!textTypes.has(type))
                continue;
            const byName = wanted.get(upperAscii(field.getAttribute('name')));
            const name = byName !== undefined ? byName : wanted.get(upperAscii(field.id));
            if (name === undefined || !shown(field))
                continue;
            if (!firstForm && field.form)
                firstForm = field.form;
            if (seen.has(name)) {
                continue;
            }
            seen.add(name);
            answer.fields.push({ name: name, empty: field.value === '' });
        }
        if (depth >= 3)
            return;
        for (const frame of doc.querySelectorAll('iframe, frame')) {
            let inner = null;
            try {
                inner = frame.contentDocument;
            } catch (e) {
                inner = null;
            }
            // A frame of another origin is out of reach.
            if (inner && shown(frame))
                scan(inner, depth + 1);
        }
    }

    try {
        scan(document, 0);
        if (firstForm)
            answer.error = errorNear(firstForm);
    } catch (e) {
        // What was found before the page broke the scan still answers.
    }
    return answer;
})
