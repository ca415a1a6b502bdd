// Turns field pick (fieldPick.js) on or off in the loaded document and in its frames of the same origin.
// args.enabled: the new state. Answers the state the document is in now, or null when the document has no
// field pick. A frame of another origin keeps the state it was loaded with.
(function (args) {
    'use strict';
    const on = args.enabled === true;
    for (const root of window.tarveloPrelude.walk(document).roots) {
        const view = root !== document && root.nodeType === Node.DOCUMENT_NODE ? root.defaultView : null;
        if (view && view.tarveloFieldPick)
            view.tarveloFieldPick.setEnabled(on);
    }
    if (!window.tarveloFieldPick)
        return null;
    return window.tarveloFieldPick.setEnabled(on);
})
