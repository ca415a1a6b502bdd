<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AddressFetch</name>
    <message>
        <source>нет ответа за %1 с</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <source>ответ больше %1 МБ</source>
        <translation>answer larger than %1 MB</translation>
    </message>
    <message numerus="yes">
        <source>больше %n перенаправлений подряд</source>
        <translation>
            <numerusform>more than %n redirect in a row</numerusform>
            <numerusform>more than %n redirects in a row</numerusform>
        </translation>
    </message>
    <message>
        <source>перенаправление на адрес, который не открывается по HTTP: %1</source>
        <translation>redirect to an address that does not open over HTTP: %1</translation>
    </message>
</context>
<context>
    <name>CatalogueEditor</name>
    <message>
        <source>В каталоге нет агрегатора с адресом «%1»: возможно, файл настроек изменили. Обновите список.</source>
        <translation>The catalogue has no directory with the address «%1»: the settings file may have changed. Refresh the list.</translation>
    </message>
</context>
<context>
    <name>CatalogueImport</name>
    <message>
        <source>локальная страница</source>
        <translation>local page</translation>
    </message>
    <message>
        <source>адрес неверен</source>
        <translation>invalid address</translation>
    </message>
    <message>
        <source>перевод строки в значении «%1»</source>
        <translation>line break in the value «%1»</translation>
    </message>
    <message>
        <source>управляющий символ в значении «%1»</source>
        <translation>control character in the value «%1»</translation>
    </message>
    <message>
        <source>нет имён полей</source>
        <translation>no field names</translation>
    </message>
    <message>
        <source>новый</source>
        <translation>new</translation>
    </message>
    <message>
        <source>уже есть</source>
        <translation>already there</translation>
    </message>
    <message>
        <source>обновит поля</source>
        <translation>will update fields</translation>
    </message>
    <message>
        <source>пропущен: </source>
        <translation>skipped: </translation>
    </message>
    <message>
        <source>неизвестные ключи отброшены: </source>
        <translation>unknown keys dropped: </translation>
    </message>
    <message numerus="yes">
        <source>Файл %1 слишком велик: %2 байт, а каталог может занимать не больше 20 МБ</source>
        <translation>
            <numerusform>File %1 is too large: %2 byte, and a catalogue may take at most 20 MB</numerusform>
            <numerusform>File %1 is too large: %2 bytes, and a catalogue may take at most 20 MB</numerusform>
        </translation>
    </message>
    <message>
        <source>В файле %1 слишком много разделов: %2, а каталог может содержать не больше 100 000</source>
        <translation>File %1 has too many sections: %2, and a catalogue may hold at most 100,000</translation>
    </message>
    <message>
        <source>В файле %1 нет записей каталога (разделов SITE)</source>
        <translation>File %1 has no catalogue entries (SITE sections)</translation>
    </message>
    <message>
        <source>тот же адрес, что в %1</source>
        <translation>same address as in %1</translation>
    </message>
    <message numerus="yes">
        <source>Импортировано: %n новых, %1 обновлено, %2 пропущено</source>
        <translation>
            <numerusform>Imported: %n new, %1 updated, %2 skipped</numerusform>
            <numerusform>Imported: %n new, %1 updated, %2 skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogueKeys</name>
    <message>
        <source>Страница с формой</source>
        <translation>Form page</translation>
    </message>
    <message>
        <source>Адрес блога</source>
        <translation>Blog address</translation>
    </message>
    <message>
        <source>Адрес RSS-фида</source>
        <translation>RSS feed address</translation>
    </message>
    <message>
        <source>Название блога</source>
        <translation>Blog title</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ключевые слова</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Разделитель ключевых слов</source>
        <translation>Keyword separator</translation>
    </message>
    <message>
        <source>Название каталога</source>
        <translation>Directory name</translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation>Listing page</translation>
    </message>
</context>
<context>
    <name>ClipboardCopy</name>
    <message>
        <source>Не удалось открыть буфер обмена</source>
        <translation>Could not open the clipboard</translation>
    </message>
    <message>
        <source>В системе нет буфера обмена</source>
        <translation>The system has no clipboard</translation>
    </message>
    <message>
        <source>Буфер обмена не принял текст: возможно, его держит другая программа</source>
        <translation>The clipboard did not take the text: another program may be holding it</translation>
    </message>
</context>
<context>
    <name>CrashLog</name>
    <message>
        <source>: не обычный файл</source>
        <translation>: not a regular file</translation>
    </message>
</context>
<context>
    <name>CrashReportDialog</name>
    <message>
        <source>Tarvelo: error</source>
        <translation>Tarvelo: error</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Call stack</source>
        <translation>Call stack</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>Не удалось записать %1</source>
        <translation>Could not write %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Нет места на устройстве</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Отказано в доступе</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Файловая система доступна только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Нет такого файла или каталога</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Это каталог</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Файл занят</source>
        <translation>File is busy</translation>
    </message>
</context>
<context>
    <name>FeedCheck</name>
    <message>
        <source>%1 не указан</source>
        <translation>%1 is not given</translation>
    </message>
    <message>
        <source>%1 не годится: «%2» (нужен http, https или файл)</source>
        <translation>%1 is not usable: «%2» (http, https or a file is needed)</translation>
    </message>
    <message>
        <source>Адрес блога</source>
        <translation>Blog address</translation>
    </message>
    <message>
        <source>Адрес ленты</source>
        <translation>Feed address</translation>
    </message>
</context>
<context>
    <name>FeedDocument</name>
    <message>
        <source>корневой элемент &lt;%1&gt; — не RSS и не Atom</source>
        <translation>root element &lt;%1&gt; is neither RSS nor Atom</translation>
    </message>
    <message>
        <source>%1 (строка %2, столбец %3)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>В ленте есть неэкранированный символ «&amp;» (строка %1, столбец %2).</source>
        <translation>The feed has an unescaped «&amp;» (line %1, column %2).</translation>
    </message>
    <message>
        <source>документ пуст</source>
        <translation>the document is empty</translation>
    </message>
</context>
<context>
    <name>FeedFinding</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>В порядке</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>FeedReport</name>
    <message>
        <source>%1: перенаправление %2 с %3 на %4</source>
        <translation>%1: redirect %2 from %3 to %4</translation>
    </message>
    <message>
        <source>%1: ошибка TLS: %2</source>
        <translation>%1: TLS error: %2</translation>
    </message>
    <message>
        <source>за %1 мс</source>
        <translation>in %1 ms</translation>
    </message>
    <message>
        <source>%1 не открывается: %2 (%3, %4)</source>
        <translation>%1 does not open: %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: файл %2 прочитан %3</source>
        <translation>%1: file %2 read %3</translation>
    </message>
    <message>
        <source>%1 отвечает ошибкой HTTP %2 %3 (%4, %5)</source>
        <translation>%1 answers with an HTTP error %2 %3 (%4, %5)</translation>
    </message>
    <message>
        <source>%1 отвечает: HTTP %2 %3 (%4, %5)</source>
        <translation>%1 answers: HTTP %2 %3 (%4, %5)</translation>
    </message>
    <message>
        <source>Лента отдаётся с типом %1, а не как XML (application/rss+xml, application/atom+xml)</source>
        <translation>The feed is served as %1, not as XML (application/rss+xml, application/atom+xml)</translation>
    </message>
    <message>
        <source>Лента — неправильный документ RSS или Atom: %1</source>
        <translation>The feed is not a valid RSS or Atom document: %1</translation>
    </message>
    <message>
        <source>Лента — неправильный документ RSS или Atom. %1 Разбор XML: %2</source>
        <translation>The feed is not a valid RSS or Atom document. %1 XML parser: %2</translation>
    </message>
    <message>
        <source>Лента — правильный XML: %1, кодировка %2</source>
        <translation>The feed is valid XML: %1, encoding %2</translation>
    </message>
    <message>
        <source>UTF-8 (не указана)</source>
        <translation>UTF-8 (not declared)</translation>
    </message>
    <message>
        <source>У ленты нет заголовка</source>
        <translation>The feed has no title</translation>
    </message>
    <message>
        <source>Заголовок ленты «%1» не совпадает с названием блога «%2»</source>
        <translation>The feed title «%1» does not match the blog title «%2»</translation>
    </message>
    <message>
        <source>Заголовок ленты: «%1»</source>
        <translation>Feed title: «%1»</translation>
    </message>
    <message>
        <source>У ленты нет ссылки на блог</source>
        <translation>The feed has no link to the blog</translation>
    </message>
    <message>
        <source>Ссылка ленты ведёт на %1, а адрес блога — на %2</source>
        <translation>The feed links to %1, but the blog address is %2</translation>
    </message>
    <message>
        <source>Ссылка ленты: %1</source>
        <translation>Feed link: %1</translation>
    </message>
    <message>
        <source>В ленте нет ни одной записи</source>
        <translation>The feed has no entries</translation>
    </message>
    <message>
        <source>Записей %1: %2 из %3</source>
        <translation>Entries %1: %2 of %3</translation>
    </message>
    <message>
        <source>без заголовка</source>
        <translation>without a title</translation>
    </message>
    <message>
        <source>без ссылки</source>
        <translation>without a link</translation>
    </message>
    <message>
        <source>без даты</source>
        <translation>without a date</translation>
    </message>
    <message>
        <source>Записей с нечитаемой датой: %1 из %2 (например, «%3»)</source>
        <translation>Entries with an unreadable date: %1 of %2 (for example, «%3»)</translation>
    </message>
    <message>
        <source>Записей: %1, у каждой есть заголовок, ссылка и дата</source>
        <translation>Entries: %1, each with a title, a link and a date</translation>
    </message>
    <message>
        <source>Самая новая запись: %1</source>
        <translation>Newest entry: %1</translation>
    </message>
    <message>
        <source>atom:link rel=&quot;self&quot; совпадает с адресом ленты</source>
        <translation>atom:link rel=&quot;self&quot; matches the feed address</translation>
    </message>
    <message>
        <source>atom:link rel=&quot;self&quot; указывает на %1, а проверялся адрес %2</source>
        <translation>atom:link rel=&quot;self&quot; points to %1, but the address checked was %2</translation>
    </message>
    <message>
        <source>Страница блога не объявляет ленту: нет &lt;link rel=&quot;alternate&quot;&gt; с типом application/rss+xml или application/atom+xml</source>
        <translation>The blog page does not announce a feed: no &lt;link rel=&quot;alternate&quot;&gt; of type application/rss+xml or application/atom+xml</translation>
    </message>
    <message>
        <source>Страница блога объявляет эту ленту (&lt;link rel=&quot;alternate&quot;&gt;)</source>
        <translation>The blog page announces this feed (&lt;link rel=&quot;alternate&quot;&gt;)</translation>
    </message>
    <message>
        <source>Страница блога объявляет другую ленту: %1</source>
        <translation>The blog page announces another feed: %1</translation>
    </message>
</context>
<context>
    <name>FieldPicker</name>
    <message>
        <source>Имя поля содержит перевод строки или управляющий символ и не может быть записано в INI</source>
        <translation>The field name holds a line break or a control character and cannot be written to the INI file</translation>
    </message>
    <message>
        <source>У поля нет ни имени, ни id</source>
        <translation>The field has neither a name nor an id</translation>
    </message>
    <message numerus="yes">
        <source>Имя поля длиннее %n знаков, оно не будет записано</source>
        <translation>
            <numerusform>The field name is longer than %n character and will not be written</numerusform>
            <numerusform>The field name is longer than %n characters and will not be written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileBackup</name>
    <message>
        <source>Резервная копия не создана: %1 — не обычный файл</source>
        <translation>No backup made: %1 is not a regular file</translation>
    </message>
</context>
<context>
    <name>FillCommands</name>
    <message>
        <source>Не удалось открыть адрес «%1»</source>
        <translation>Could not open the address «%1»</translation>
    </message>
    <message>
        <source>Адрес неверен: открываются только веб-страницы и файлы</source>
        <translation>Invalid address: only web pages and files are opened</translation>
    </message>
    <message>
        <source>Страница перенаправила на %1: профиль не заполнен</source>
        <translation>The page redirected to %1: the profile was not filled in</translation>
    </message>
</context>
<context>
    <name>FillReport</name>
    <message>
        <source>пропущено: у агрегатора не задан разделитель ключевых слов</source>
        <translation>skipped: the directory has no keyword separator</translation>
    </message>
    <message>
        <source>пропущено: ключевые слова не заданы</source>
        <translation>skipped: no keywords given</translation>
    </message>
    <message>
        <source>пропущено: категории не заданы</source>
        <translation>skipped: no categories given</translation>
    </message>
    <message>
        <source>пропущено: имя поля в каталоге не задано</source>
        <translation>skipped: no field name in the catalogue</translation>
    </message>
    <message>
        <source> во фрейме «</source>
        <translation> in frame «</translation>
    </message>
    <message>
        <source>категория: «</source>
        <translation>category: «</translation>
    </message>
    <message>
        <source>найдено: </source>
        <translation>found: </translation>
    </message>
    <message>
        <source>заполнено: </source>
        <translation>filled: </translation>
    </message>
    <message>
        <source>поле ввода и текстовая область</source>
        <translation>input field and text area</translation>
    </message>
    <message>
        <source>текстовая область</source>
        <translation>text area</translation>
    </message>
    <message>
        <source>поле ввода</source>
        <translation>input field</translation>
    </message>
    <message>
        <source>поле только для чтения</source>
        <translation>the field is read-only</translation>
    </message>
    <message>
        <source>поле отключено и не будет отправлено</source>
        <translation>the field is disabled and will not be sent</translation>
    </message>
    <message>
        <source>описание длиннее поля, введено краткое</source>
        <translation>the description is longer than the field, the short one was typed</translation>
    </message>
    <message>
        <source>значение длиннее поля: %1 из %2</source>
        <translation>the value is longer than the field: %1 of %2</translation>
    </message>
    <message>
        <source>поле не принимает такое значение</source>
        <translation>the field does not accept this value</translation>
    </message>
    <message>
        <source>; внимание: </source>
        <translation>; note: </translation>
    </message>
    <message>
        <source>нет на странице</source>
        <translation>not on the page</translation>
    </message>
    <message>
        <source>найдено, но не текстовое поле (%1)</source>
        <translation>found, but not a text field (%1)</translation>
    </message>
    <message>
        <source>в поле другое значение, оно не тронуто</source>
        <translation>the field holds another value, left as it is</translation>
    </message>
    <message>
        <source>не заполнено: страница прервала заполнение</source>
        <translation>not filled: the page stopped the fill</translation>
    </message>
    <message>
        <source>скрытое поле — не заполнено</source>
        <translation>hidden field, not filled</translation>
    </message>
    <message>
        <source>категория: выберите сами</source>
        <translation>category: choose it yourself</translation>
    </message>
    <message>
        <source>Нужен вход: войдите, и форма заполнится сама</source>
        <translation>Sign-in needed: sign in, and the form fills itself</translation>
    </message>
    <message>
        <source>Шаг %1: заполнено полей: </source>
        <translation>Step %1: fields filled: </translation>
    </message>
    <message>
        <source>Заполнено полей: </source>
        <translation>Fields filled: </translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 длиннее поля: %2 из %3</source>
        <translation>%1 is longer than the field: %2 of %3</translation>
    </message>
    <message>
        <source>поле «%1» не принимает значение</source>
        <translation>the field «%1» does not accept the value</translation>
    </message>
    <message>
        <source>; нет на странице: </source>
        <translation>; not on the page: </translation>
    </message>
    <message>
        <source> (часть страницы закрыта от Tarvelo: закрытые shadow root)</source>
        <translation> (part of the page is closed to Tarvelo: closed shadow roots)</translation>
    </message>
    <message>
        <source>; скрытое поле — не заполнено: </source>
        <translation>; hidden field, not filled: </translation>
    </message>
    <message>
        <source>; не текстовое поле: </source>
        <translation>; not a text field: </translation>
    </message>
    <message>
        <source>; другое значение: </source>
        <translation>; another value: </translation>
    </message>
    <message>
        <source>; ошибка страницы: </source>
        <translation>; page error: </translation>
    </message>
    <message>
        <source>; Осталось вам: </source>
        <translation>; Left to you: </translation>
    </message>
</context>
<context>
    <name>HealthCheck</name>
    <message>
        <source>адрес неверен</source>
        <translation>invalid address</translation>
    </message>
    <message>
        <source>процесс страницы завершился</source>
        <translation>the page's process ended</translation>
    </message>
    <message>
        <source>загрузка прервана</source>
        <translation>loading stopped</translation>
    </message>
</context>
<context>
    <name>HealthCheckResult</name>
    <message>
        <source>открывается</source>
        <translation>opens</translation>
    </message>
    <message>
        <source>перенаправляет на %1</source>
        <translation>redirects to %1</translation>
    </message>
    <message>
        <source>ошибка сети</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>нет ответа за %1 с</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <source>%1 (не текстовое поле: %2)</source>
        <translation>%1 (not a text field: %2)</translation>
    </message>
    <message>
        <source>%1 (возможно, на следующем шаге)</source>
        <translation>%1 (perhaps on the next step)</translation>
    </message>
    <message>
        <source>%1 → возможно, %2</source>
        <translation>%1 → perhaps %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Не удалось прочитать %1</source>
        <translation>Could not read %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать %1: это не обычный файл, а %2</source>
        <translation>Could not read %1: it is not a regular file but a %2</translation>
    </message>
</context>
<context>
    <name>IniValue</name>
    <message>
        <source>Значение «%1» содержит перевод строки, а в файле настроек значение занимает одну строку. Уберите перевод строки и повторите.</source>
        <translation>The value «%1» holds a line break, and a value takes one line in the settings file. Remove the line break and try again.</translation>
    </message>
    <message>
        <source>Значение «%1» содержит управляющий символ, который нельзя записать в файл настроек. Уберите его и повторите.</source>
        <translation>The value «%1» holds a control character that cannot be written to the settings file. Remove it and try again.</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>найдено: %1</source>
        <translation>found: %1</translation>
    </message>
    <message>
        <source>не найдено на %1</source>
        <translation>not found on %1</translation>
    </message>
    <message>
        <source>страница не открылась: %1</source>
        <translation>the page did not open: %1</translation>
    </message>
</context>
<context>
    <name>Ping</name>
    <message>
        <source>пингуются только адреса http и https</source>
        <translation>only http and https addresses are pinged</translation>
    </message>
    <message>
        <source>перенаправляет на %1</source>
        <translation>redirects to %1</translation>
    </message>
    <message>
        <source>принят</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>отклонён: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>принят: %1</source>
        <translation>accepted: %1</translation>
    </message>
    <message>
        <source>ошибка %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>ответ не XML-RPC</source>
        <translation>the answer is not XML-RPC</translation>
    </message>
</context>
<context>
    <name>PingHistory</name>
    <message>
        <source>Этот сервер уже пинговали в %1. Пинговать снова?</source>
        <translation>This server was already pinged at %1. Ping it again?</translation>
    </message>
    <message>
        <source>Не удалось прочитать историю пингов</source>
        <translation>Could not read the ping history</translation>
    </message>
</context>
<context>
    <name>PingServer</name>
    <message>
        <source>В файле настроек нет раздела [%1]</source>
        <translation>The settings file has no section [%1]</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Are you sure you want to leave this page? Changes that you made may not be saved.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>это не обычный файл, а %1</source>
        <translation>it is not a regular file but a %1</translation>
    </message>
    <message>
        <source>отсутствующий файл</source>
        <translation>missing file</translation>
    </message>
    <message>
        <source>обычный файл</source>
        <translation>regular file</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation>named pipe (FIFO)</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>особый файл</source>
        <translation>special file</translation>
    </message>
</context>
<context>
    <name>SampleSettings</name>
    <message>
        <source>Не удалось прочитать %1</source>
        <translation>Could not read %1</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Не удалось записать %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>Пример файла Tarvelo.ini не найден: программа установлена не полностью.</source>
        <translation>The sample Tarvelo.ini was not found: the program is not fully installed.</translation>
    </message>
    <message>
        <source>Файл %1 уже есть: он не заменяется примером.</source>
        <translation>File %1 already exists: it is not replaced by the sample.</translation>
    </message>
</context>
<context>
    <name>StatusExport</name>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Дата статуса</source>
        <translation>Status date</translation>
    </message>
    <message>
        <source>Ответ или страница с публикацией</source>
        <translation>Answer or listing page</translation>
    </message>
    <message>
        <source>Последняя проверка публикации</source>
        <translation>Last listing check</translation>
    </message>
</context>
<context>
    <name>SubmissionChange</name>
    <message>
        <source>статус снят</source>
        <translation>status cleared</translation>
    </message>
    <message>
        <source>, автоматически</source>
        <translation>, automatically</translation>
    </message>
    <message>
        <source>, вручную</source>
        <translation>, by hand</translation>
    </message>
    <message>
        <source> (ответ: </source>
        <translation> (answer: </translation>
    </message>
</context>
<context>
    <name>SubmissionStatus</name>
    <message>
        <source>отправлено</source>
        <translation>submitted</translation>
    </message>
    <message>
        <source>отклонено</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>не работает</source>
        <translation>dead</translation>
    </message>
    <message>
        <source>опубликовано</source>
        <translation>published</translation>
    </message>
    <message>
        <source>нужно обновить</source>
        <translation>needs update</translation>
    </message>
</context>
<context>
    <name>SubmissionStatusStore</name>
    <message>
        <source>не JSON: %1 (позиция %2)</source>
        <translation>not JSON: %1 (offset %2)</translation>
    </message>
    <message>
        <source>ожидался объект JSON</source>
        <translation>a JSON object was expected</translation>
    </message>
    <message>
        <source>неизвестная версия формата</source>
        <translation>unknown format version</translation>
    </message>
    <message>
        <source>нет списка статусов</source>
        <translation>no list of statuses</translation>
    </message>
    <message>
        <source>неверная запись для адреса «%1»</source>
        <translation>invalid record for the address «%1»</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл статусов %1: %2. Статусы не будут сохраняться.</source>
        <translation>Could not read the status file %1: %2. Statuses will not be saved.</translation>
    </message>
    <message>
        <source>это не обычный файл, а %1</source>
        <translation>it is not a regular file but a %1</translation>
    </message>
    <message>
        <source>файл больше %1 МБ</source>
        <translation>file larger than %1 MB</translation>
    </message>
    <message>
        <source>Файл статусов %1 повреждён (%2) и не может быть отложен: %3. Статусы не будут сохраняться.</source>
        <translation>The status file %1 is damaged (%2) and cannot be moved aside: %3. Statuses will not be saved.</translation>
    </message>
    <message>
        <source>Файл статусов повреждён (%1); он сохранён как %2, статусы начаты заново.</source>
        <translation>The status file was damaged (%1); it was kept as %2, and statuses start afresh.</translation>
    </message>
    <message>
        <source>Не удалось сохранить статусы в %1: %2</source>
        <translation>Could not save the statuses to %1: %2</translation>
    </message>
</context>
</TS>
