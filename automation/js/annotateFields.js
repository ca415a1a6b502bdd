// Writes into each text field of the document its own name and id, so that the user can read them off the
// page; with args.mode "unlabel" takes the labels out again and gives each field back the value it held
// before. Values are set through the prototypes' native setters and announced with bubbling input and
// change events, as typing would be, so that pages which mirror their fields in script show the new text.
// Answers the number of fields labelled (or unlabelled) and the document's own title (empty when it has
// none), or null when there is no document. Frames of another origin, out of this world's reach, are asked
// over the frame channel to do the same with their own fields: with args.mode "agent" the script is
// installed in every frame and waits for that request from the frame above.
(function annotateFields(args) {
    'use strict';
    const prelude = window.tarveloPrelude;
    if (args.mode === 'agent') {
        if (window !== window.top && window.tarveloFrames) {
            window.tarveloFrames.on('annotate', function (payload, event) {
                if (event.source === window.parent && payload && typeof payload.label === 'boolean')
                    annotateFields({ mode: payload.label ? 'label' : 'unlabel' });
            });
        }
        return true;
    }
    const unlabel = args.mode === 'unlabel';
    if (!document || !document.documentElement)
        return null;

    const inputValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    const textAreaValue = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;

    const scope = prelude.walk(document);

    function label(element) {
        let text = '';
        if (element.name)
            text += 'name = ' + element.name + '; ';
        if (element.id)
            text += 'id= ' + element.id;
        return text;
    }

    // Each labelled field's own value and the label written over it. This world's globals live as long as
    // the document and stay out of the page's reach.
    if (!window.tarveloLabelled)
        window.tarveloLabelled = new WeakMap();
    const labelled = window.tarveloLabelled;

    function setAndAnnounce(element, setValue, value) {
        setValue.call(element, value);
        element.dispatchEvent(new Event('input', { bubbles: true }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
    }

    function annotate(element, setValue) {
        const text = label(element);
        const before = labelled.get(element);
        // A field that still shows its label keeps the value it had before it was first labelled.
        const own = before && element.value === before.label ? before.own : element.value;
        labelled.set(element, { own: own, label: text });
        setAndAnnounce(element, setValue, text);
    }

    // What the page or the author has written over the label since stays; what was typed beside the
    // label stays without it.
    function takeLabelOut(element, setValue) {
        const entry = labelled.get(element);
        if (!entry)
            return false;
        labelled.delete(element);
        if (element.value === entry.label)
            setAndAnnounce(element, setValue, entry.own);
        else if (entry.label && element.value.includes(entry.label))
            setAndAnnounce(element, setValue, element.value.replace(entry.label, ''));
        return true;
    }

    // Snapshots: the page's own handlers of the events above may add or remove fields.
    const fields = scope.all('input, textarea').filter(prelude.isTextField);

    if (window.tarveloFrames) {
        for (const frame of scope.foreign)
            window.tarveloFrames.send(frame.contentWindow, 'annotate', { label: !unlabel });
    }

    let count = 0;
    function visit(element, setValue) {
        if (!unlabel) {
            annotate(element, setValue);
            ++count;
        } else if (takeLabelOut(element, setValue)) {
            ++count;
        }
    }
    for (const field of fields)
        visit(field, field.tagName === 'TEXTAREA' ? textAreaValue : inputValue);
    return { count: count, title: String(document.title || '') };
})
