// Run in the application's isolated world of every document and frame before the page's own scripts. It
// hears every form's submit event first (capture phase on the window), also when a page script then
// cancels the navigation and sends the form by itself, and tells the program which named text fields the
// form held with a value. The program decides whether that was the entry's form.
// args.maxFields: the most fields reported for one form.
(function (args) {
    'use strict';

    const maxFields = Number(args.maxFields) || 200;
    const maxName = 200;
    const textTypes = new Set(['text', 'email', 'url', 'search', 'tel', 'textarea']);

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

    function send(report) {
        if (relayed(report))
            return;
        if (watch) {
            watch.submitted(report.fields, report.address, report.navigates);
            return;
        }
        pending.push(report);
        if (connecting || typeof qt === 'undefined' || !qt.webChannelTransport)
            return;
        connecting = true;
        new QWebChannel(qt.webChannelTransport, function (channel) {
            watch = channel.objects.submitWatch;
            while (pending.length)
                send(pending.shift());
        });
    }

    function fieldsOf(form) {
        const fields = [];
        const elements = form.elements;
        for (let i = 0; i < elements.length && fields.length < maxFields; ++i) {
            const element = elements[i];
            if (!textTypes.has(element.type) || element.value === '')
                continue;
            const name = String(element.getAttribute('name') || '').slice(0, maxName);
            const id = String(element.id || '').slice(0, maxName);
            if (name || id)
                fields.push({ name: name, id: id });
        }
        return fields;
    }

    if (window.top === window)
        window.__tarveloSubmitWatch = send;

    window.addEventListener('submit', function (event) {
        const form = event.target;
        if (!(form instanceof HTMLFormElement))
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
