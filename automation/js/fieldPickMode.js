// Turns field pick (fieldPick.js) on or off in the loaded document and in its frames of the same origin.
// args.enabled: the new state. Answers the state the document is in now, or null when the document has no
// field pick.
(function (args) {
    'use strict';
    const on = args.enabled === true;
    function switchFrames(doc) {
        for (const frame of doc.querySelectorAll('iframe, frame')) {
            try {
                const inner = frame.contentWindow;
                if (inner && inner.tarveloFieldPick)
                    inner.tarveloFieldPick.setEnabled(on);
                if (frame.contentDocument)
                    switchFrames(frame.contentDocument);
            } catch (e) {
                // A frame of another origin keeps the state it was loaded with.
            }
        }
    }
    switchFrames(document);
    if (!window.tarveloFieldPick)
        return null;
    return window.tarveloFieldPick.setEnabled(on);
})
