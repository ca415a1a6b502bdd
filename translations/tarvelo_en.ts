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
    <name>AgregatorListMenu</name>
    <message>
        <source>Открыть в HTML Form Viewer</source>
        <translation>Open in HTML Form Viewer</translation>
    </message>
    <message>
        <source>Удалить из каталога</source>
        <translation>Remove from catalogue</translation>
    </message>
</context>
<context>
    <name>AgregatorListModel</name>
    <message>
        <source>открыт последним</source>
        <translation>opened last</translation>
    </message>
</context>
<context>
    <name>AgregatorListPanel</name>
    <message>
        <source>RSS-агрегаторы</source>
        <translation>RSS directories</translation>
    </message>
    <message>
        <source>Обновить список из INI</source>
        <translation>Reload list from INI</translation>
    </message>
</context>
<context>
    <name>BlogProfileCommands</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Новый блог…</source>
        <translation>New Blog…</translation>
    </message>
    <message>
        <source>Переименовать блог…</source>
        <translation>Rename Blog…</translation>
    </message>
    <message>
        <source>Удалить блог…</source>
        <translation>Delete Blog…</translation>
    </message>
    <message>
        <source>Tarvelo — %1</source>
        <translation>Tarvelo — %1</translation>
    </message>
    <message>
        <source>Скопировать текущий</source>
        <translation>Copy the current one</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Новый блог</source>
        <translation>New Blog</translation>
    </message>
    <message>
        <source>Блог %1</source>
        <translation>Blog %1</translation>
    </message>
    <message>
        <source>Переименовать блог</source>
        <translation>Rename Blog</translation>
    </message>
    <message>
        <source>Последний блог нельзя удалить.</source>
        <translation>The last blog cannot be deleted.</translation>
    </message>
    <message>
        <source>Удалить блог «%1»?

Его раздел [%2] будет удалён из файла настроек.</source>
        <translation>Delete the blog «%1»?

Its section [%2] will be removed from the settings file.</translation>
    </message>
</context>
<context>
    <name>BlogProfiles</name>
    <message>
        <source>Блог %1</source>
        <translation>Blog %1</translation>
    </message>
    <message>
        <source>Первый блог нельзя удалить.</source>
        <translation>The first blog cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>BlogSwitcher</name>
    <message>
        <source>Блог:</source>
        <translation>Blog:</translation>
    </message>
</context>
<context>
    <name>BrowserBar</name>
    <message>
        <source>Адрес страницы на экране</source>
        <translation>Address of the page on screen</translation>
    </message>
    <message>
        <source>Открыта другая страница</source>
        <translation>Another page is open</translation>
    </message>
    <message>
        <source>Страница на экране — уже не страница агрегатора, открытого из списка (%1).</source>
        <translation>The page on screen is no longer the page of the directory opened from the list (%1).</translation>
    </message>
</context>
<context>
    <name>BrowserPanel</name>
    <message>
        <source>Страница агрегатора</source>
        <translation>Directory page</translation>
    </message>
    <message>
        <source>Выйти со всех сайтов</source>
        <translation>Sign out of all sites</translation>
    </message>
    <message>
        <source>Удалить куки всех сайтов: на сайты каталогов придётся войти заново</source>
        <translation>Delete the cookies of all sites: you will have to sign in to the directories again</translation>
    </message>
    <message>
        <source>Куки всех сайтов удалены: на сайты каталогов придётся войти заново.</source>
        <translation>Cookies of all sites deleted: you will have to sign in to the directories again.</translation>
    </message>
</context>
<context>
    <name>CatalogueCommands</name>
    <message>
        <source>Укажите ссылку на страницу с формой: без неё агрегатор нельзя найти в каталоге</source>
        <translation>Enter the link to the form page: without it the directory cannot be found in the catalogue</translation>
    </message>
    <message>
        <source>Агрегатор %1 уже есть в каталоге (раздел [%2]).

Обновить его поля?</source>
        <translation>Directory %1 is already in the catalogue (section [%2]).

Update its fields?</translation>
    </message>
    <message>
        <source>Удалить агрегатор %1 из каталога?</source>
        <translation>Remove directory %1 from the catalogue?</translation>
    </message>
    <message>
        <source>Удалить выбранные агрегаторы из каталога (%1)?</source>
        <translation>Remove the selected directories from the catalogue (%1)?</translation>
    </message>
    <message>
        <source>удаление из каталога (%1)</source>
        <translation>removal from the catalogue (%1)</translation>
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
    <name>CatalogueShareCommands</name>
    <message>
        <source>Каталоги (*.ini);;Все файлы (*)</source>
        <translation>Catalogues (*.ini);;All files (*)</translation>
    </message>
    <message>
        <source>Импорт каталога…</source>
        <translation>Import catalogue…</translation>
    </message>
    <message>
        <source>Экспорт каталога…</source>
        <translation>Export catalogue…</translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог…</source>
        <translation>Export selected to a catalogue…</translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation>Import catalogue</translation>
    </message>
    <message>
        <source>Экспорт выбранных в каталог</source>
        <translation>Export selected to a catalogue</translation>
    </message>
    <message>
        <source>Экспорт каталога</source>
        <translation>Export catalogue</translation>
    </message>
    <message>
        <source>Каталог.ini</source>
        <translation>Catalogue.ini</translation>
    </message>
    <message>
        <source>Каталог нельзя выгрузить в файл настроек %1: выберите другой файл</source>
        <translation>The catalogue cannot be exported into the settings file %1: choose another file</translation>
    </message>
    <message>
        <source>Записей выгружено: %1 — %2</source>
        <translation>Entries exported: %1 — %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Ход проверки</source>
        <translation>Check progress</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>Проверено: %n из %1</source>
        <translation>
            <numerusform>Checked: %n of %1</numerusform>
            <numerusform>Checked: %n of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Проверка отменена. </source>
        <translation>Check cancelled. </translation>
    </message>
    <message>
        <source>Проверка завершена. </source>
        <translation>Check finished. </translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Таблица сохранена в %1</source>
        <translation>Table saved to %1</translation>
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
    <name>CommandLine</name>
    <message>
        <source>Заполняет формы RSS-каталогов данными блога. Профиль блога и каталог агрегаторов хранятся в Tarvelo.ini рядом с программой или в папке настроек пользователя.</source>
        <translation>Fills RSS directory submission forms with a blog&apos;s details. The blog profile and the directory catalogue are kept in Tarvelo.ini, beside the executable or in the user&apos;s configuration folder.</translation>
    </message>
    <message>
        <source>Язык программы: ru или en. Без него — язык, выбранный в меню «Вид → Язык», или язык системы.</source>
        <translation>Program language: ru or en. Without it, the language chosen in &quot;View → Language&quot;, or the system&apos;s.</translation>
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
    <name>CsvExport</name>
    <message>
        <source>Файлы CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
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
    <name>FeedAddressChange</name>
    <message>
        <source>Адреса блога и ленты изменились</source>
        <translation>The blog and feed addresses have changed</translation>
    </message>
    <message>
        <source>Адрес блога изменился</source>
        <translation>The blog address has changed</translation>
    </message>
    <message>
        <source>Адрес ленты изменился</source>
        <translation>The feed address has changed</translation>
    </message>
    <message>
        <source>%1. Отметить каталоги с прежним адресом (%2) как требующие обновления?</source>
        <translation>%1. Mark the directories with the old address (%2) as needing an update?</translation>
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
    <name>FeedCheckWindow</name>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Добавить хаб в пинг-серверы</source>
        <translation>Add hub to ping servers</translation>
    </message>
    <message>
        <source>Проверка ленты</source>
        <translation>Feed check</translation>
    </message>
    <message>
        <source>Результаты проверки ленты</source>
        <translation>Feed check results</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать результаты в буфер обмена</source>
        <translation>Copy the results to the clipboard</translation>
    </message>
    <message>
        <source>Проверка отменена.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Проверяется…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Проверка завершена: всё в порядке.</source>
        <translation>Check finished: all is well.</translation>
    </message>
    <message>
        <source>Проверка завершена. Ошибок: %1, предупреждений: %2.</source>
        <translation>Check finished. Errors: %1, warnings: %2.</translation>
    </message>
    <message>
        <source>Хаб %1 добавлен в пинг-серверы</source>
        <translation>Hub %1 added to ping servers</translation>
    </message>
</context>
<context>
    <name>FeedCommands</name>
    <message>
        <source>Проверить ленту</source>
        <translation>Check feed</translation>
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
    <name>FillReportPanel</name>
    <message>
        <source>Отчёт о заполнении</source>
        <translation>Fill report</translation>
    </message>
    <message>
        <source>Строки отчёта</source>
        <translation>Report lines</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FillStatusPresenter</name>
    <message>
        <source>ошибка %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Отчёт о заполнении</source>
        <translation>Fill report</translation>
    </message>
    <message>
        <source>Состояние страницы и заполнения</source>
        <translation>Page and fill state</translation>
    </message>
    <message>
        <source>Загрузка страницы</source>
        <translation>Page loading</translation>
    </message>
    <message>
        <source>Страница показывает слишком много окон: они отключены до следующей загрузки</source>
        <translation>The page shows too many dialogs: they are off until the next load</translation>
    </message>
    <message>
        <source>Страница не отвечает</source>
        <translation>The page does not respond</translation>
    </message>
    <message>
        <source>
Подробнее: </source>
        <translation>
Details: </translation>
    </message>
    <message>
        <source>Загрузка: </source>
        <translation>Loading: </translation>
    </message>
    <message>
        <source>Страница не открылась: </source>
        <translation>The page did not open: </translation>
    </message>
</context>
<context>
    <name>GuessFieldsCommand</name>
    <message>
        <source>Этих полей нет на странице: %1. Подобрать вместо них?</source>
        <translation>These fields are not on the page: %1. Guess others instead?</translation>
    </message>
    <message>
        <source>Подобрано полей: %1</source>
        <translation>Fields guessed: %1</translation>
    </message>
    <message>
        <source>Подходящих полей на странице не найдено</source>
        <translation>No matching fields found on the page</translation>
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
        <translation>the page&apos;s process ended</translation>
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
    <name>HealthCheckWindow</name>
    <message>
        <source>Отметить как не работает</source>
        <translation>Mark as not working</translation>
    </message>
    <message>
        <source>Проверка каталога</source>
        <translation>Catalogue check</translation>
    </message>
    <message>
        <source>Результаты проверки</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Отсутствующие поля</source>
        <translation>Missing fields</translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы статусом «не работает»</source>
        <translation>Give the selected directories the status &quot;not working&quot;</translation>
    </message>
    <message>
        <source>Каталог пуст: проверять нечего.</source>
        <translation>The catalogue is empty: nothing to check.</translation>
    </message>
    <message>
        <source>Открываются: %1, с ошибками: %2, не проверено: %3.</source>
        <translation>Open: %1, with errors: %2, not checked: %3.</translation>
    </message>
    <message>
        <source>Отмечено как не работает: %1</source>
        <translation>Marked as not working: %1</translation>
    </message>
</context>
<context>
    <name>HtmlViewerTab</name>
    <message>
        <source>Просматриваемая страница</source>
        <translation>Inspected page</translation>
    </message>
    <message>
        <source>Выбрано поле: %1</source>
        <translation>Field picked: %1</translation>
    </message>
    <message>
        <source>Адрес страницы</source>
        <translation>Page address</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&amp;Выбор полей</source>
        <translation>&amp;Pick fields</translation>
    </message>
    <message>
        <source>Щелчок по полю страницы записывает его имя в поле ниже. Выключите, чтобы пользоваться страницей: войти на сайт, перейти к следующему шагу формы</source>
        <translation>A click on a field of the page writes its name into the edit below. Switch it off to use the page: sign in, go to the form&apos;s next step</translation>
    </message>
    <message>
        <source>Поля формы</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Ссылка на страницу с формой для добавления</source>
        <translation>Link to the submission form page</translation>
    </message>
    <message>
        <source>Название каталога</source>
        <translation>Directory name</translation>
    </message>
    <message>
        <source>Поле &quot;URL сайта&quot;</source>
        <translation>&quot;Site URL&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;URL RSS&quot;</source>
        <translation>&quot;RSS URL&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Название сайта/RSS&quot;</source>
        <translation>&quot;Site/RSS title&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Описание RSS&quot;</source>
        <translation>&quot;RSS description&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Ключевые слова&quot;</source>
        <translation>&quot;Keywords&quot; field</translation>
    </message>
    <message>
        <source>Поле &quot;Email&quot;</source>
        <translation>&quot;Email&quot; field</translation>
    </message>
    <message>
        <source>Поле категории</source>
        <translation>Category field</translation>
    </message>
    <message>
        <source>Разделитель м/у кл. словами</source>
        <translation>Keyword separator</translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation>Listing page</translation>
    </message>
    <message>
        <source>Сформировать код</source>
        <translation>Generate code</translation>
    </message>
    <message>
        <source>Код раздела для INI</source>
        <translation>Section code for the INI file</translation>
    </message>
    <message>
        <source>Страница каталога со списком лент (раздел или поиск); {url}, {rss} и {title} заменяются адресом блога, адресом ленты и названием</source>
        <translation>The directory&apos;s page that lists feeds (a section or a search); {url}, {rss} and {title} become the blog address, the feed address and the title</translation>
    </message>
    <message>
        <source>Подобрать поля</source>
        <translation>Guess fields</translation>
    </message>
    <message>
        <source>Заполнить пустые поля самыми вероятными полями формы на странице</source>
        <translation>Fill the empty edits with the most likely form fields of the page</translation>
    </message>
    <message>
        <source>Добавить в каталог</source>
        <translation>Add to catalogue</translation>
    </message>
    <message>
        <source>Записать раздел в Tarvelo.ini и показать его в списке агрегаторов</source>
        <translation>Write the section to Tarvelo.ini and show it in the directory list</translation>
    </message>
    <message>
        <source>Адрес «%1» не открыть: нужен адрес страницы (http, https) или файла</source>
        <translation>Cannot open &quot;%1&quot;: a page address (http, https) or a file is needed</translation>
    </message>
    <message>
        <source>В поле кода нет раздела для добавления: нажмите «Сформировать код»</source>
        <translation>The code box holds no section to add: press &quot;Generate code&quot;</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Импорт каталога</source>
        <translation>Import catalogue</translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Раздел</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Что будет</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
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
    <name>InspectorEdits</name>
    <message>
        <source>После «Сформировать код» изменены и поля, и код раздела. Что записать в каталог?</source>
        <translation>Both the fields and the section code changed after &quot;Generate code&quot;. What should go into the catalogue?</translation>
    </message>
    <message>
        <source>По полям</source>
        <translation>The fields</translation>
    </message>
    <message>
        <source>Как в коде</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Действует со следующего запуска</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Язык программы сменится при следующем запуске</source>
        <translation>The language changes at the next start</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Поиск в списке агрегаторов</source>
        <translation>Search the directory list</translation>
    </message>
    <message>
        <source>Переход к агрегатору, название или адрес которого содержит текст (%1).
Стрелки вниз и вверх: следующий и предыдущий, Enter: открыть, Esc: к списку.</source>
        <translation>Go to the directory whose title or address contains the text (%1).
Down and Up arrows: next and previous, Enter: open, Esc: back to the list.</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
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
    <name>ListingCheckCommand</name>
    <message>
        <source>Проверить публикацию</source>
        <translation>Check listing</translation>
    </message>
</context>
<context>
    <name>ListingCheckWindow</name>
    <message>
        <source>Проверка публикации</source>
        <translation>Listing check</translation>
    </message>
    <message>
        <source>Результаты проверки публикации</source>
        <translation>Listing check results</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Страница с публикациями</source>
        <translation>Listing page</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего.</source>
        <translation>No directories with a listing page and the status &quot;submitted&quot;: nothing to check.</translation>
    </message>
    <message>
        <source>Опубликовано: %1, не найдено: %2, не открылись: %3.</source>
        <translation>Listed: %1, not found: %2, did not open: %3.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Без файла Tarvelo.ini ничего не будет работать</source>
        <translation>Nothing works without the Tarvelo.ini file</translation>
    </message>
    <message>
        <source>Создать из примера</source>
        <translation>Create from sample</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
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
    <name>PingCommands</name>
    <message>
        <source>Пинг-серверы…</source>
        <translation>Ping servers…</translation>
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
    <name>PingServerDialog</name>
    <message>
        <source>Новый пинг-сервер</source>
        <translation>New ping server</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>PingWindow</name>
    <message>
        <source>Пинг-серверы</source>
        <translation>Ping servers</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Последний пинг</source>
        <translation>Last ping</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Добавить…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Пинговать</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Пинговать выбранные серверы, или все, когда не выбран ни один</source>
        <translation>Ping the selected servers, or all of them when none is selected</translation>
    </message>
    <message numerus="yes">
        <source>Пинг завершён. Принято: %n из %1.</source>
        <translation>
            <numerusform>Ping finished. Accepted: %n of %1.</numerusform>
            <numerusform>Ping finished. Accepted: %n of %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Удалить пинг-сервер %1?</source>
        <translation>Remove ping server %1?</translation>
    </message>
    <message>
        <source>Удалить выбранные пинг-серверы (%1)?</source>
        <translation>Remove the selected ping servers (%1)?</translation>
    </message>
</context>
<context>
    <name>ProfileGroup</name>
    <message>
        <source>Информация об RSS</source>
        <translation>RSS details</translation>
    </message>
    <message>
        <source>Копировать в буфер обмена: </source>
        <translation>Copy to the clipboard: </translation>
    </message>
    <message>
        <source>адрес блога</source>
        <translation>blog address</translation>
    </message>
    <message>
        <source>название блога</source>
        <translation>blog title</translation>
    </message>
    <message>
        <source>адрес RSS-фида</source>
        <translation>RSS feed address</translation>
    </message>
    <message>
        <source>ключевые слова</source>
        <translation>keywords</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>категории</source>
        <translation>categories</translation>
    </message>
    <message>
        <source>краткое описание</source>
        <translation>short description</translation>
    </message>
    <message>
        <source>Адрес блога:</source>
        <translation>Blog address:</translation>
    </message>
    <message>
        <source>Название блога:</source>
        <translation>Blog title:</translation>
    </message>
    <message>
        <source>Адрес RSS-фида:</source>
        <translation>RSS feed address:</translation>
    </message>
    <message>
        <source>Проверить ленту</source>
        <translation>Check feed</translation>
    </message>
    <message>
        <source>Ключевые слова (через запятую):</source>
        <translation>Keywords (comma-separated):</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Краткое описание:</source>
        <translation>Short description:</translation>
    </message>
    <message>
        <source>Категории (через ;):</source>
        <translation>Categories (separated by ;):</translation>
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
    <name>SettingsFileChange</name>
    <message>
        <source>Отмена невозможна: файл %1 изменён вне программы</source>
        <translation>Cannot undo: file %1 was changed outside the program</translation>
    </message>
</context>
<context>
    <name>SettingsFileCommand</name>
    <message>
        <source>Создать Tarvelo.ini из примера</source>
        <translation>Create Tarvelo.ini from sample</translation>
    </message>
    <message>
        <source>Записать пример файла настроек в %1 и загрузить его</source>
        <translation>Write the sample settings file to %1 and load it</translation>
    </message>
    <message>
        <source>Нет Tarvelo.ini: искали %1. Пример: «Каталог → Создать Tarvelo.ini из примера»</source>
        <translation>No Tarvelo.ini: looked for %1. Sample: &quot;Catalogue → Create Tarvelo.ini from sample&quot;</translation>
    </message>
    <message>
        <source>Файл настроек уже есть: %1</source>
        <translation>The settings file exists already: %1</translation>
    </message>
    <message>
        <source>Создан файл настроек из примера: %1</source>
        <translation>Settings file created from the sample: %1</translation>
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
    <message>
        <source>Блог</source>
        <translation>Blog</translation>
    </message>
</context>
<context>
    <name>StatusExportCommand</name>
    <message>
        <source>Экспорт статусов в CSV…</source>
        <translation>Export statuses to CSV…</translation>
    </message>
    <message>
        <source>Экспорт статусов в CSV</source>
        <translation>Export statuses to CSV</translation>
    </message>
    <message>
        <source>Статусы.csv</source>
        <translation>Statuses.csv</translation>
    </message>
    <message>
        <source>Статусы сохранены в %1</source>
        <translation>Statuses saved to %1</translation>
    </message>
    <message>
        <source>Выгрузить статусы всех блогов или только текущего?</source>
        <translation>Export the statuses of all blogs or only of the current one?</translation>
    </message>
    <message>
        <source>Все блоги</source>
        <translation>All blogs</translation>
    </message>
    <message>
        <source>Текущий блог</source>
        <translation>Current blog</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StatusMarkCommand</name>
    <message numerus="yes">
        <source>снятие статуса для %n агрегатора</source>
        <translation>
            <numerusform>clearing the status of %n directory</numerusform>
            <numerusform>clearing the status of %n directories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>«%1» для %n агрегатора</source>
        <translation>
            <numerusform>&quot;%1&quot; for %n directory</numerusform>
            <numerusform>&quot;%1&quot; for %n directories</numerusform>
        </translation>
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
    <name>SubmissionStatusModel</name>
    <message>
        <source>Статус не задан</source>
        <translation>No status</translation>
    </message>
    <message>
        <source>; при проверке %1 на странице каталога не найдено</source>
        <translation>; not found on the directory&apos;s page when checked on %1</translation>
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
    <message>
        <source>неверная запись блога «%1»</source>
        <translation>invalid blog record «%1»</translation>
    </message>
</context>
<context>
    <name>SubmissionTracker</name>
    <message numerus="yes">
        <source>Отправлено: %n из %1</source>
        <translation>
            <numerusform>Submitted: %n of %1</numerusform>
            <numerusform>Submitted: %n of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Опубликовано: %1</source>
        <translation>Listed: %1</translation>
    </message>
    <message>
        <source>Уже отправлено %1 — повторная заявка может считаться дублем</source>
        <translation>Already submitted on %1: a second submission may count as a duplicate</translation>
    </message>
    <message>
        <source>Отменено: </source>
        <translation>Undone: </translation>
    </message>
    <message>
        <source>Повторено: </source>
        <translation>Redone: </translation>
    </message>
    <message>
        <source>Каталог вернул форму</source>
        <translation>The directory returned the form</translation>
    </message>
    <message>
        <source>Каталог вернул форму: </source>
        <translation>The directory returned the form: </translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Отправлено</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Отклонено</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Не работает</source>
        <translation>Not working</translation>
    </message>
    <message>
        <source>Опубликовано</source>
        <translation>Listed</translation>
    </message>
    <message>
        <source>Нужно обновить</source>
        <translation>Needs update</translation>
    </message>
    <message>
        <source>Снять статус</source>
        <translation>Clear status</translation>
    </message>
    <message>
        <source>Отменить отметку</source>
        <translation>Undo mark</translation>
    </message>
    <message>
        <source>Повторить отметку</source>
        <translation>Redo mark</translation>
    </message>
    <message>
        <source>Следующий неотправленный</source>
        <translation>Next unsubmitted</translation>
    </message>
    <message>
        <source>Проверить каталог</source>
        <translation>Check catalogue</translation>
    </message>
    <message>
        <source>Снять статус у выбранных агрегаторов (%1)?</source>
        <translation>Clear the status of the selected directories (%1)?</translation>
    </message>
    <message>
        <source>Отметить выбранные агрегаторы (%1) как «%2»?</source>
        <translation>Mark the selected directories (%1) as &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Неотправленных агрегаторов в списке нет.</source>
        <translation>No unsubmitted directories in the list.</translation>
    </message>
    <message>
        <source>В файле статусов есть записи блогов, которых нет в файле настроек: %1. Они сохраняются как были.</source>
        <translation>The status file has records of blogs that are not in the settings file: %1. They are kept as they were.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ссылка на сайт программы</source>
        <translation>Link to the program&apos;s website</translation>
    </message>
    <message>
        <source>Напиши свой парсер! :)</source>
        <translation>Write your own parser! :)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Добавление RSS-фида блога в RSS-агрегаторы[*]</source>
        <translation>Submitting a blog&apos;s RSS feed to RSS directories[*]</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Добавление RSS</source>
        <translation>Add RSS</translation>
    </message>
    <message>
        <source>Сохранить данные об RSS</source>
        <translation>Save RSS details</translation>
    </message>
    <message>
        <source>Заполнить форму</source>
        <translation>Fill form</translation>
    </message>
    <message>
        <source>Каталог</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>HTML Form Viewer</source>
        <translation>HTML Form Viewer</translation>
    </message>
</context>
<context>
    <name>UnsavedEditsGuard</name>
    <message>
        <source>Сохранить изменения профиля?</source>
        <translation>Save the profile changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
