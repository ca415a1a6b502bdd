// Run in the application's isolated world of every document and frame before the page's own scripts. It
// hears every form's submit event first (capture phase on the window), also when a page script then
// cancels the navigation and sends the form by itself, and tells the program which named text fields the
// form held with a value. The program decides whether that was the entry's form.
// A frame of another origin can reach neither the top document's script nor the web channel: it sends its
// reports, and the text fields it shows, over the frame channel (frameChannel.js), whose messages are
// signed and heard once. The top document's script takes them only from a frame that the fill typed
// into, and hands the program the message's nonce, so that a report is heard once in the whole run;
// formAnswer.js reads the fields.
// args.maxFields: the most fields reported for one form.
(function (args) {
    'use strict';

    const maxFields = Number(args.maxFields) || 200;
    const maxName = 200;
    const prelude = window.tarveloPrelude;
    const frames = window.tarveloFrames;

    let watch = null;
    let connecting = false;
    const pending = [];

    // A frame of the same origin as the top document hands its report to the top document's script of
    // this world, whose channel is the one sure to be connected.
    function relayed(report) {
        if (window.top === window)
            return false;
        try {
            const top = window.top.__tarveloSubmitWatch;
            if (typeof top !== 'function')
                return false;
            top(report);
            return true;
        } catch (e) {
            return false;
        }
    }

    function reachesTop() {
        try {
            return typeof window.top.__tarveloSubmitWatch === 'function';
        } catch (e) {
            return false;
        }
    }

    function post(kind, payload) {
        if (frames)
            frames.send(window.top, kind, payload);
    }

    // `nonce`: that of a frame's signed report, which the program hears once.
    function send(report, nonce) {
        if (relayed(report))
            return;
        if (window.top !== window && !reachesTop()) {
            post('submit', { report: report });
            followAnswer();
            return;
        }
        report.nonce = String(nonce || '');
        if (watch) {
            watch.submitted(report.fields, report.address, report.navigates, report.nonce);
            return;
        }
        pending.push(report);
        if (connecting || typeof qt === 'undefined' || !qt.webChannelTransport)
            return;
        connecting = true;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            watch = channel.objects.submitWatch;
            while (pending.length) {
                const report = pending.shift();
                send(report, report.nonce);
            }
        });
    }

    function fieldsOf(form) {
        const fields = [];
        const elements = form.elements;
        for (let i = 0; i < elements.length && fields.length < maxFields; ++i) {
            const element = elements[i];
            if (!prelude.isTextField(element) || element.value === '')
                continue;
            const name = String(element.getAttribute('name') || '').slice(0, maxName);
            const id = String(element.id || '').slice(0, maxName);
            if (name || id)
                fields.push({ name: name, id: id });
        }
        return fields;
    }

    function text(value) {
        return String(value == null ? '' : value).slice(0, maxName);
    }

    // The text fields on show in this document, for a frame of another origin.
    function shownFields() {
        const fields = [];
        for (const field of document.querySelectorAll('input, textarea')) {
            if (fields.length >= maxFields)
                break;
            if (!prelude.isTextField(field) || field.getClientRects().length === 0)
                continue;
            fields.push({ name: text(field.getAttribute('name')), id: text(field.id), empty: field.value === '' });
        }
        return fields;
    }

    function cleanReport(report) {
        const fields = [];
        const list = report && Array.isArray(report.fields) ? report.fields : [];
        for (let i = 0; i < list.length && i < maxFields; ++i)
            fields.push({ name: text(list[i] && list[i].name), id: text(list[i] && list[i].id) });
        return { fields: fields, address: text(report && report.address), navigates: false };
    }

    // The frames of another origin that the last fill typed into (fillInput.js, in this same world).
    function reached(source) {
        const fill = window.__fillState;
        return !!(source && fill && fill.reached && fill.reached.has(source));
    }

    if (window.top === window) {
        window.__tarveloSubmitWatch = function (report) { send(report, ''); };
        // What frames of other origins show, by their window.
        const frameFields = window.__tarveloFrameFields = new Map();
        if (frames) {
            frames.on('submit', function (payload, event, nonce) {
                if (reached(event.source) && payload)
                    send(cleanReport(payload.report), nonce);
            });
            frames.on('shownFields', function (payload, event) {
                if (!reached(event.source) || !payload || !Array.isArray(payload.fields))
                    return;
                frameFields.set(event.source, payload.fields.slice(0, maxFields).map(function (field) {
                    return { name: text(field && field.name), id: text(field && field.id), empty: !!(field && field.empty) };
                }));
            });
        }
    } else if (!reachesTop()) {
        const tell = function () {
            try {
                post('shownFields', { fields: shownFields() });
            } catch (e) {
                // The top window learns nothing of this frame then.
            }
        };
        document.addEventListener('DOMContentLoaded', tell);
        window.addEventListener('load', tell);
    }

    // A frame whose script answers a form in place tells what it shows for as long as the program waits
    // for the answer.
    function followAnswer() {
        let left = 40;
        const timer = setInterval(function () {
            if (--left < 0) {
                clearInterval(timer);
                return;
            }
            try {
                post('shownFields', { fields: shownFields() });
            } catch (e) {
                clearInterval(timer);
            }
        }, 400);
    }

    // A submission counts only once the author has clicked or pressed a key in this document, or in the
    // top document of the same origin: a page that sends its form by itself is not the author sending it.
    // Events a page script makes are not trusted, so it cannot pass for the author.
    let authorActed = false;
    for (const type of ['pointerdown', 'keydown']) {
        window.addEventListener(type, function (event) {
            if (event.isTrusted)
                authorActed = true;
        }, true);
    }
    window.__tarveloAuthorActed = function () { return authorActed; };

    function byAuthor() {
        if (authorActed)
            return true;
        try {
            const top = window.top.__tarveloAuthorActed;
            return typeof top === 'function' && top() === true;
        } catch (e) {
            return false;
        }
    }

    window.addEventListener('submit', function (event) {
        const form = event.target;
        if (!event.isTrusted || !(form instanceof HTMLFormElement) || !byAuthor())
            return;
        let report = null;
        try {
            report = { fields: fieldsOf(form), address: String(location.href), navigates: false };
        } catch (e) {
            // A page that breaks the report only loses its own record.
            return;
        }
        // Whether the page's own handlers let the navigation go is known once the event is through. Only a
        // navigation of the top document is one the program sees load.
        const target = String(form.getAttribute('target') || '').toLowerCase();
        setTimeout(function () {
            report.navigates = !event.defaultPrevented && window.top === window
                && (target === '' || target === '_self' || target === '_top');
            send(report);
        }, 0);
    }, true);
})
