// Gathers what the listing check compares: the address of every link of the page and its visible text,
// both bounded so that a huge page costs little.
(function (args) {
    const links = [];
    for (const link of document.querySelectorAll('a[href], area[href]')) {
        if (links.length >= args.maxLinks)
            break;
        links.push(String(link.href));
    }
    const text = document.body ? String(document.body.innerText) : '';
    return { links: links, text: text.slice(0, args.maxText) };
})
