// What the page shows after a form was sent: which of the wanted fields (by name or id, folded as the fill
// folds them) are on show as text fields, in this document, its open shadow roots and its frames of the
// same origin on show, as the fill would find them, whether each is empty, which are on show as a choice
// (a radio group or a list) and whether one is made, and the error text shown near the first form that
// holds one of the text fields.
// args.fields: [name, ...]. Answers { fields: [{ name, empty }], choices: [{ name, empty }], error }.
(function (args) {
    'use strict';

    const prelude = window.tarveloPrelude;
    const foldName = prelude.foldName;
    const shown = prelude.shown;
    const maxError = 300;

    const wanted = new Map();
    (args.fields || []).forEach(function (name) {
        if (name)
            wanted.set(foldName(name), String(name));
    });

    function clean(text) {
        return String(text || '').replace(/\s+/g, ' ').trim();
    }

    // What a directory says when it refuses a form, as against the text that always stands by the form.
    const complaint = new RegExp('неверн|неправильн|ошибк|не удалось|не прош|обязательн|проверьте|уже (есть|добавлен)'
                                 + '|error|invalid|incorrect|wrong|failed|required|already', 'i');

    function reddish(element) {
        const rgb = /rgba?\((\d+), (\d+), (\d+)/.exec(getComputedStyle(element).color);
        return !!rgb && Number(rgb[1]) >= 150 && Number(rgb[1]) > 2 * Math.max(Number(rgb[2]), Number(rgb[3]));
    }

    // The message a directory puts just above the form it returns: among the three nearest texts before the
    // form or before the boxes around it, as long as nothing with fields stands between, the first that is
    // marked as a message, says what went wrong or is written in red.
    function messageAbove(form) {
        const marked = '[role=alert], [role=status], [aria-live], [class*=error], [class*=alert], [class*=warn],'
            + ' [class*=notice], [class*=message]';
        let node = form;
        let looked = 0;
        for (let level = 0; level < 3 && node && node !== node.ownerDocument.body; ++level) {
            for (let before = node.previousElementSibling; before && looked < 3;
                 before = before.previousElementSibling) {
                if (['SCRIPT', 'STYLE', 'TEMPLATE'].includes(before.tagName) || !shown(before))
                    continue;
                if (before.querySelector('input, textarea, select, form'))
                    return '';
                const text = clean(before.textContent);
                if (!text)
                    continue;
                ++looked;
                if (before.matches(marked) || complaint.test(text) || reddish(before))
                    return text.slice(0, maxError);
            }
            node = node.parentElement;
        }
        return '';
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
                const text = clean(candidate.textContent);
                if (text)
                    return text.slice(0, maxError);
            }
        }
        return messageAbove(form);
    }

    const answer = { fields: [], choices: [], error: '' };
    const seen = new Set();
    const seenChoices = new Set();
    let firstForm = null;

    function wantedName(field) {
        const byName = wanted.get(foldName(field.getAttribute('name')));
        return byName !== undefined ? byName : wanted.get(foldName(field.id));
    }

    function radioChecked(radio) {
        const root = radio.getRootNode();
        for (const other of root.querySelectorAll('input[type="radio" i]')) {
            if (other.name === radio.name && other.form === radio.form && other.checked)
                return true;
        }
        return false;
    }

    function scanChoices(doc) {
        for (const field of doc.querySelectorAll('input[type="radio" i], select')) {
            const name = wantedName(field);
            if (name === undefined || seenChoices.has(name) || field.disabled || !shown(field))
                continue;
            seenChoices.add(name);
            const empty = field.tagName === 'SELECT' ? field.selectedIndex < 0 || field.value === ''
                                                     : !radioChecked(field);
            answer.choices.push({ name: name, empty: empty });
        }
    }

    function scan(root) {
        scanChoices(root);
        for (const field of root.querySelectorAll('input, textarea')) {
            if (!prelude.isTextField(field))
                continue;
            const name = wantedName(field);
            if (name === undefined || !shown(field))
                continue;
            if (!firstForm && field.form)
                firstForm = field.form;
            if (seen.has(name))
                continue;
            seen.add(name);
            answer.fields.push({ name: name, empty: field.value === '' });
        }
    }

    // Frames of another origin have told what they show (submitWatch.js).
    function scanRemoteFrames(scope) {
        const told = window.__tarveloFrameFields;
        if (!told)
            return;
        for (const frame of scope.foreign) {
            const fields = told.get(frame.contentWindow);
            if (!fields || !shown(frame))
                continue;
            for (const field of fields) {
                const byName = wanted.get(foldName(field.name));
                const name = byName !== undefined ? byName : wanted.get(foldName(field.id));
                if (name === undefined || seen.has(name))
                    continue;
                seen.add(name);
                answer.fields.push({ name: name, empty: field.empty });
            }
        }
    }

    try {
        const scope = prelude.walk(document);
        for (const root of scope.roots) {
            if (prelude.frameShown(root.ownerDocument || root))
                scan(root);
        }
        scanRemoteFrames(scope);
        if (firstForm)
            answer.error = errorNear(firstForm);
    } catch (e) {
        // What was found before the page broke the scan still answers.
    }
    return answer;
})
